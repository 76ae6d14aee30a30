# The console pieces the drills share: text at a place, the yes/no question
# and figures drawn from their steps.
drills_test(drill_pieces_test
  SOURCES text_at_test.cpp yes_no_test.cpp figure_test.cpp
  LIBS console host_script)
