// Runs before the game starts (emcc --pre-js): the player's data folder
// /data is mounted on IDBFS and filled from the browser's storage before
// main() runs, so the game reads its files as on the desktop. Where the
// browser refuses its storage (private mode, no IndexedDB) the folder stays
// in memory, and the page says once that nothing will be kept.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var folder = '/data';
  FS.mkdir(folder);
  ENV.CARROM_DATA_DIR = folder;
  var refused = function (why) {
    console.error('storage: the browser refused its storage (' + why + '); this visit is not kept');
    if (Module.onStorageRefused) Module.onStorageRefused(String(why));
  };
  try {
    FS.mount(IDBFS, {}, folder);
  } catch (error) {
    refused(error && error.message || error);
    return;
  }
  addRunDependency('carrom-data');
  FS.syncfs(true, function (error) {
    if (error) refused(error && error.message || error);
    removeRunDependency('carrom-data');
  });
});
