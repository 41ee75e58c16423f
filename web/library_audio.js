// The sound device's browser half. SDL's audio, built from Debian's source
// rather than emscripten's own port, calls two of emscripten's helpers by
// name (the port would link them in); this library's function names them.
mergeInto(LibraryManager.library, {
  // Called from the page on each of the player's gestures (web/input.js):
  // browsers let a page start its sound only inside one.
  carrom_audio_unlock__deps: ['$autoResumeAudioContext', '$dynCall'],
  carrom_audio_unlock__postset: "Module['carromAudioUnlock'] = _carrom_audio_unlock;",
  carrom_audio_unlock: function () {
    var sdl = Module['SDL2'];
    if (sdl && sdl.audioContext && sdl.audioContext.state !== 'running') sdl.audioContext.resume();
  },
});
