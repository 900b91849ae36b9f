# System libraries, all from Debian packages that `./glimmora setup` installs.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json 3.11 REQUIRED)

# stb ships headers only in use here; each implementation is compiled once in our own sources.
find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
add_library(glimmora_stb INTERFACE)
target_include_directories(glimmora_stb SYSTEM INTERFACE "${STB_INCLUDE_DIR}")

if(GLIMMORA_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(GLIMMORA_BENCH)
  find_package(benchmark REQUIRED)
endif()
