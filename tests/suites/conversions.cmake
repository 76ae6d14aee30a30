# The conversions drill end to end on the scripted host, and through replay.
drills_test(conversions_test SOURCES conversions_test.cpp LIBS console host_script conversions_program)
if(TARGET replay)
  drills_test(conversions_replay_test SOURCES conversions_replay_test.cpp)
  target_compile_definitions(conversions_replay_test PRIVATE REPLAY_PATH="$<TARGET_FILE:replay>")
  add_dependencies(conversions_replay_test replay)
endif()
