// The network probe's browser half (src/services/NetworkProbeWeb.cpp):
// fetch() with a time-out, its outcome written into the game's memory.
mergeInto(LibraryManager.library, {
  $carromProbes: { next: 1, requests: {} },

  carrom_network_probe_start__deps: ['$carromProbes'],
  carrom_network_probe_start: function (urlPtr, timeoutMs, statePtr) {
    var url = UTF8ToString(urlPtr);
    var id = carromProbes.next++;
    var controller = typeof AbortController !== 'undefined' ? new AbortController() : null;
    var request = { statePtr: statePtr, detail: '', controller: controller, timer: 0 };
    carromProbes.requests[id] = request;
    var finish = function (ok, detail) {
      if (carromProbes.requests[id] !== request || HEAP32[request.statePtr >> 2] >= 0) return;
      clearTimeout(request.timer);
      request.detail = detail;
      HEAP32[request.statePtr >> 2] = ok ? 1 : 0;
    };
    request.timer = setTimeout(function () {
      if (controller) controller.abort();
      finish(false, 'no answer within ' + timeoutMs + ' ms');
    }, timeoutMs);
    try {
      fetch(url, { mode: 'no-cors', cache: 'no-store', signal: controller ? controller.signal : undefined })
        .then(function () { finish(true, ''); },
              function (error) { finish(false, String(error && error.message || error)); });
    } catch (error) {
      finish(false, String(error && error.message || error));
    }
    return id;
  },

  carrom_network_probe_detail__deps: ['$carromProbes'],
  carrom_network_probe_detail: function (id, buffer, size) {
    var request = carromProbes.requests[id];
    stringToUTF8(request ? request.detail : '', buffer, size);
  },

  carrom_network_probe_forget__deps: ['$carromProbes'],
  carrom_network_probe_forget: function (id) {
    var request = carromProbes.requests[id];
    if (!request) return;
    clearTimeout(request.timer);
    if (request.controller) request.controller.abort();
    delete carromProbes.requests[id];
  },
});
