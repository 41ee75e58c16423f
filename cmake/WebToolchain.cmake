# The WebAssembly build: Debian's emscripten, with the libraries that
# scripts/web-deps.sh built from Debian's source packages into
# build/web-deps/prefix. Used as
#   cmake -S . -B build/web -DCMAKE_TOOLCHAIN_FILE=cmake/WebToolchain.cmake
# (make web does it). The target list is the desktop's; only the platform
# layer's files differ (the *Web.cpp beside each desktop one).

# Build-time tools built for WebAssembly (the sound generator) run under
# the machine's node. emcmake's default adds a flag node 20 refuses; and
# this emscripten's loader reads its .wasm with fetch() wherever one exists,
# which node 18 and later have (and which takes no file paths).
set(CMAKE_CROSSCOMPILING_EMULATOR /usr/bin/node --no-experimental-fetch CACHE STRING "Runs the build's WebAssembly tools")
# em++'s JavaScript optimiser (at link time) needs Debian's acorn module.
set(ENV{NODE_PATH} /usr/share/nodejs)
set(CMAKE_CXX_LINKER_LAUNCHER env NODE_PATH=/usr/share/nodejs)
include(/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake)

get_filename_component(CARROM_WEB_ROOT "${CMAKE_CURRENT_LIST_DIR}/.." ABSOLUTE)
set(CARROM_WEB_PREFIX "${CARROM_WEB_ROOT}/build/web-deps/prefix" CACHE PATH
    "Where scripts/web-deps.sh installed the WebAssembly libraries")
list(APPEND CMAKE_FIND_ROOT_PATH "${CARROM_WEB_PREFIX}")
# emscripten's sysroot has an SDL2 package of its own that asks for its
# "port" (-sUSE_SDL=2, a download): ours is named outright.
foreach(package IN ITEMS SDL2 SDL2_image SDL2_ttf SDL2_mixer box2d)
  set(${package}_DIR "${CARROM_WEB_PREFIX}/lib/cmake/${package}" CACHE PATH "")
endforeach()
list(APPEND CMAKE_PREFIX_PATH "${CARROM_WEB_PREFIX}")

# em++ puts its own SDL 1.2 headers (sysroot/include/SDL) on every compile
# as a system folder; SDL2's folders, given as ordinary -I folders, are
# searched first and so win (SDL 1.2's SDL_bool clashes with SDL2's).
set(CMAKE_NO_SYSTEM_FROM_IMPORTED ON)

# The game catches exceptions (the JSON reader's among them): everything is
# built and linked with the exception-enabled runtime, as the libraries were.
set(CMAKE_C_FLAGS_INIT "-fexceptions")
set(CMAKE_CXX_FLAGS_INIT "-fexceptions")
set(CMAKE_EXE_LINKER_FLAGS_INIT "-fexceptions")
