#pragma once
// The main loop. Each frame, in order:
//   SDL events → input on the scene tree (the mouse is the finger, Escape the back key)
//   the game clock advances (real time × the time scale; 1/60 s a frame when headless)
//   fixed physics steps of 0.02 s of game time, as many as the frame covers
//   one Update of the tree, then the routines of every behaviour, then the tweens
//   structural changes (destroyed nodes, scene loads) at one point
//   the tree is drawn
// Headless, there is no window: the frame is drawn into memory as fast as the
// CPU allows, and screenshots still work. A headless run opens no sound
// device unless its environment names a real one (SDL_AUDIODRIVER=disk
// records the mix into a file), so it starts and ends without waiting on one.
//
// The window being minimised or losing focus, and the phone's background
// events, are reported to engine::ReportAppForeground (AppLifecycle.h); the
// window's size in pixels to engine::ScreenPixels (DeviceInfo.h).
//
// SIGINT (Ctrl-C) and SIGTERM stop a run at the next frame, windowed or
// headless, through the normal quit path; Run then returns 128 + the signal
// (130, 143), as a shell reports a command it interrupted. A second signal
// while the first is handled ends the process at once.

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/app/Script.h"
#include "engine/base/Vector.h"
#include "engine/node/DrawList.h"
#include "engine/scene/FrameLoop.h"

namespace engine {

class Assets;
class ImageSizeSource;
class Audio;
class Renderer;
class SceneTree;

struct AppConfig {
  std::string title = "Carrom";
  bool headless = false;
  // A headless run's frames keep to the wall clock, so the sound it plays
  // (recorded with SDL_AUDIODRIVER=disk) lines up with the game.
  bool realtime = false;
  int windowWidth = 540;
  int windowHeight = 960;
  float timeScale = 1.0f;
  std::string assetsDir;  // empty: the packaged assets folder
};

class App {
 public:
  // Seconds of game time per physics step.
  static constexpr float kFixedStep = FrameLoop::kFixedStep;
  // Real seconds per frame when headless (and the windowed target).
  static constexpr float kFrameTime = 1.0f / 60.0f;

  explicit App(AppConfig config);
  App(const App&) = delete;
  App& operator=(const App&) = delete;
  ~App();

  // Opens SDL, the window (unless headless), the renderer, audio and fonts.
  // False with a readable message on failure.
  bool Init(std::string& error);

  // Runs frames until the window is closed or Quit() is called. With a
  // script, plays it and returns when it ends. Returns the exit status:
  // 0; 2 when a script command fails (ScriptError() says why); 130 or 143
  // when SIGINT or SIGTERM stopped the run.
  int Run(const std::vector<ScriptCommand>* script = nullptr);
  // "line N: what went wrong" for the script command that failed, else "".
  const std::string& ScriptError() const { return scriptError_; }
  // A check a script makes with "expect NAME VALUE": `read` tells what NAME
  // reads now, and the run stops when that is not VALUE. The engine knows
  // the scene and the visible texts by itself; the game adds what only it
  // knows (the front popup). A script naming a check that is not installed
  // stops before its first command. A later call replaces the check.
  using ScriptCheck = std::function<std::string()>;
  void SetScriptCheck(const std::string& name, ScriptCheck read) { scriptChecks_[name] = std::move(read); }
  // "expect text TEXT" also takes the text the game shows for TEXT in the
  // language that is on (the game's texts are keyed by their English
  // wording), so one script checks its screens in every language. The
  // translator answers "" for a TEXT that is no key.
  using ScriptTextTranslator = std::function<std::string(const std::string& text)>;
  void SetScriptTextTranslator(ScriptTextTranslator translate) { scriptTextTranslator_ = std::move(translate); }

  // One frame of realSeconds (headless callers and tests drive this directly).
  void Frame(float realSeconds);
  void Quit() { quit_ = true; }

  // Called once when the application quits, before anything is torn down.
  void OnQuit(std::function<void()> handler) { quitHandlers_.push_back(std::move(handler)); }

  Assets& GetAssets() { return *assets_; }
  Audio& GetAudio() { return *audio_; }
  Renderer& GetRenderer() { return *renderer_; }
  SceneTree& Tree();
  const DrawList& LastDrawList() const { return drawList_; }
  bool Headless() const { return config_.headless; }

  // Window pixels ↔ canvas units (the canvas is letterboxed into the window).
  Vector2 WindowToCanvas(Vector2 pixels) const;

 private:
  class ScriptPlayer;

  void PollEvents();
  // Turns a stop signal received since the last frame into a quit.
  void CheckStopSignal();
  void NotifyQuit();
  void KeepToWallClock();  // headless --realtime: waits for the frame's slot

  AppConfig config_;
  bool sdlStarted_ = false;
  void* window_ = nullptr;  // SDL_Window*
  std::unique_ptr<Assets> assets_;
  std::unique_ptr<Audio> audio_;
  std::chrono::steady_clock::time_point nextFrame_{};  // KeepToWallClock
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<ImageSizeSource> imageSizes_;
  FrameLoop loop_;
  DrawList drawList_;
  bool quit_ = false;
  int stopSignal_ = 0;  // the signal that stopped the run, 0 for none
  bool signalsInstalled_ = false;
  std::string scriptError_;
  ScriptTextTranslator scriptTextTranslator_;
  std::map<std::string, ScriptCheck> scriptChecks_;
  bool quitNotified_ = false;
  std::vector<std::function<void()>> quitHandlers_;
};

}  // namespace engine
