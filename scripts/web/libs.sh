#!/usr/bin/env bash
# Builds the C libraries of the browser build (SDL2, SDL2_ttf, SDL2_mixer,
# SDL2_image, FreeType, HarfBuzz, cairo, pixman, SQLite) with emscripten from
# Debian's source packages, into a folder outside the checkout:
#
#   bash scripts/web/libs.sh            prints the folder (its include/ and lib/)
#   bash scripts/web/libs.sh --cached   prints it only when it is built already
#                                       (exit 1 when not), building nothing
#
# The folder is named after the packages' versions and this script, so a
# second run finds it and returns at once. LR_WEB_CACHE moves the cache
# (~/.cache/lanternrook-web by default); LR_WEB_JOBS sets the compile jobs (6).
# Called by scripts/web.sh, which installs emscripten and the source entry
# apt needs first.
set -euo pipefail

cache="${LR_WEB_CACHE:-$HOME/.cache/lanternrook-web}"
jobs="${LR_WEB_JOBS:-6}"
here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
sources=(libsdl2 libsdl2-ttf libsdl2-mixer libsdl2-image freetype harfbuzz cairo pixman sqlite3)

# The versions apt offers, with this script and the patches beside it, name the build.
versions="$(for s in "${sources[@]}"; do
  apt-cache showsrc "$s" | sed -n 's/^Version: //p' | head -1 | sed "s/^/$s /"
done)"
key="$( { echo "$versions"; cat "${BASH_SOURCE[0]}" "$here"/patches/*; } | sha256sum | cut -c1-12)"
out="$cache/libs-$key"
if [ -f "$out/done" ]; then
  echo "$out"
  exit 0
fi
[ "${1:-}" != --cached ] || exit 1

log() { echo "web-libs: $*" >&2; }
log "building the libraries into $out (a few minutes to half an hour, once)"
src="$cache/src"
mkdir -p "$src"
P="$out"
W="$out/work"
mkdir -p "$P/include" "$P/lib" "$W"

