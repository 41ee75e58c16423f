// Input the browser keeps for itself, handed to the game: the phone's back
// gesture and the browser's back button act as the game's back key (one
// history entry of our own is pushed again each time, so leaving the page
// is never the back key's job), and sound starts with the first touch.
(function () {
  'use strict';
  history.pushState({ carrom: true }, '');
  window.addEventListener('popstate', function () {
    history.pushState({ carrom: true }, '');
    if (window.Module && Module._carrom_back_key) Module._carrom_back_key();
  });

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
