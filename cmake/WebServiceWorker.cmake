# Writes the page's service worker with the build's version in its cache's
# name: a digest of every file it keeps. A new build thus installs a new
# worker, which fills a new cache and drops the old one, so a player is never
# left offline with a mix of two builds.
# cmake -DSOURCE=web/service-worker.js -DFOLDER=build/web -P WebServiceWorker.cmake
set(kept index.html loader.js input.js carrom.js carrom.wasm carrom.data carrom.webmanifest icon.svg)
set(digests "")
foreach(name IN LISTS kept)
  if(NOT EXISTS "${FOLDER}/${name}")
    message(FATAL_ERROR "service worker: ${FOLDER}/${name} is missing, it cannot be kept for offline starts")
  endif()
  file(SHA256 "${FOLDER}/${name}" digest)
  string(APPEND digests "${name}:${digest}\n")
endforeach()
string(SHA256 version "${digests}")
string(SUBSTRING "${version}" 0 16 CARROM_BUILD_VERSION)
configure_file("${SOURCE}" "${FOLDER}/service-worker.js" @ONLY)
