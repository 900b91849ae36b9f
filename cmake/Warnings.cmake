# One interface target carries the project's warning and sanitizer flags; every target of ours
# links it, third-party code does not.
add_library(glimmora_options INTERFACE)
target_compile_options(glimmora_options INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
  -Wimplicit-fallthrough)
# GCC 12 reports -Wrestrict inside std::string concatenation at -O3 where nothing overlaps
# (GCC bug 105329); the warning stays on for other compilers and versions.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
  target_compile_options(glimmora_options INTERFACE -Wno-restrict)
endif()
if(GLIMMORA_WERROR)
  target_compile_options(glimmora_options INTERFACE -Werror)
endif()
if(GLIMMORA_SANITIZE)
  target_compile_options(glimmora_options INTERFACE -fsanitize=address,undefined
    -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(glimmora_options INTERFACE -fsanitize=address,undefined)
endif()
if(EMSCRIPTEN)
  # The browser build's libc++ has coroutines only as <experimental/coroutine> (Coroutine.h),
  # which its clang flags as deprecated; emcc leaves exceptions off unless asked.
  target_compile_options(glimmora_options INTERFACE -Wno-deprecated-experimental-coroutine -fexceptions)
  target_link_options(glimmora_options INTERFACE -fexceptions)
endif()
if(GLIMMORA_FUZZ)
  # Coverage for the fuzzer in all of our code; the fuzz targets link the fuzzer itself. Clang 14
  # cannot emit UBSan's function-type check together with the coverage counters in coroutines
  # ("Cannot represent a difference across sections"), so that one check is left out here.
  target_compile_options(glimmora_options INTERFACE -fsanitize=fuzzer-no-link -fno-sanitize=function)
endif()
