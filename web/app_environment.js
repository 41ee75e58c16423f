// Runs before the game starts (emcc --pre-js): the environment the engine
// reads on every platform, set for the browser.
var Module = typeof Module !== 'undefined' ? Module : {};
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  // The packaged files (carrom.data), where the build put them.
  ENV.CARROM_ASSETS_DIR = '/assets';
  ENV.CARROM_GENERATED_ASSETS_DIR = '/generated-assets';
  // The frame loop gives control back to the browser once per frame itself
  // (engine/platform/FramePacingWeb.cpp); SDL's own yield inside every
  // present would suspend code that cannot be suspended.
  ENV.SDL_EMSCRIPTEN_ASYNCIFY = '0';
  // The device language is the browser's first choice (emscripten sets LANG
  // from it too, but only from navigator.language).
  var languages = navigator.languages && navigator.languages.length ? navigator.languages : [navigator.language];
  if (languages[0]) ENV.LANG = String(languages[0]).replace('-', '_') + '.UTF-8';
});
