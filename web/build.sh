#!/usr/bin/env bash
# The web build: installs Debian's Emscripten and Chromium, builds SDL2, SDL2_ttf, SDL2_image,
# freetype and Box2D for wasm from Debian's source packages once (cached in build/web-deps),
# then the game into build/web/.
#   ./run web               build build/web/
#   ./run web serve [--port N] [--host H]   build, then serve it (default 127.0.0.1:8080)
#   ./run web test          build, then run the browser test in headless Chromium
set -euo pipefail
cd "$(dirname "$0")/.."
ROOT=$PWD
DEPS=$ROOT/build/web-deps
PREFIX=$DEPS/prefix
OUT=$ROOT/build/web
export NODE_PATH=/usr/share/nodejs   # NodeSource's node does not look there for emcc's acorn

PACKAGES=(emscripten chromium dpkg-dev cmake ninja-build fonts-dejavu-core nodejs npm)
SOURCES=(libsdl2 libsdl2-ttf libsdl2-image freetype box2d)

as_root() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }
ncpu() { nproc 2>/dev/null || echo 2; }
log() { echo "web: $*"; }

install_packages() {
  local missing=()
  for p in "${PACKAGES[@]}"; do
    [ "$p" = npm ] && command -v npm >/dev/null && continue
    [ "$p" = nodejs ] && command -v node >/dev/null && continue
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  log "installing Debian packages: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  as_root apt-get update -qq
  as_root apt-get install -y -qq --no-install-recommends "${missing[@]}" >"$ROOT/build/web-apt.log" 2>&1 \
    || { tail -20 "$ROOT/build/web-apt.log"; exit 1; }
}

# apt-get source needs deb-src lines; add them beside the system's own when there are none.
enable_sources() {
  if grep -rqs '^Types:.*deb-src\|^deb-src' /etc/apt/sources.list /etc/apt/sources.list.d/; then return 0; fi
  local list=/etc/apt/sources.list.d/debian.sources
  [ -f "$list" ] || { echo "web: no deb-src entry and no $list to copy it from" >&2; exit 1; }
  log "adding deb-src entries (dashblade-deb-src.sources)"
  sed 's/^Types: deb$/Types: deb-src/' "$list" | as_root tee /etc/apt/sources.list.d/dashblade-deb-src.sources >/dev/null
  as_root apt-get update -qq
}

fetch_sources() {
  mkdir -p "$DEPS/src"
  local want=()
  for s in "${SOURCES[@]}"; do
    ls -d "$DEPS/src/$s"-[0-9]*/ >/dev/null 2>&1 || ls -d "$DEPS/src/$s"_*/ >/dev/null 2>&1 || want+=("$s")
  done
  [ ${#want[@]} -eq 0 ] && return 0
  enable_sources
  log "fetching Debian sources: ${want[*]}"
  (cd "$DEPS/src" && apt-get source -qq "${want[@]}" >"$DEPS/src.log" 2>&1) || { tail -20 "$DEPS/src.log"; exit 1; }
}

srcdir() { ls -d "$DEPS/src/$1"-[0-9]*/ | head -1; }

# emcmake with the fixes Debian's Emscripten needs (see the README's web section).
emconf() {
  local src=$1 bin=$2; shift 2
  emcmake cmake -S "$src" -B "$bin" -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_INSTALL_PREFIX="$PREFIX" -DCMAKE_FIND_ROOT_PATH="$PREFIX" \
    "-DCMAKE_CROSSCOMPILING_EMULATOR=$(command -v node);--no-experimental-fetch" "$@" >"$bin.log" 2>&1 \
    || { tail -30 "$bin.log"; exit 1; }
}

build_dep() {  # name srcpkg cmake-args...
  local name=$1 pkg=$2; shift 2
  [ -f "$PREFIX/.done-$name" ] && return 0
  log "building $name for wasm"
  local b=$DEPS/b-$name
  rm -rf "$b"
  emconf "$(srcdir "$pkg")" "$b" "$@"
  cmake --build "$b" -j "$(ncpu)" >>"$b.log" 2>&1 && cmake --install "$b" >>"$b.log" 2>&1 \
    || { tail -30 "$b.log"; exit 1; }
  touch "$PREFIX/.done-$name"
}

build_deps() {
  mkdir -p "$PREFIX"
  build_dep box2d box2d -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_UNIT_TESTS=OFF
  build_dep freetype freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON \
    -DFT_DISABLE_HARFBUZZ=ON -DFT_DISABLE_BROTLI=ON
  build_dep sdl2 libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
  build_dep sdl2-ttf libsdl2-ttf -DBUILD_SHARED_LIBS=OFF -DSDL2TTF_SAMPLES=OFF -DSDL2TTF_VENDORED=OFF \
    -DSDL2TTF_HARFBUZZ=OFF
  build_dep sdl2-image libsdl2-image -DBUILD_SHARED_LIBS=OFF -DSDL2IMAGE_SAMPLES=OFF -DSDL2IMAGE_VENDORED=OFF \
    -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_AVIF=OFF -DSDL2IMAGE_JXL=OFF \
    -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_PNG=ON
}

install_playwright() {
  [ -f "$DEPS/node/node_modules/playwright-core/package.json" ] && return 0
  log "installing playwright-core from npm"
  mkdir -p "$DEPS/node"
  (cd "$DEPS/node" && npm install --no-audit --no-fund --silent playwright-core@1 >/dev/null)
}

cmd=${1:-build}

build_game() {
  local b=$ROOT/build/web-cmake
  log "building the game for the web"
  command -v ccache >/dev/null && export CMAKE_CXX_COMPILER_LAUNCHER=${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}
  emcmake cmake -S "$ROOT" -B "$b" -G Ninja -DCMAKE_BUILD_TYPE=Release -DDASH_TESTS=OFF \
    -DCMAKE_FIND_ROOT_PATH="$PREFIX" -DCMAKE_PREFIX_PATH="$PREFIX" -DDASH_WEB_OUTPUT="$OUT" >"$b.log" 2>&1 \
    || { tail -30 "$b.log"; exit 1; }
  cmake --build "$b" -j "$(ncpu)" --target dashblade >"$b-build.log" 2>&1 || { grep -B2 -A10 "error" "$b-build.log" | head -60; exit 1; }
}

mkdir -p "$ROOT/build"
case "$cmd" in
  build)
    install_packages; fetch_sources; build_deps; build_game
    log "the page is in build/web (./run web serve serves it)"
    ;;
  serve)
    install_packages; fetch_sources; build_deps; build_game
    shift || true
    exec node "$ROOT/web/serve.mjs" "$OUT" "$@"
    ;;
  test)
    install_packages; fetch_sources; build_deps; build_game; install_playwright
    log "browser test in headless Chromium"
    node "$ROOT/web/browser_test.mjs" "$OUT" --shots "$ROOT/build/web-shots"
    ;;
  *)
    echo "usage: ./run web [build|serve [--port N] [--host H]|test]" >&2
    exit 2
    ;;
esac
