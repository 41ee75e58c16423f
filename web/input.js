// Input the browser keeps for itself, handed to the game: the phone's back
// gesture and the browser's back button act as the game's back key (one
// history entry of our own is pushed again each time, so leaving the page
// is never the back key's job), and sound starts with the first touch.
(function () {
  'use strict';
  var closed = false;
  history.pushState({ carrom: true }, '');
  window.addEventListener('popstate', function () {
    if (closed) return;
    history.pushState({ carrom: true }, '');
    if (window.Module && Module._carrom_back_key) Module._carrom_back_key();
  });

  // The player chose Exit on the exit question: the game has ended. A page
  // cannot close its tab, so it says so and offers the game again; our own
  // history entry goes, so the next back leaves the page as anywhere else.
  window.carromPageClosed = function () {
    if (closed) return;
    closed = true;
    var panel = document.getElementById('closed');
    if (panel) {
      var hindi = /^hi\b/i.test((navigator.languages && navigator.languages[0]) || navigator.language || '');
      panel.querySelector('.message').textContent = hindi ? 'कैरम बंद हो गया। आप यह टैब बंद कर सकते हैं।'
                                                          : 'Carrom has closed. You can close this tab.';
      var again = panel.querySelector('button');
      again.textContent = hindi ? 'फिर से खेलें' : 'Play again';
      again.onclick = function () { location.reload(); };
      panel.hidden = false;
    }
    document.title = 'Carrom (closed)';
    if (history.state && history.state.carrom) history.back();
  };

  // Browsers start audio only after a gesture (web/library_audio.js).
  function resumeAudio() {
    if (window.Module && Module.carromAudioUnlock) Module.carromAudioUnlock();
  }
  ['pointerdown', 'touchend', 'keydown'].forEach(function (type) {
    window.addEventListener(type, resumeAudio, { capture: true, passive: true });
  });
  // Pinch and double-tap zoom would move the page under the finger.
  document.addEventListener('gesturestart', function (e) { e.preventDefault(); });
})();
