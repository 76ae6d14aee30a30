# Windows builds (cmake/windows-toolchain.cmake; scripts/build-windows.sh does
# it all): every test program runs under Wine when cross-built, and each drill
# becomes one stand-alone window program with its icon, version and manifest
# (packaging/windows/package.cmake).
if(NOT WIN32)
  return()
endif()

# M_PI and its kin, which the mingw headers hide under a strict -std.
add_compile_definitions(_USE_MATH_DEFINES)

if(CMAKE_CROSSCOMPILING AND NOT CMAKE_CROSSCOMPILING_EMULATOR)
  find_program(DRILLS_WINE wine)
  if(DRILLS_WINE)
    set(DRILLS_WINE_PREFIX ${CMAKE_BINARY_DIR}/wine-prefix)
    configure_file(${PROJECT_SOURCE_DIR}/packaging/windows/wine-run.sh.in ${CMAKE_BINARY_DIR}/tmp/wine-run
      @ONLY)
    file(COPY ${CMAKE_BINARY_DIR}/tmp/wine-run DESTINATION ${CMAKE_BINARY_DIR}
      FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
    set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run)
  else()
    message(STATUS "Wine not found: the Windows tests cannot run here")
  endif()
endif()

# The test programs are asked for their tests when CTest runs, not at build
# time: the first start of Wine makes its prefix, which takes seconds.
set(CMAKE_GTEST_DISCOVER_TESTS_DISCOVERY_MODE PRE_TEST)
set(DRILLS_DISCOVERY_TIMEOUT 120)

include(${PROJECT_SOURCE_DIR}/packaging/windows/package.cmake)
