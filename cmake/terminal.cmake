# The terminal build (the default: Linux and the other POSIX systems), set up before
# anything is made. It needs nothing beyond the common settings: the standard opener of
# files, the benchmarks and fuzz targets (which measure this host), the end-to-end tests.
# src/platform/terminal/ makes the host, its tests and the installation.

# Hardened as a distribution builds it: position-independent, its relocations read-only
# and all bound at the start. Every function and datum has a section of its own, and the
# sections nothing refers to are left out at link time: the program maps, and keeps
# resident, only the code it can run.
# Where the linker and the C library can, the relocations of a position-independent program
# (one for every pointer in its tables) are packed: some 50 kB fewer to map and read at
# every start.
if(CMAKE_CXX_COMPILER_ID MATCHES "GNU|Clang" AND NOT APPLE)
  set(CMAKE_POSITION_INDEPENDENT_CODE ON)
  add_compile_options(-ffunction-sections -fdata-sections)
  add_link_options(-Wl,--gc-sections -Wl,-z,relro -Wl,-z,now)
  include(CheckLinkerFlag)
  check_linker_flag(CXX -Wl,-z,pack-relative-relocs VELDOR_PACKED_RELOCATIONS)
  if(VELDOR_PACKED_RELOCATIONS)
    add_link_options(-Wl,-z,pack-relative-relocs)
  endif()
endif()
