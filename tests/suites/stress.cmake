# Key floods through the console and through whole drills.
drills_test(stress_test SOURCES stress_test.cpp LIBS console host_script algebra_program triangles_program)

# No drill writes a file or opens a connection beyond its display's: each one
# traced under strace through the replay tool, and each executable in its
# window under Xvfb and (text screens) in a terminal. Skipped (exit 77) when
# strace cannot trace or Xvfb is missing.
find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_Interpreter_FOUND AND NOT CMAKE_CROSSCOMPILING)
  set(io_trace ${CMAKE_CURRENT_SOURCE_DIR}/io_trace_test.py)
  set(io_trace_env PYTHONDONTWRITEBYTECODE=1 ASAN_OPTIONS=detect_leaks=0)
  drills_programs(programs)
  drills_programs_with_screen(text text_programs)
  foreach(program ${programs})
    add_test(NAME io_trace_replay_${program}
      COMMAND ${Python3_EXECUTABLE} ${io_trace} replay $<TARGET_FILE:replay> ${program})
    set(traced io_trace_replay_${program})
    if(TARGET host_window)
      add_test(NAME io_trace_window_${program}
        COMMAND ${Python3_EXECUTABLE} ${io_trace} window $<TARGET_FILE:${program}> ${program})
      list(APPEND traced io_trace_window_${program})
    endif()
    if(program IN_LIST text_programs)
      add_test(NAME io_trace_terminal_${program}
        COMMAND ${Python3_EXECUTABLE} ${io_trace} terminal $<TARGET_FILE:${program}> ${program})
      list(APPEND traced io_trace_terminal_${program})
    endif()
    set_tests_properties(${traced} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120 ENVIRONMENT "${io_trace_env}")
  endforeach()
endif()
