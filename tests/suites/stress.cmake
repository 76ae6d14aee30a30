# Key floods through the console and through whole drills.
drills_test(stress_test SOURCES stress_test.cpp LIBS console host_script)
foreach(program algebra triangles)
  if(TARGET ${program}_program)
    string(TOUPPER ${program} upper)
    target_compile_definitions(stress_test PRIVATE DRILLS_HAVE_${upper})
    target_link_libraries(stress_test PRIVATE ${program}_program)
  endif()
endforeach()

# No drill writes a file or opens a connection beyond its display's: each one
# traced under strace through the replay tool, and each executable in its
# window under Xvfb and (text screens) in a terminal. Skipped (exit 77) when a
# program is not built, strace cannot trace, or Xvfb is missing.
find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_Interpreter_FOUND AND TARGET replay)
  set(io_trace ${CMAKE_CURRENT_SOURCE_DIR}/io_trace_test.py)
  set(io_trace_env PYTHONDONTWRITEBYTECODE=1 ASAN_OPTIONS=detect_leaks=0)
  foreach(program equations algebra conversions triangles circles)
    add_test(NAME io_trace_replay_${program}
      COMMAND ${Python3_EXECUTABLE} ${io_trace} replay $<TARGET_FILE:replay> ${program})
    set(traced io_trace_replay_${program})
    set(executable "")
    if(TARGET ${program})
      set(executable $<TARGET_FILE:${program}>)
    endif()
    if(TARGET host_window)
      add_test(NAME io_trace_window_${program}
        COMMAND ${Python3_EXECUTABLE} ${io_trace} window "${executable}" ${program})
      list(APPEND traced io_trace_window_${program})
    endif()
    if(program MATCHES "^(equations|algebra|conversions)$")
      add_test(NAME io_trace_terminal_${program}
        COMMAND ${Python3_EXECUTABLE} ${io_trace} terminal "${executable}" ${program})
      list(APPEND traced io_trace_terminal_${program})
    endif()
    set_tests_properties(${traced} PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 120 ENVIRONMENT "${io_trace_env}")
  endforeach()
endif()
