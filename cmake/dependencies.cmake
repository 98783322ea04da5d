find_package(Threads REQUIRED)
# Only to say why the player stops when its X display goes away.
find_package(X11)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_path(UTFCPP_INCLUDE_DIR utf8.h PATH_SUFFIXES utf8cpp REQUIRED)

find_package(PkgConfig REQUIRED)
pkg_check_modules(MEDIA REQUIRED IMPORTED_TARGET sdl2 SDL2_ttf spng libturbojpeg sndfile)
