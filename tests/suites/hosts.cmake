# The real hosts: unit tests of their parts, and end-to-end runs of the
# programs in a real window under Xvfb and in a real terminal under tmux.
# The end-to-end runs skip (exit 77) when Xvfb, xdotool, tmux or libfaketime
# is missing; scripts/install-deps.sh installs them.
if(TARGET host_terminal)
  drills_test(terminal_host_test
    SOURCES hosts/key_decoder_test.cpp hosts/frame_writer_test.cpp hosts/sixel_test.cpp
      hosts/terminal_answers_test.cpp
    LIBS console host_script host_terminal)
endif()
drills_test(host_choice_test SOURCES hosts/host_choice_test.cpp LIBS console host_launcher)
if(TARGET host_window)
  drills_test(window_rules_test SOURCES hosts/window_rules_test.cpp hosts/beeper_test.cpp
    LIBS console host_script host_window)
endif()

# (Built for Windows, the programs have tests of their own: tests/suites/windows.cmake.)
find_package(Python3 COMPONENTS Interpreter QUIET)
if(Python3_Interpreter_FOUND AND TARGET host_window AND NOT CMAKE_CROSSCOMPILING)
  add_test(NAME window_host_equations
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/hosts/window_test.py
            $<TARGET_FILE:equations> $<TARGET_FILE:replay>)
  # Closing the window of a text drill and of a graphics drill.
  add_test(NAME window_close
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/hosts/window_close_test.py
            $<TARGET_FILE:equations> $<TARGET_FILE:circles>)
  set_tests_properties(window_host_equations window_close PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 120 ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
endif()
if(Python3_Interpreter_FOUND AND TARGET window_module)
  # The programs link none of the window's libraries and find their module.
  drills_programs(module_programs)
  add_test(NAME window_module
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/hosts/window_module_test.py
            ${CMAKE_BINARY_DIR} ${module_programs})
  set_tests_properties(window_module PROPERTIES TIMEOUT 120 ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
endif()
if(Python3_Interpreter_FOUND AND TARGET host_terminal)
  add_test(NAME terminal_host_algebra
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/hosts/terminal_test.py
            $<TARGET_FILE:algebra> $<TARGET_FILE:replay>)
  set_tests_properties(terminal_host_algebra PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 120 ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
  # A pseudo-terminal that answers as a sixel terminal with the progressive
  # keyboard protocol: the protocol given back on every way out, the bytes
  # of a problem screen and of a key, the refusals.
  add_test(NAME terminal_host_answers
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/hosts/terminal_pty_test.py
            $<TARGET_FILE:circles> $<TARGET_FILE:equations>)
  # circles and triangles in a real sixel terminal under Xvfb.
  add_test(NAME terminal_sixel_xterm
    COMMAND ${Python3_EXECUTABLE} ${CMAKE_CURRENT_SOURCE_DIR}/hosts/terminal_sixel_test.py
            $<TARGET_FILE:circles> $<TARGET_FILE:triangles> $<TARGET_FILE:replay>)
  set_tests_properties(terminal_host_answers terminal_sixel_xterm PROPERTIES
    SKIP_RETURN_CODE 77 TIMEOUT 180 ENVIRONMENT PYTHONDONTWRITEBYTECODE=1)
endif()
