# The Windows build (mingw-w64, see cmake/mingw-w64-x86_64.cmake), set up before anything
# is made: one static veldor.exe that needs only the DLLs every Windows has, and the tests
# run under wine when the build is a cross build. src/platform/windows/ makes the host, its
# tests, the program's resources and its zip.

# Wide-character Win32 functions throughout, and no min/max macros over std::min/std::max.
add_compile_definitions(UNICODE _UNICODE WIN32_LEAN_AND_MEAN NOMINMAX)
# The program's icon, version information and manifest (cmake/windows_resources.cmake).
enable_language(RC)
if(MINGW)
  # libstdc++, libgcc and winpthread linked in: no DLL of the compiler beside the program.
  add_link_options(-static)
  # GCC 12 at -O3 warns of an overlapping memcpy inside std::string's operator+ where there
  # is none (a false positive of its own string code).
  if(CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    add_compile_options(-Wno-restrict)
  endif()
endif()

# The fuzz targets need libFuzzer, which runs only where clang builds for the machine itself.
set(VELDOR_FUZZ OFF)

if(CMAKE_CROSSCOMPILING)
  # Test programs run under wine, each in a wine prefix of its own, made for the run and
  # removed after it.
  find_program(VELDOR_WINE wine)
  if(VELDOR_WINE)
    set(CMAKE_CROSSCOMPILING_EMULATOR sh ${CMAKE_CURRENT_LIST_DIR}/run_under_wine.sh ${VELDOR_WINE})
  elseif(VELDOR_TESTS)
    message(WARNING "wine not found (Debian: wine wine64): the tests are built but not run.")
  endif()
  # Under wine each run of the code page converter would need a wine prefix of its own.
  include(${CMAKE_CURRENT_LIST_DIR}/build_machine_tools.cmake)
endif()
