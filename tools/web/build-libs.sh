#!/usr/bin/env bash
# Builds the C libraries the browser build links (static wasm, no threads) from Debian's source
# packages into $GLIMMORA_WEB_CACHE/<key>/prefix, once per machine: the key is made of the
# source versions, the emscripten version and the recipe number below (raise it when a change
# here alters what is built), so a second run finds the prefix and does nothing. A run that
# stopped half way goes on from the library it stopped at. Prints the prefix on its last line.
set -eEuo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
source "$here/env.sh"
jobs="${GLIMMORA_JOBS:-4}"
recipe=1

packages=(libsdl2 freetype harfbuzz fribidi sqlite3 libdatrie libthai zlib)
source_version() { apt-cache showsrc --only-source "$1" | awk '/^Version:/{print $2; exit}'; }
versions=""
for pkg in "${packages[@]}"; do
  v=$(source_version "$pkg")
  [ -n "$v" ] || { echo "build-libs: no source package $pkg (is there a deb-src entry?)" >&2; exit 1; }
  versions+="$pkg=$v "
done
key=$( { echo "$versions"; emcc --version | head -1; echo "recipe $recipe"; } | sha256sum | cut -c1-16)
root="$GLIMMORA_WEB_CACHE/$key"
prefix="$root/prefix"
if [ -f "$prefix/.complete" ]; then echo "$prefix"; exit 0; fi

echo "build-libs: building the wasm libraries into $root ($versions)" >&2
# Builds for other versions are of no more use: the disk is kept for this one.
find "$GLIMMORA_WEB_CACHE" -mindepth 1 -maxdepth 1 -type d -not -name "$key" -exec rm -rf {} + 2>/dev/null || true
mkdir -p "$root/src" "$prefix/lib/pkgconfig" "$prefix/include" "$prefix/licences"
src="$root/src"
cd "$src"
export PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig"
export PKG_CONFIG_PATH=""
# emconfigure and emcmake point pkg-config at their sysroot and add this path.
export EM_PKG_CONFIG_PATH="$prefix/lib/pkgconfig"
cross="$here/meson-cross.ini"

# Only the upstream tarball is used: some packages' Debian parts no longer download.
fetch() {  # fetch PACKAGE → prints the unpacked folder
  local pkg=$1
  # The newest first; when it does not download (zlib's security update did not), the version
  # the key names.
  local tarball="" wanted
  for wanted in "$pkg" "$pkg=$(source_version "$pkg")"; do
    (apt-get source --download-only "$wanted" >&3 2>&3 || true)
    tarball=$(ls "${pkg}"_*.orig.tar.* 2>/dev/null | head -1 || true)
    [ -z "$tarball" ] || break
  done
  [ -n "$tarball" ] || { echo "build-libs: could not download the source of $pkg" >&2; exit 1; }
  rm -rf "$pkg"
  mkdir -p "$pkg"
  tar -xf "$tarball" -C "$pkg" --strip-components=1
  echo "$src/$pkg"
}

licence() {  # licence NAME DIR FILES... : copies the notices that ship with the game
  local name=$1 dir=$2; shift 2
  mkdir -p "$prefix/licences/$name"
  for f in "$@"; do cp "$dir/$f" "$prefix/licences/$name/"; done
}

emcmake_build() {  # emcmake_build DIR ARGS...
  local dir=$1; shift
  emcmake cmake -S "$dir" -B "$dir/_build" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    "$EM_EMULATOR" -DCMAKE_INSTALL_PREFIX="$prefix" -DBUILD_SHARED_LIBS=OFF "$@" >&3 2>&3
  cmake --build "$dir/_build" -j "$jobs" >&3 2>&3
  cmake --install "$dir/_build" >&3 2>&3
}

meson_build() {  # meson_build DIR ARGS...
  local dir=$1; shift
  meson setup "$dir/_build" "$dir" --cross-file "$cross" --prefix "$prefix" --libdir lib \
    --buildtype release --default-library static "$@" >&3 2>&3
  ninja -C "$dir/_build" -j "$jobs" install >&3 2>&3
}

# Each step's output goes to its log; a failing step names it.
logs="$root/logs"
mkdir -p "$logs"
current=""
# step NAME: false when NAME was built by an earlier run; else starts its log.
step() {
  finish_step
  [ -f "$prefix/.built-$1" ] && return 1
  current=$1
  echo "build-libs: $1 ($(date +%T))" >&2
  exec 3>"$logs/$1.log"
}
finish_step() {
  [ -n "$current" ] && touch "$prefix/.built-$current"
  current=""
}
trap '[ -n "$current" ] && echo "build-libs: $current failed; see $logs/$current.log" >&2' ERR

