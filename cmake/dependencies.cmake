find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)

find_package(CLI11 REQUIRED)
find_package(fmt REQUIRED)
find_package(glm REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(yaml-cpp REQUIRED)

pkg_check_modules(Vector REQUIRED IMPORTED_TARGET librsvg-2.0 cairo pangocairo expat)
pkg_check_modules(Desktop REQUIRED IMPORTED_TARGET sdl2 openal sndfile)
