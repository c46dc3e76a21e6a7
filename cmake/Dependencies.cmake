# Every library comes from Debian (scripts/setup installs them); one interface target carries them all.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(OpenSSL REQUIRED)
find_package(nlohmann_json 3 REQUIRED)
find_package(tsl-ordered-map REQUIRED)
find_package(fmt REQUIRED)
find_package(utf8cpp REQUIRED)
find_package(pugixml REQUIRED)
find_package(box2d REQUIRED)
find_package(cxxopts REQUIRED)
find_package(ZLIB REQUIRED)
pkg_check_modules(DEPS REQUIRED IMPORTED_TARGET
  sdl2 SDL2_ttf SDL2_image SDL2_mixer sqlite3 libcurl lua5.4
  libavformat libavcodec libavutil libswscale libswresample)
pkg_check_modules(HTTPLIB REQUIRED IMPORTED_TARGET cpp-httplib)

add_library(nuro_deps INTERFACE)
target_link_libraries(nuro_deps INTERFACE
  PkgConfig::DEPS OpenSSL::SSL OpenSSL::Crypto nlohmann_json::nlohmann_json
  tsl::ordered_map fmt::fmt utf8cpp pugixml box2d::box2d cxxopts::cxxopts ZLIB::ZLIB Threads::Threads)

find_package(GTest REQUIRED)
find_package(benchmark REQUIRED)
