# The equations drill: whole sessions of its three sections on the scripted host.
drills_test(equations_test
  SOURCES equations/equation_sections_test.cpp equations/word_problems_test.cpp equations/program_flow_test.cpp
          equations/problem_tables_test.cpp equations/edge_keys_test.cpp
  LIBS console host_script equations_program)
