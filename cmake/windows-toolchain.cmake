# Cross build for 64-bit Windows with Debian's mingw-w64. The posix thread
# model, because the default (win32) one has no std::mutex or std::thread.
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/windows-toolchain.cmake
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(DRILLS_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${DRILLS_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${DRILLS_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${DRILLS_MINGW_PREFIX}-windres)
set(CMAKE_AR ${DRILLS_MINGW_PREFIX}-gcc-ar-posix CACHE FILEPATH "")
set(CMAKE_RANLIB ${DRILLS_MINGW_PREFIX}-gcc-ranlib-posix CACHE FILEPATH "")

# Libraries and headers come from the mingw tree and from the prefixes given
# in CMAKE_PREFIX_PATH (what is built for Windows into the build tree), never
# from the machine's own.
set(CMAKE_FIND_ROOT_PATH /usr/${DRILLS_MINGW_PREFIX} ${CMAKE_PREFIX_PATH})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Every executable stands alone: the C and C++ runtimes and the thread
# library linked in, so it needs nothing but Windows' own DLLs.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static -static-libgcc -static-libstdc++")
