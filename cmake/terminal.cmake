# The terminal build (the default: Linux and the other POSIX systems), set up before
# anything is made. It needs nothing beyond the common settings: the standard opener of
# files, the benchmarks and fuzz targets (which measure this host), the end-to-end tests.
# src/platform/terminal/ makes the host, its tests and the installation.
