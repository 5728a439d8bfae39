# The terminal build (the default: Linux and the other POSIX systems), set up before
# anything is made: the hardening and the lean linking below. src/platform/terminal/ makes
# the host, its tests and benchmarks, and the installation.

# The hardening Debian builds its packages with, for every program of the build (the
# tests run what is installed): checked buffer functions, a stack protector, the program
# position-independent, its relocations read-only and bound at start. The checked
# functions need an optimised build; the sanitizer and fuzz builds instrument the same
# calls themselves and go without.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT VELDOR_SANITIZE AND NOT VELDOR_FUZZ)
  # A compiler that sets its own level of the checks gets Debian's instead.
  set(optimised $<NOT:$<CONFIG:Debug>>)
  add_compile_options(-fstack-protector-strong $<${optimised}:-U_FORTIFY_SOURCE>
                      $<${optimised}:-D_FORTIFY_SOURCE=2>)
  if(NOT APPLE)
    add_link_options(-Wl,-z,relro -Wl,-z,now)
  endif()
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  include(CheckPIESupported)
  check_pie_supported()
endif()

# Every function and datum has a section of its own, and the sections nothing refers to are
# left out at link time: the program maps, and keeps resident, only the code it can run.
# Where the linker and the C library can, the relocations of a position-independent program
# (one for every pointer in its tables) are packed: some 50 kB fewer to map and read at
# every start.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT APPLE)
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(-Wl,--gc-sections)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -Wl,-z,pack-relative-relocs VELDOR_PACKED_RELOCATIONS)
  if(VELDOR_PACKED_RELOCATIONS)
    add_link_options(-Wl,-z,pack-relative-relocs)
  endif()
endif()
