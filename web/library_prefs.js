// The player's data folder's browser half (src/engine/prefs/StoreSyncWeb.cpp):
// one FS.syncfs of the IDBFS mount (web/prefs_store.js) into IndexedDB.
mergeInto(LibraryManager.library, {
  $carromStore: { error: '' },

  carrom_store_sync_start__deps: ['$carromStore', '$FS'],
  carrom_store_sync_start: function (outcomePtr) {
    FS.syncfs(false, function (error) {
      carromStore.error = error ? String(error.message || error.name || error) : '';
      HEAP32[outcomePtr >> 2] = error ? 1 : 0;
      // A refused write (quota) gets the page's notice, as a refused start does.
      if (error && Module['carromStorageRefused']) Module['carromStorageRefused'](carromStore.error);
    });
  },

  // Whether this tab won the data folder's Web Lock (web/prefs_store.js).
  carrom_prefs_tab_holds_data: function () {
    var held = Module['carromHoldsData'];
    return held === true ? 1 : held === false ? 0 : -1;
  },

  carrom_store_sync_error__deps: ['$carromStore'],
  carrom_store_sync_error: function (buffer, size) {
    stringToUTF8(carromStore.error, buffer, size);
  },
});
