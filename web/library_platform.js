// The platform services' browser half (src/engine/platform/*Web.cpp).
mergeInto(LibraryManager.library, {
  // Shows a notification now; 0 when the browser has none or no permission.
  carrom_platform_notify: function (titlePtr, textPtr) {
    if (typeof Notification === 'undefined' || Notification.permission !== 'granted') return 0;
    try {
      new Notification(UTF8ToString(titlePtr), { body: UTF8ToString(textPtr), icon: 'icon.svg' });
      return 1;
    } catch (error) {
      return 0;  // some phones allow notifications only from a service worker
    }
  },

  // Asks for the player's permission, only while the browser has not been
  // answered yet: a refusal is the player's to undo in the browser's
  // settings, and asking again would only be ignored.
  carrom_platform_request_notifications: function () {
    if (typeof Notification === 'undefined' || Notification.permission !== 'default') return;
    try {
      var asked = Notification.requestPermission();
      if (asked && asked.catch) asked.catch(function () {});
    } catch (error) {
      // an old browser's requestPermission takes a callback and returns nothing
    }
  },

  // Opens a page in a new tab, or hands a mailto: address to the mail app.
  // A tab opened without a way back to this page (noopener) tells nothing
  // of whether it opened, so 1 means "asked".
  carrom_platform_open: function (urlPtr) {
    var url = UTF8ToString(urlPtr);
    if (/^mailto:/i.test(url)) {
      // A link followed in place: the browser hands it to the mail app and
      // the page stays where it is.
      var link = document.createElement('a');
      link.href = url;
      link.click();
      return 1;
    }
    window.open(url, '_blank', 'noopener');
    return 1;
  },

  // The player left the game from the exit question
  // (src/engine/platform/AppClosedWeb.cpp): the page cannot close its own
  // tab, so it says the game has closed and offers it again, and gives the
  // browser's back button its own job back (web/input.js).
  carrom_platform_app_closed: function () {
    if (window.carromPageClosed) window.carromPageClosed();
  },

  // A line for the page's console (src/engine/platform/DeveloperConsoleWeb.cpp).
  carrom_platform_console: function (linePtr) {
    console.info(UTF8ToString(linePtr));
  },

  // A played script ended (src/engine/platform/ScriptOutcomeWeb.cpp).
  carrom_platform_script_outcome: function (status, errorPtr) {
    var error = UTF8ToString(errorPtr);
    window.carromScript = { status: status, error: error };
    document.title = status === 0 ? 'script passed' : 'script failed: ' + (error || 'status ' + status);
  },
});