# --- the sources: Debian's packages, unpacked with their patches ------------
(
  cd "$src"
  for s in "${sources[@]}"; do
    v="$(echo "$versions" | sed -n "s/^$s //p")"
    ls ./*_"${v#*:}".dsc >/dev/null 2>&1 || apt-get source --download-only -q "$s=$v" >&2 ||
      { log "apt-get source $s failed: pixman's diff may be missing, its orig tarball is enough"; true; }
  done
)
unpack() { # unpack PACKAGE DIR: the unpacked source of PACKAGE in $W/DIR
  local dsc
  dsc="$(ls "$src"/"$1"_*.dsc | tail -1)"
  rm -rf "${W:?}/$2"
  if ! (cd "$W" && dpkg-source --no-check -x "$dsc" "$2" >/dev/null 2>&1); then
    rm -rf "${W:?}/$2"
    mkdir -p "$W/$2"
    tar -xf "$(ls "$src"/"$1"_*.orig.tar.* | grep -v asc | head -1)" -C "$W/$2" --strip-components=1
  fi
}

em_cmake() { # em_cmake DIR ARGS...: configure, build and install a CMake project
  local dir=$1
  shift
  emcmake cmake -S "$W/$dir" -B "$W/$dir/build-em" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$P" -DCMAKE_PREFIX_PATH="$P" -DCMAKE_FIND_ROOT_PATH="$P" \
    -DBUILD_SHARED_LIBS=OFF "$@" >"$W/$dir.log" 2>&1 &&
    cmake --build "$W/$dir/build-em" -j"$jobs" >>"$W/$dir.log" 2>&1 &&
    cmake --install "$W/$dir/build-em" >>"$W/$dir.log" 2>&1
}

# once NAME FUNCTION: runs FUNCTION unless an earlier run of this build did.
once() {
  [ -f "$P/.built-$1" ] && return 0
  "$2" && touch "$P/.built-$1"
}

archive() { # archive NAME OBJECTS...: lib/libNAME.a
  emar rcs "$P/lib/lib$1.a" "${@:2}"
}

build_sdl() {
  unpack libsdl2 sdl2 &&
    em_cmake sdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF -DSDL_THREADS=OFF || return 1
  log "SDL2 done"
}

build_freetype() {
  unpack freetype freetype &&
    em_cmake freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
      -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON || return 1
  log "FreeType done"
}

build_harfbuzz() {
  unpack harfbuzz harfbuzz &&
    em_cmake harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_HAVE_GLIB=OFF -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF \
      -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_BUILD_TESTS=OFF || return 1
  log "HarfBuzz done"
}

build_sqlite() {
  unpack sqlite3 sqlite && mkdir -p "$W/sqlite/bld" &&
    (cd "$W/sqlite/bld" && ../configure --disable-tcl && make sqlite3.c sqlite3.h &&
      emcc -O2 -DSQLITE_THREADSAFE=0 -DSQLITE_OMIT_LOAD_EXTENSION -c sqlite3.c) >"$W/sqlite.log" 2>&1 &&
    cp "$W/sqlite/bld/sqlite3.h" "$P/include/" && archive sqlite3 "$W/sqlite/bld/sqlite3.o" || return 1
  log "SQLite done"
}

build_pixman() {
  unpack pixman pixman &&
  (cd "$W/pixman" && emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$P" \
    --disable-shared --enable-static --disable-openmp --disable-mmx --disable-sse2 --disable-ssse3 \
    --disable-vmx --disable-arm-simd --disable-arm-neon --disable-arm-iwmmxt --disable-mips-dspr2 \
    --disable-gtk --disable-libpng --disable-timers && emmake make -j"$jobs" -C pixman install &&
    emmake make install-pkgconfigDATA) \
    >"$W/pixman.log" 2>&1 || return 1
  log "pixman done"
}

build_cairo() {
  unpack cairo cairo &&
  # wasm refuses a call through a pointer of another signature: the patch gives
  # the callbacks the pointer's own.
  (cd "$W/cairo" && patch -p1 <"$here/patches/cairo-callback-signatures.patch") >"$W/cairo.log" 2>&1 &&
  # cairo's config.sub predates wasm: pixman's knows it.
  for sub in "$W/cairo/config.sub" "$W/cairo/build/config.sub"; do
    [ ! -f "$sub" ] || cp "$W/pixman/config.sub" "$sub" || exit 1
  done &&
  (cd "$W/cairo" && EM_PKG_CONFIG_PATH="$P/lib/pkgconfig" ax_cv_c_float_words_bigendian=no \
    emconfigure ./configure --host=wasm32-unknown-emscripten --prefix="$P" --disable-shared --enable-static \
    --enable-ft --disable-fc --disable-png --disable-pdf --disable-ps --disable-svg --disable-script \
    --disable-xlib --disable-xcb --disable-gobject --disable-trace --disable-interpreter \
    --disable-full-testing --disable-gtk-doc \
    FREETYPE_CFLAGS="-I$P/include/freetype2" FREETYPE_LIBS="-L$P/lib -lfreetype" &&
    emmake make -j"$jobs" -C src ACLOCAL=true AUTOMAKE=true AUTOCONF=true AUTOHEADER=true install) \
    >>"$W/cairo.log" 2>&1 || return 1
  log "cairo done"
}

build_sdl_extras() {
  local flags=(-O2 -I"$P/include/SDL2" -I"$P/include/freetype2" -I"$P/include/harfbuzz")
  unpack libsdl2-ttf ttf &&
    (cd "$W/ttf" && emcc "${flags[@]}" -DTTF_USE_HARFBUZZ=1 -c SDL_ttf.c) >"$W/ttf.log" 2>&1 &&
    cp "$W/ttf/SDL_ttf.h" "$P/include/SDL2/" && archive SDL2_ttf "$W/ttf/SDL_ttf.o" || return 1
  unpack libsdl2-mixer mixer &&
  (cd "$W/mixer/src" && for f in mixer.c music.c utils.c effect*.c codecs/load_aiff.c codecs/load_voc.c \
    codecs/mp3utils.c codecs/music_wav.c; do
    emcc "${flags[@]}" -DMUSIC_WAV -I. -I../include -Icodecs -c "$f" -o "$(basename "$f" .c).o" || exit 1
  done) >"$W/mixer.log" 2>&1 &&
    cp "$W/mixer/include/SDL_mixer.h" "$P/include/SDL2/" && archive SDL2_mixer "$W"/mixer/src/*.o || return 1
  unpack libsdl2-image image &&
  (cd "$W/image" && for f in IMG*.c; do
    [ "$f" = IMG_WIC.c ] && continue
    emcc "${flags[@]}" -DLOAD_BMP -c "$f" -o "${f%.c}.o" || exit 1
  done) >"$W/image.log" 2>&1 &&
    cp "$W/image/SDL_image.h" "$P/include/SDL2/" && archive SDL2_image "$W"/image/IMG*.o || return 1
  log "SDL2_ttf, SDL2_mixer and SDL2_image done"
}

fail() { log "$1 failed: see $W/$2.log (a new run goes on from there)"; exit 1; }
# SDL takes longest: the rest is built beside it.
once sdl2 build_sdl || fail SDL2 sdl2 &
sdl=$!
{
  once freetype build_freetype || fail FreeType freetype
  once harfbuzz build_harfbuzz || fail HarfBuzz harfbuzz
  once sqlite build_sqlite || fail SQLite sqlite
  once pixman build_pixman || fail pixman pixman
  once cairo build_cairo || fail cairo cairo
} &
rest=$!
wait $sdl || exit 1
wait $rest || exit 1
once sdl-extras build_sdl_extras || fail "SDL2_ttf, SDL2_mixer or SDL2_image" image
# The JSON library is headers only: the build takes Debian's.
cp -r /usr/include/nlohmann "$P/include/"
rm -rf "$W"
date -u +%FT%TZ >"$P/done"
echo "$P"
