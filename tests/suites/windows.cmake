# The drills built for Windows: each program stands alone (only Windows' own
# DLLs, a window program, its icon, version and manifest), and under Wine
# and Xvfb equations and circles show in their windows what the build
# machine's replay tool renders, with the program's icon in the title bar,
# end by their own key and by closing the window, and say that they need a
# window when none can be had. The suites above run under Wine too, as the
# emulator.
if(NOT WIN32)
  return()
endif()
find_package(Python3 COMPONENTS Interpreter QUIET)
if(NOT Python3_Interpreter_FOUND)
  return()
endif()

drills_programs(programs)
foreach(program ${programs})
  if(TARGET ${program})
    add_test(NAME windows_program_${program}
      COMMAND ${Python3_EXECUTABLE} -B ${PROJECT_SOURCE_DIR}/packaging/windows/check_program.py
              ${CMAKE_OBJDUMP} $<TARGET_FILE:${program}>)
  endif()
endforeach()

# The expected pictures come from the replay tool built for this machine
# (scripts/build-windows.sh builds it).
set(DRILLS_NATIVE_REPLAY "" CACHE FILEPATH "The replay tool built for the build machine, for the window test")
if(NOT EXISTS "${DRILLS_NATIVE_REPLAY}")
  message(STATUS "No DRILLS_NATIVE_REPLAY: the Windows window test is left out")
elseif(CMAKE_CROSSCOMPILING AND DRILLS_WINE_PREFIX AND TARGET equations AND TARGET circles)
  add_test(NAME windows_window
    COMMAND ${Python3_EXECUTABLE} -B ${CMAKE_CURRENT_SOURCE_DIR}/windows/wine_window_test.py
            ${CMAKE_CROSSCOMPILING_EMULATOR} ${DRILLS_WINE_PREFIX}-window
            $<TARGET_FILE:equations> $<TARGET_FILE:circles> ${DRILLS_NATIVE_REPLAY}
            ${CMAKE_BINARY_DIR}/windows/equations-icons/32x32/apps/mathdrills-equations.png)
  set_tests_properties(windows_window PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 300)
endif()
