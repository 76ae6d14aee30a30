# The algebra drill: its problem table and whole sessions on the scripted host.
drills_test(algebra_test
  SOURCES algebra/problems_test.cpp algebra/problem_flow_test.cpp algebra/program_test.cpp
          algebra/edge_keys_test.cpp
  LIBS console host_script algebra_program)
