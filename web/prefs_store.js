// Runs before the game starts (emcc --pre-js): the player's data folder
// /data is mounted on IDBFS and filled from the browser's storage before
// main() runs, so the game reads its files as on the desktop. Where the
// browser refuses its storage (private mode, no IndexedDB) the folder stays
// in memory, and the page says once that nothing will be kept. A second tab
// of the game finds the folder's lock taken and runs read-only.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/data';
  FS.mkdir(folder);
  ENV.CARROM_DATA_DIR = folder;
  // Told once per visit, whether the browser refuses the store at the
  // start (private mode, no IndexedDB) or a later write (quota): the page's
  // notice stays up, a second one would say nothing new.
  var told = false;
  var refused = Module['carromStorageRefused'] = function (why) {
    console.error('storage: the browser refused its storage (' + why + '); this visit is not kept');
    if (told) return;
    told = true;
    if (Module.onStorageRefused) Module.onStorageRefused(String(why));
  };
  try {
    FS.mount(IDBFS, {}, folder);
  } catch (error) {
    refused(error && error.message || error);
    return;
  }
  addRunDependency('carrom-data');
  var loaded = false;
  FS.syncfs(true, function (error) {
    if (error) refused(error && error.message || error);
    else loaded = true;
    removeRunDependency('carrom-data');
  });
  // A tab that is hidden or left may never draw another frame, so the
  // frame loop's sync would not come: start one now, in case the browser
  // lets it finish. Only the tab that writes the data syncs it: a read-only
  // tab's copy is older and would put back what the other tab has changed.
  var lastSync = function () {
    if (!loaded || Module['carromHoldsData'] === false) return;
    FS.syncfs(false, function (error) {
      if (error) console.warn('storage: the last sync before leaving failed (' + (error.message || error) + ')');
    });
  };
  addEventListener('pagehide', lastSync);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') lastSync();
  });
  // One tab at a time writes the data (src/engine/prefs/BrowserTabLockWeb.cpp):
  // the first holds this lock until it closes; a later one is told at once.
  if (navigator.locks && navigator.locks.request) {
    addRunDependency('carrom-data-lock');
    navigator.locks.request('carrom-data-folder', { ifAvailable: true }, function (lock) {
      Module['carromHoldsData'] = !!lock;
      removeRunDependency('carrom-data-lock');
      return lock ? new Promise(function () {}) : undefined;
    }).catch(function (error) {
      console.warn('storage: no lock between tabs (' + (error && error.message || error) + ')');
      removeRunDependency('carrom-data-lock');
    });
  }
});
