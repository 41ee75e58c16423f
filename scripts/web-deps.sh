#!/usr/bin/env bash
# Everything the WebAssembly build needs, from Debian alone:
#   1. Debian's emscripten (and the tools to unpack source packages), installed
#      when missing, as scripts/install-deps.sh does for the desktop;
#   2. the Debian source packages of SDL2, its companions, Box2D, FreeType
#      and HarfBuzz, fetched once into build/web-deps/src (apt gets a sources
#      list and a lists folder of its own, so the machine's binary lists stay
#      as they are);
#   3. each library built once for WebAssembly, static, into
#      build/web-deps/prefix (a stamp per library; delete it to rebuild one).
# nlohmann/json is header-only: the desktop's Debian package serves as it is.
#
# Usage: scripts/web-deps.sh [--jobs N]
set -euo pipefail
# A step that fails says which one, rather than leaving make's bare "Error".
trap 'echo "web-deps: failed (exit status $?) at line $LINENO: $BASH_COMMAND" >&2' ERR

root="$(cd "$(dirname "$0")/.." && pwd)"
deps="$root/build/web-deps"
jobs=4
while [ $# -gt 0 ]; do
  case "$1" in
    --jobs) jobs="$2"; shift 2 ;;
    *) echo "web-deps: unknown option $1 (known: --jobs N)" >&2; exit 2 ;;
  esac
done

# em++'s JavaScript optimiser needs Debian's acorn module.
export NODE_PATH=/usr/share/nodejs

# ---- 1. Debian packages ---------------------------------------------------
packages=(emscripten dpkg-dev cmake ninja-build nlohmann-json3-dev fonts-dejavu-core fonts-lohit-deva python3)
missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -ne 0 ]; then
    echo "Missing Debian packages for the web build: ${missing[*]}" >&2
    echo "Install them with:" >&2
    echo "  sudo apt-get install -y ${missing[*]}" >&2
    exit 1
  fi
  echo "Installing: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

packages_seconds=$SECONDS

# ---- 2. Source packages -----------------------------------------------------
sources=(libsdl2 libsdl2-image libsdl2-ttf libsdl2-mixer box2d freetype harfbuzz)
mkdir -p "$deps/src" "$deps/apt/lists/partial"
have_all=1
for s in "${sources[@]}"; do
  ls "$deps/src/${s}_"*.dsc >/dev/null 2>&1 || have_all=0
done
if [ "$have_all" -eq 0 ]; then
  # The deb-src lines follow the machine's own Debian release and mirror.
  codename="$(. /etc/os-release && echo "$VERSION_CODENAME")"
  # (Any of these files may be missing: a fresh machine often has only
  # debian.sources, so grep's complaint must not stop the script.)
  mirror="$({ grep -hoE 'https?://[^ ]+/debian/?( |$)' /etc/apt/sources.list /etc/apt/sources.list.d/*.sources \
    /etc/apt/sources.list.d/*.list 2>/dev/null || true; } | head -n1 | tr -d ' ')"
  mirror="${mirror:-http://deb.debian.org/debian}"
  {
    echo "deb-src ${mirror%/} $codename main"
    echo "deb-src ${mirror%/} $codename-updates main"
    echo "deb-src ${mirror%/}-security $codename-security main"
  } >"$deps/apt/sources.list"
  apt_own=(-o "Dir::Etc::SourceList=$deps/apt/sources.list" -o Dir::Etc::SourceParts=/dev/null
    -o "Dir::State::Lists=$deps/apt/lists")
  echo "Fetching the Debian source packages: ${sources[*]}"
  # apt's output goes to a log (its notices about the packaging's git
  # repositories are noise here), shown when something is missing.
  fetch_log="$deps/fetch-sources.log"
  { apt-get "${apt_own[@]}" update -qq && (cd "$deps/src" && apt-get "${apt_own[@]}" source --download-only "${sources[@]}"); } \
    >"$fetch_log" 2>&1 || { cat "$fetch_log" >&2; echo "web-deps: fetching the source packages failed (log: $fetch_log)" >&2; exit 1; }
  for s in "${sources[@]}"; do
    ls "$deps/src/${s}_"*.dsc >/dev/null 2>&1 || { echo "web-deps: the source package $s could not be fetched" >&2; exit 1; }
  done
fi

# Unpacks a source package (with Debian's patches applied) once.
unpack() {
  local name="$1" dir="$deps/src/$1"
  if [ ! -d "$dir" ]; then
    local dsc
    dsc="$(ls "$deps/src/${name}_"*.dsc | head -n1)"
    dpkg-source --no-check -q -x "$dsc" "$dir" >/dev/null
  fi
  echo "$dir"
}

sources_seconds=$SECONDS

# ---- 3. Libraries for WebAssembly ------------------------------------------
prefix="$deps/prefix"
mkdir -p "$prefix" "$deps/stamps"
# -fexceptions: the game catches exceptions (the JSON reader's among them),
# so every library shares the exception-enabled runtime.
common=(-G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$prefix" -DCMAKE_PREFIX_PATH="$prefix"
  -DCMAKE_FIND_ROOT_PATH="$prefix" -DBUILD_SHARED_LIBS=OFF -DCMAKE_NO_SYSTEM_FROM_IMPORTED=ON
  "-DCMAKE_C_FLAGS=-fexceptions" "-DCMAKE_CXX_FLAGS=-fexceptions")

