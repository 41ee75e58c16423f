# The browser build of the game: carrom.js and carrom.wasm with the packaged
# files in carrom.data (the assets, the synthesised sounds, the two fonts
# and the flow scripts), and the page around them from web/, all in the
# build folder, ready for scripts/web-serve.py.

set(CARROM_WEB_DIR "${CMAKE_SOURCE_DIR}/web")
file(GLOB CARROM_WEB_LIBRARIES CONFIGURE_DEPENDS "${CARROM_WEB_DIR}/library_*.js")
set(CARROM_FONTS_DIR /usr/share/fonts/truetype)

# The main loop is the desktop's: Asyncify suspends it at each frame's end
# (engine/platform/FramePacingWeb.cpp). Only the functions on the way from
# main() to that wait are instrumented, which keeps the code small and fast;
# the exception wrappers (invoke_*) between them are JavaScript that
# Asyncify calls again as it resumes. A function added to that way must be
# added here too (a wait under one that is missing stops the game with
# "unreachable").
set(CARROM_ASYNCIFY_ONLY "${CMAKE_BINARY_DIR}/asyncify-only.txt")
file(WRITE "${CARROM_ASYNCIFY_ONLY}" "main\nengine::App::Run*\nengine::App::ScriptPlayer::*\nengine::EndWindowedFrame*\n")
set(CARROM_ASYNCIFY_IMPORTS "${CMAKE_BINARY_DIR}/asyncify-imports.txt")
file(WRITE "${CARROM_ASYNCIFY_IMPORTS}" "carrom_wait_for_animation_frame\ncarrom_yield_to_browser\ninvoke_*\n")

set(CARROM_WEB_LINK_OPTIONS
  -sASYNCIFY=1 "-sASYNCIFY_ONLY=@${CARROM_ASYNCIFY_ONLY}" "-sASYNCIFY_IMPORTS=@${CARROM_ASYNCIFY_IMPORTS}"
  -sASYNCIFY_STACK_SIZE=65536
  -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576
  -sENVIRONMENT=web -sEXIT_RUNTIME=0
  -lidbfs.js
  -sEXPORTED_FUNCTIONS=[_main,_carrom_back_key]
  -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE=[carrom_audio_unlock]
  "--pre-js=${CARROM_WEB_DIR}/app_environment.js" "--pre-js=${CARROM_WEB_DIR}/prefs_store.js"
  -sEXPORTED_RUNTIME_METHODS=[ENV,FS,addRunDependency,removeRunDependency]
  # The files the game opens, at the folders web/prefs_store.js names.
  "--preload-file=${CMAKE_SOURCE_DIR}/assets@/assets"
  "--preload-file=${CMAKE_BINARY_DIR}/generated-assets@/generated-assets"
  "--preload-file=${CMAKE_SOURCE_DIR}/docs/scripts@/scripts"
  "--preload-file=${CARROM_FONTS_DIR}/dejavu/DejaVuSans.ttf@${CARROM_FONTS_DIR}/dejavu/DejaVuSans.ttf"
  "--preload-file=${CARROM_FONTS_DIR}/dejavu/DejaVuSans-Bold.ttf@${CARROM_FONTS_DIR}/dejavu/DejaVuSans-Bold.ttf"
  "--preload-file=${CARROM_FONTS_DIR}/lohit-devanagari/Lohit-Devanagari.ttf@${CARROM_FONTS_DIR}/lohit-devanagari/Lohit-Devanagari.ttf")
foreach(library IN LISTS CARROM_WEB_LIBRARIES)
  list(APPEND CARROM_WEB_LINK_OPTIONS "--js-library=${library}")
endforeach()
target_link_options(carrom PRIVATE ${CARROM_WEB_LINK_OPTIONS})
# Packaged at link time: a changed asset or script links the game again.
file(GLOB_RECURSE CARROM_PACKAGED_FILES CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*" "${CMAKE_SOURCE_DIR}/docs/scripts/*")
set_property(TARGET carrom APPEND PROPERTY LINK_DEPENDS ${CARROM_WEB_LIBRARIES} "${CARROM_WEB_DIR}/prefs_store.js"
  "${CARROM_WEB_DIR}/app_environment.js" "${CARROM_ASYNCIFY_ONLY}" "${CARROM_ASYNCIFY_IMPORTS}"
  ${CARROM_PACKAGED_FILES} "${CMAKE_BINARY_DIR}/tools/soundgen/sounds.stamp")
# The sounds must exist before they are packaged.
add_dependencies(carrom carrom_sounds)

# The page, its manifest, service worker and icons, beside the game.
file(GLOB CARROM_WEB_PAGE_FILES CONFIGURE_DEPENDS
  "${CARROM_WEB_DIR}/*.html" "${CARROM_WEB_DIR}/*.webmanifest" "${CARROM_WEB_DIR}/*.svg"
  "${CARROM_WEB_DIR}/loader.js" "${CARROM_WEB_DIR}/input.js")
set(CARROM_WEB_PAGE_STAMP "${CMAKE_BINARY_DIR}/web-page.stamp")
add_custom_command(
  OUTPUT "${CARROM_WEB_PAGE_STAMP}"
  COMMAND "${CMAKE_COMMAND}" -E copy_if_different ${CARROM_WEB_PAGE_FILES} "${CMAKE_BINARY_DIR}"
  COMMAND "${CMAKE_COMMAND}" -E touch "${CARROM_WEB_PAGE_STAMP}"
  DEPENDS ${CARROM_WEB_PAGE_FILES}
  COMMENT "Copying the web page into ${CMAKE_BINARY_DIR}"
  VERBATIM)
add_custom_target(carrom_web_page ALL DEPENDS "${CARROM_WEB_PAGE_STAMP}")

# The service worker carries the digest of the files it keeps, so it is
# written after the game is linked and the page copied.
add_custom_target(carrom_web_service_worker ALL
  COMMAND "${CMAKE_COMMAND}" -DSOURCE=${CARROM_WEB_DIR}/service-worker.js -DFOLDER=${CMAKE_BINARY_DIR}
          -P "${CMAKE_SOURCE_DIR}/cmake/WebServiceWorker.cmake"
  COMMENT "Writing the service worker for this build"
  VERBATIM)
add_dependencies(carrom_web_service_worker carrom carrom_web_page)
