# Shared build settings for every target of our own.

# Warnings are shown by every build; only CI (make test) turns them into errors,
# so an optimiser's false alarm on another compiler or build type never stops
# an ordinary build.
option(CARROM_WERROR "Treat compiler warnings as errors" OFF)

add_library(carrom_options INTERFACE)
target_compile_options(carrom_options INTERFACE -Wall -Wextra -Wpedantic)
if(EMSCRIPTEN)
  # Its clang warns on every coroutine that it uses <experimental/coroutine>
  # (engine/routine/Coroutine.h says why it must).
  target_compile_options(carrom_options INTERFACE -Wno-deprecated-experimental-coroutine)
endif()
if(CARROM_WERROR)
  target_compile_options(carrom_options INTERFACE -Werror)
endif()
if(CARROM_SANITIZE)
  target_compile_options(carrom_options INTERFACE
    -fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  target_link_options(carrom_options INTERFACE -fsanitize=address,undefined)
endif()
# The thread sanitizer cannot be combined with the address sanitizer: its
# own build folder (make tsan) builds the reward-video bridge's tests with it.
option(CARROM_TSAN "Build with the thread sanitizer" OFF)
if(CARROM_TSAN)
  target_compile_options(carrom_options INTERFACE -fsanitize=thread -fno-omit-frame-pointer)
  target_link_options(carrom_options INTERFACE -fsanitize=thread)
endif()
target_include_directories(carrom_options INTERFACE "${CMAKE_SOURCE_DIR}/src")
target_compile_definitions(carrom_options INTERFACE
  CARROM_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets"
  CARROM_VERSION="${PROJECT_VERSION}")

# The browser build (emscripten) and the desktop share every target; only
# the platform layer picks, file by file, the implementation for its side.
if(EMSCRIPTEN)
  set(CARROM_WEB ON)
else()
  set(CARROM_WEB OFF)
endif()

# carrom_platform_file(VAR Name): Name.cpp on the desktop, NameWeb.cpp in
# the browser build (both beside each other, behind one header).
function(carrom_platform_file out name)
  if(CARROM_WEB)
    set(${out} ${name}Web.cpp PARENT_SCOPE)
  else()
    set(${out} ${name}.cpp PARENT_SCOPE)
  endif()
endfunction()

# carrom_library(NAME SOURCES a.cpp b.cpp LINK dep1 dep2)
function(carrom_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC carrom_options ${ARG_LINK})
endfunction()

# carrom_test(NAME SOURCES a_test.cpp LINK lib1 lib2)
# Tests never reach the public network: CARROM_OFFLINE=1 keeps the game's
# network probe from sending its request (the probe's own tests use a
# server of their own on 127.0.0.1).
# Each test executable is one CTest entry per test case.
function(carrom_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE carrom_options ${ARG_LINK} GTest::gtest GTest::gtest_main GTest::gmock)
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY "${CMAKE_BINARY_DIR}"
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen;CARROM_ASSETS_DIR=${CMAKE_SOURCE_DIR}/assets;CARROM_OFFLINE=1")
endfunction()

# carrom_bench(NAME SOURCES a_bench.cpp LINK lib1)
function(carrom_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;LINK" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE carrom_options ${ARG_LINK} carrom_bench_main)
endfunction()

# carrom_part(NAME PATTERNS glob1 glob2 LINK dep1 dep2)
# A folder that grows in parts (the table, the opponent): a library of the
# .cpp files matching the patterns, relative to the calling folder, or an
# empty interface while the part has none yet.
function(carrom_part name)
  cmake_parse_arguments(ARG "" "" "PATTERNS;LINK" ${ARGN})
  set(sources)
  foreach(pattern IN LISTS ARG_PATTERNS)
    file(GLOB found CONFIGURE_DEPENDS "${CMAKE_CURRENT_SOURCE_DIR}/${pattern}")
    list(APPEND sources ${found})
  endforeach()
  if(sources)
    carrom_library(${name} SOURCES ${sources} LINK ${ARG_LINK})
  else()
    add_library(${name} INTERFACE)
    target_link_libraries(${name} INTERFACE carrom_options ${ARG_LINK})
  endif()
endfunction()
