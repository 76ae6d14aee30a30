# The circle drill end to end on the scripted host: the menu, every problem
# of its three sections and the answer loop; and through replay.
drills_test(circles_test
  SOURCES circles/expected.cpp circles/sections_test.cpp circles/flow_test.cpp circles/answer_loop_test.cpp
          circles/edge_keys_test.cpp
  LIBS console host_script circles_program)
if(TARGET replay)
  drills_test(circles_replay_test SOURCES circles/replay_test.cpp circles/expected.cpp LIBS console)
  target_compile_definitions(circles_replay_test PRIVATE REPLAY_PATH="$<TARGET_FILE:replay>")
  add_dependencies(circles_replay_test replay)
endif()
