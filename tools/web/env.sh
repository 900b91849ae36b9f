# Sourced by the browser build's scripts: what Debian's emscripten needs to run here.
# emcc finds acorn (its JS optimiser's parser) only through NODE_PATH; em++ runs under the first
# python3 on PATH unless told; node 18+ has a global fetch that the loader then uses for file
# paths, and node 20 refuses the default emulator's --experimental-wasm-threads.
export NODE_PATH=/usr/share/nodejs
export EMSDK_PYTHON=/usr/bin/python3
export GLIMMORA_WEB_CACHE="${GLIMMORA_WEB_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/glimmora-web}"
EM_EMULATOR="-DCMAKE_CROSSCOMPILING_EMULATOR=/usr/bin/node;--no-experimental-fetch"
