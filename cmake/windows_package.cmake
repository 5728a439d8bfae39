# The Windows zip: `cpack -G ZIP` in the build directory makes
# veldor-<version>-windows-x86_64.zip with one folder holding veldor.exe, its texts beside
# it (where the program looks for them), the licence and a short Czech read-me.
