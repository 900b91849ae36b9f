# System libraries, all from Debian packages that `./glimmora setup` installs.
find_package(PkgConfig REQUIRED)
find_package(Threads REQUIRED)
find_package(SQLite3 REQUIRED)
if(EMSCRIPTEN)
  # The browser build: the header-only libraries come from their Debian packages, copied beside
  # the build so the cross compiler sees them without the rest of /usr/include.
  set(host_headers "${CMAKE_BINARY_DIR}/host-headers")
  file(COPY /usr/include/nlohmann /usr/include/stb DESTINATION "${host_headers}")
  add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
  target_include_directories(nlohmann_json::nlohmann_json SYSTEM INTERFACE "${host_headers}")
  set(STB_INCLUDE_DIR "${host_headers}/stb")
else()
  find_package(nlohmann_json 3.11 REQUIRED)
  # stb ships headers only in use here; each implementation is compiled once in our own sources.
  find_path(STB_INCLUDE_DIR stb_image.h PATH_SUFFIXES stb REQUIRED)
endif()
add_library(glimmora_stb INTERFACE)
target_include_directories(glimmora_stb SYSTEM INTERFACE "${STB_INCLUDE_DIR}")

if(GLIMMORA_TESTS)
  find_package(GTest REQUIRED)
  include(GoogleTest)
endif()
if(GLIMMORA_BENCH)
  find_package(benchmark REQUIRED)
endif()
