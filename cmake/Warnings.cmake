# One interface target carries the project's warning and sanitizer flags; every target of ours
# links it, third-party code does not.
add_library(glimmora_options INTERFACE)
target_compile_options(glimmora_options INTERFACE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor
  -Wimplicit-fallthrough)
if(GLIMMORA_WERROR)
  target_compile_options(glimmora_options INTERFACE -Werror)
endif()
if(GLIMMORA_SANITIZE)
  target_compile_options(glimmora_options INTERFACE -fsanitize=address,undefined
    -fno-sanitize-recover=undefined -fno-omit-frame-pointer)
  target_link_options(glimmora_options INTERFACE -fsanitize=address,undefined)
endif()