# libdatrie and libthai's config.sub predates wasm32; autotools-dev's copies know it.
autotools_build() {  # autotools_build DIR ARGS...
  local dir=$1; shift
  local f
  for f in config.sub config.guess; do
    find "$dir" -name "$f" -exec cp "/usr/share/misc/$f" {} \;
  done
  (cd "$dir" && emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$prefix" \
    --disable-shared --enable-static "$@" >&3 2>&3 && emmake make -j "$jobs" install >&3 2>&3)
}

build_sdl2() {
  d=$(fetch libsdl2)
  emcmake_build "$d" -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_PTHREADS=OFF \
    -DSDL2_DISABLE_SDL2MAIN=ON
  licence SDL2 "$d" LICENSE.txt
}
step sdl2 && build_sdl2

# Before FreeType: the game's PNG encoder uses it, and FreeType's own copy of it would clash.
build_zlib() {
  d=$(fetch zlib)
  (cd "$d" && emconfigure ./configure --prefix="$prefix" --static >&3 2>&3 && emmake make -j "$jobs" install >&3 2>&3)
  licence zlib "$d" LICENSE
}
step zlib && build_zlib

build_freetype() {
  d=$(fetch freetype)
  emcmake_build "$d" -DFT_REQUIRE_ZLIB=ON -DZLIB_INCLUDE_DIR="$prefix/include" -DZLIB_LIBRARY="$prefix/lib/libz.a" \
    -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  licence FreeType "$d" LICENSE.TXT docs/FTL.TXT
}
step freetype && build_freetype

build_harfbuzz() {
  d=$(fetch harfbuzz)
  # Without this, meson's threads dependency puts -pthread on every object and into harfbuzz.pc,
  # and the game (built without threads) then fails to link.
  sed -i "s/host_machine.system() != 'windows'/host_machine.system() not in ['windows', 'emscripten']/" "$d/meson.build"
  grep -q "not in \['windows', 'emscripten'\]" "$d/meson.build" \
    || { echo "build-libs: harfbuzz's threads check has moved; update the patch" >&2; exit 1; }
  meson_build "$d" -Dfreetype=enabled -Dglib=disabled -Dgobject=disabled -Dcairo=disabled \
    -Dchafa=disabled -Dicu=disabled -Dtests=disabled -Ddocs=disabled -Dintrospection=disabled
  licence HarfBuzz "$d" COPYING
}
step harfbuzz && build_harfbuzz

build_fribidi() {
  d=$(fetch fribidi)
  meson_build "$d" -Ddocs=false
  licence FriBidi "$d" COPYING
}
step fribidi && build_fribidi

build_sqlite() {
  d=$(fetch sqlite3)
  (cd "$d" && mkdir -p _native && cd _native && ../configure >&3 2>&3 && make -j "$jobs" sqlite3.c >&3 2>&3)
  emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c "$d/_native/sqlite3.c" -o "$d/sqlite3.o"
  emar rcs "$prefix/lib/libsqlite3.a" "$d/sqlite3.o"
  cp "$d/_native/sqlite3.h" "$d/_native/sqlite3ext.h" "$prefix/include/"
  sqlite_version=$(sed -n 's/^#define SQLITE_VERSION *"\(.*\)"/\1/p' "$prefix/include/sqlite3.h")
  cat > "$prefix/lib/pkgconfig/sqlite3.pc" <<PC
prefix=$prefix
Name: SQLite
Description: SQL database engine
Version: $sqlite_version
Libs: -L\${prefix}/lib -lsqlite3
Cflags: -I\${prefix}/include
PC
  mkdir -p "$prefix/licences/SQLite"
  echo "SQLite is in the public domain (https://sqlite.org/copyright.html)." > "$prefix/licences/SQLite/COPYRIGHT"
}
step sqlite && build_sqlite

build_libdatrie() {
  d=$(fetch libdatrie)
  autotools_build "$d"
  licence libdatrie "$d" COPYING
}
step libdatrie && build_libdatrie

build_libthai() {
  d=$(fetch libthai)
  autotools_build "$d" --datadir=/usr/share --disable-dict
  licence libthai "$d" COPYING
}
step libthai && build_libthai

finish_step
rm -rf "$src"  # the sources are large and not needed once installed
touch "$prefix/.complete"
echo "build-libs: done ($(date +%T))" >&2
echo "$prefix"
