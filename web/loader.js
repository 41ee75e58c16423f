// The page's loader: shows real progress while the game's code (carrom.wasm)
// and its files (carrom.data) arrive, starts the game, and registers the
// service worker that keeps both for offline starts.
(function () {
  'use strict';
  var loading = document.getElementById('loading');
  var fill = loading.querySelector('.fill');
  var detail = loading.querySelector('.detail');
  var notice = document.getElementById('notice');
  var params = new URLSearchParams(location.search);

  // Two downloads share the bar: the code, then the data (their byte counts
  // come from the responses; until both are known each counts for half).
  var parts = { code: { loaded: 0, total: 0 }, data: { loaded: 0, total: 0 } };
  function showProgress(text) {
    var loaded = parts.code.loaded + parts.data.loaded;
    var total = parts.code.total + parts.data.total;
    var share = function (p) { return p.total ? p.loaded / p.total : 0; };
    var fraction = parts.code.total && parts.data.total ? loaded / total
                                                         : (share(parts.code) + share(parts.data)) / 2;
    fill.style.width = Math.round(fraction * 100) + '%';
    loading.setAttribute('aria-valuenow', String(Math.round(fraction * 100)));
    if (text) detail.textContent = text;
  }
  function megabytes(bytes) { return (bytes / 1048576).toFixed(1) + ' MB'; }

  function showNotice(text) {
    notice.textContent = text;
    notice.hidden = false;
    setTimeout(function () { notice.hidden = true; }, 8000);
  }

  // The code, streamed so its progress can be counted.
  function fetchWithProgress(url, part) {
    return fetch(url).then(function (response) {
      if (!response.ok) throw new Error(url + ': ' + response.status);
      part.total = Number(response.headers.get('Content-Length')) || 0;
      if (!response.body || !part.total) return response.arrayBuffer();
      var reader = response.body.getReader();
      var chunks = [];
      function pump() {
        return reader.read().then(function (step) {
          if (step.done) {
            var all = new Uint8Array(part.loaded);
            var at = 0;
            chunks.forEach(function (c) { all.set(c, at); at += c.length; });
            return all.buffer;
          }
          chunks.push(step.value);
          part.loaded += step.value.length;
          showProgress('Loading the game… ' + megabytes(part.loaded) + ' of ' + megabytes(part.total));
          return pump();
        });
      }
      return pump();
    });
  }

  // ?script=NAME plays docs/scripts/NAME (packaged under /scripts) as the
  // desktop's --script does, and the page reports its outcome in its title
  // ("script passed" or "script failed: ..."). &args= adds command-line
  // options (blank-separated, as a script's needs line gives them) and
  // &env=NAME=VALUE,... sets the game's environment.
  var args = [];
  if (params.get('script')) args.push('--script', '/scripts/' + params.get('script').replace(/[^A-Za-z0-9_.-]/g, ''));
  (params.get('args') || '').split(/\s+/).forEach(function (word) { if (word) args.push(word); });
  var environment = {};
  (params.get('env') || '').split(',').forEach(function (pair) {
    var at = pair.indexOf('=');
    if (at > 0) environment[pair.slice(0, at)] = pair.slice(at + 1);
  });

  window.Module = {
    canvas: document.getElementById('canvas'),
    arguments: args,
    preRun: [function () { Object.keys(environment).forEach(function (name) { ENV[name] = environment[name]; }); }],
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    setStatus: function (text) {
      // The file packager reports "Downloading data... (loaded/total)".
      var match = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (match) {
        parts.data.loaded = Number(match[1]);
        parts.data.total = Number(match[2]);
        showProgress('Loading pictures and sounds… ' + megabytes(parts.data.loaded) + ' of ' +
                     megabytes(parts.data.total));
      }
    },
    instantiateWasm: function (imports, done) {
      fetchWithProgress('carrom.wasm', parts.code)
        .then(function (bytes) { return WebAssembly.instantiate(bytes, imports); })
        .then(function (result) { done(result.instance, result.module); })
        .catch(function (error) { failed('the game could not start: ' + error.message); });
      return {};
    },
    onRuntimeInitialized: function () {
      loading.hidden = true;
      window.carromStarted = performance.now();
    },
    onStorageRefused: function () {
      showNotice('This browser does not let the game keep its data (private mode or no space): ' +
                 'you can play, but nothing will be saved.');
    },
    onAbort: function (what) { failed('the game stopped: ' + what); },
  };

  function failed(text) {
    loading.hidden = false;
    detail.textContent = 'Sorry, ' + text + '. Reload the page to try again.';
    document.title = 'Carrom: ' + text;
  }

  var script = document.createElement('script');
  script.src = 'carrom.js';
  script.onerror = function () { failed('carrom.js could not be loaded'); };
  document.body.appendChild(script);

  if ('serviceWorker' in navigator && !params.has('no-offline')) {
    navigator.serviceWorker.register('service-worker.js').catch(function (error) {
      console.warn('offline start unavailable: ' + error.message);
    });
  }
})();
