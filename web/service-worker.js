// Offline starts after the first visit: every file of the game is kept in
// the browser's cache. Requests go to the network first, so a new build is
// picked up as soon as it is served, and to the cache when there is none.
// The cache is named for the build (a digest of its files, written in by
// cmake/WebServiceWorker.cmake): a new build brings a new worker, which
// keeps the new files and drops the old build's cache.
'use strict';
var CACHE = 'carrom-@CARROM_BUILD_VERSION@';
var FILES = ['./', 'index.html', 'loader.js', 'input.js', 'carrom.js', 'carrom.wasm', 'carrom.data',
             'carrom.webmanifest', 'icon.svg'];

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(CACHE).then(function (cache) { return cache.addAll(FILES); })
    .then(function () { return self.skipWaiting(); }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n !== CACHE; }).map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then(function (response) {
    if (response.ok) {
      var copy = response.clone();
      caches.open(CACHE).then(function (cache) { cache.put(request, copy); });
    }
    return response;
  }).catch(function () {
    return caches.match(request, { ignoreSearch: true }).then(function (kept) {
      return kept || Response.error();
    });
  }));
});