build_lib() {
  local name="$1"; shift
  local stamp="$deps/stamps/$name"
  [ -f "$stamp" ] && return 0
  local src
  src="$(unpack "$name")"
  local start=$SECONDS
  echo "Building $name for WebAssembly"
  rm -rf "$deps/build/$name"
  emcmake cmake -S "$src" -B "$deps/build/$name" "${common[@]}" "$@" >"$deps/build-$name.log" 2>&1 ||
    { echo "web-deps: configuring $name failed; see $deps/build-$name.log" >&2; exit 1; }
  cmake --build "$deps/build/$name" -j "$jobs" >>"$deps/build-$name.log" 2>&1 &&
    cmake --install "$deps/build/$name" >>"$deps/build-$name.log" 2>&1 ||
    { echo "web-deps: building $name failed; see $deps/build-$name.log" >&2; exit 1; }
  touch "$stamp"
  echo "Built $name in $((SECONDS - start)) s"
}

build_lib libsdl2 -DSDL_SHARED=OFF -DSDL_STATIC=ON -DSDL_TEST=OFF
build_lib box2d -DBOX2D_BUILD_UNIT_TESTS=OFF -DBOX2D_BUILD_TESTBED=OFF -DBOX2D_BUILD_DOCS=OFF
build_lib freetype -DFT_DISABLE_ZLIB=ON -DFT_DISABLE_BZIP2=ON -DFT_DISABLE_PNG=ON -DFT_DISABLE_HARFBUZZ=ON \
  -DFT_DISABLE_BROTLI=ON
build_lib harfbuzz -DHB_HAVE_FREETYPE=ON -DHB_BUILD_SUBSET=OFF -DHB_BUILD_UTILS=OFF -DHB_HAVE_GLIB=OFF \
  -DHB_HAVE_ICU=OFF -DHB_HAVE_GOBJECT=OFF
build_lib libsdl2-ttf -DSDL2TTF_VENDORED=OFF -DSDL2TTF_HARFBUZZ=ON -DSDL2TTF_SAMPLES=OFF
# Pictures are PNG and SVG: SDL_image's own loaders (stb_image, nanosvg), no libpng.
build_lib libsdl2-image -DSDL2IMAGE_VENDORED=OFF -DSDL2IMAGE_BACKEND_STB=ON -DSDL2IMAGE_SAMPLES=OFF \
  -DSDL2IMAGE_DEPS_SHARED=OFF -DSDL2IMAGE_PNG=ON -DSDL2IMAGE_SVG=ON -DSDL2IMAGE_JPG=OFF -DSDL2IMAGE_AVIF=OFF \
  -DSDL2IMAGE_JXL=OFF -DSDL2IMAGE_TIF=OFF -DSDL2IMAGE_WEBP=OFF -DSDL2IMAGE_BMP=OFF -DSDL2IMAGE_GIF=OFF \
  -DSDL2IMAGE_LBM=OFF -DSDL2IMAGE_PCX=OFF -DSDL2IMAGE_PNM=OFF -DSDL2IMAGE_QOI=OFF -DSDL2IMAGE_TGA=OFF \
  -DSDL2IMAGE_XCF=OFF -DSDL2IMAGE_XPM=OFF -DSDL2IMAGE_XV=OFF
# SDL_image 2.6's installed package asks for libpng even when stb_image
# loads its PNG files; with the stb back end it needs none.
sed -i 's/^if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_VENDORED/if(SDL2IMAGE_PNG AND NOT SDL2IMAGE_BACKEND_STB AND NOT SDL2IMAGE_VENDORED/' \
  "$prefix/lib/cmake/SDL2_image/SDL2_imageConfig.cmake"
# Sounds are WAV files (synthesised at build time): no decoder library.
build_lib libsdl2-mixer -DSDL2MIXER_VENDORED=OFF -DSDL2MIXER_SAMPLES=OFF -DSDL2MIXER_DEPS_SHARED=OFF \
  -DSDL2MIXER_WAVE=ON -DSDL2MIXER_CMD=OFF -DSDL2MIXER_FLAC=OFF -DSDL2MIXER_MOD=OFF -DSDL2MIXER_MIDI=OFF \
  -DSDL2MIXER_MP3=OFF -DSDL2MIXER_OPUS=OFF -DSDL2MIXER_VORBIS=OFF

# nlohmann/json's headers and CMake package as Debian installs them, under
# the prefix (its package finds its headers relative to itself), so the web
# build never puts the machine's /usr/include on its include path.
if [ ! -f "$deps/stamps/nlohmann-json" ]; then
  mkdir -p "$prefix/include" "$prefix/share/cmake"
  rm -rf "$prefix/include/nlohmann" "$prefix/share/cmake/nlohmann_json"
  cp -r /usr/include/nlohmann "$prefix/include/"
  cp -r /usr/share/cmake/nlohmann_json "$prefix/share/cmake/"
  touch "$deps/stamps/nlohmann-json"
fi

echo "WebAssembly libraries ready in $prefix (Debian packages ${packages_seconds} s, source packages" \
  "$((sources_seconds - packages_seconds)) s, libraries $((SECONDS - sources_seconds)) s)"
