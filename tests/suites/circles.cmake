# The circle drill end to end on the scripted host: the menu, every problem
# of its three sections and the answer loop.
if(TARGET circles_program)
  drills_test(circles_test
    SOURCES circles/expected.cpp circles/sections_test.cpp circles/flow_test.cpp circles/answer_loop_test.cpp
    LIBS console host_script circles_program)
endif()
