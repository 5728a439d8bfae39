# Cross-compiling for 64-bit Windows with Debian's mingw-w64 (g++-mingw-w64-x86-64-posix):
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-x86_64.cmake -DCMAKE_BUILD_TYPE=Release
# The posix flavour of the compiler has std::thread and the rest of the C++ run-time.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(VELDOR_MINGW_PREFIX x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${VELDOR_MINGW_PREFIX}-gcc-posix)
set(CMAKE_CXX_COMPILER ${VELDOR_MINGW_PREFIX}-g++-posix)
set(CMAKE_RC_COMPILER ${VELDOR_MINGW_PREFIX}-windres)
set(CMAKE_STRIP ${VELDOR_MINGW_PREFIX}-strip CACHE FILEPATH "")

# Libraries and headers only from the Windows tree; programs from the build machine.
set(CMAKE_FIND_ROOT_PATH /usr/${VELDOR_MINGW_PREFIX})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
