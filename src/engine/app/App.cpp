#include "engine/app/App.h"

#include <SDL2/SDL.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <thread>

#include "engine/app/AudioDriverChoice.h"
#include "engine/app/VisibleText.h"
#include "engine/assets/Assets.h"
#include "engine/audio/Audio.h"
#include "engine/assets/SdlLibraries.h"
#include "engine/base/Log.h"
#include "engine/node/Image.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Text.h"
#include "engine/node/TextMeasure.h"
#include "engine/node/Utf8.h"
#include "engine/platform/AppClosed.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/FramePacing.h"
#include "engine/platform/ScriptOutcome.h"
#include "engine/render/NullRenderer.h"
#include "engine/render/SdlRenderer.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/GameClock.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {

// Natural picture sizes for preserve-aspect images come from the assets.
class AssetImageSizes final : public ImageSizeSource {
 public:
  explicit AssetImageSizes(Assets& assets) : assets_(assets) {}
  std::optional<Vector2> NativeSize(const std::string& path) override { return assets_.NaturalSize(path); }

 private:
  Assets& assets_;
};

// Set by the signal handler, read once a frame by the main thread.
volatile std::sig_atomic_t stopSignal = 0;
struct sigaction previousInt;
struct sigaction previousTerm;

extern "C" void OnStopSignal(int signal) { stopSignal = signal; }

void InstallStopHandlers() {
  stopSignal = 0;
  struct sigaction action {};
  action.sa_handler = OnStopSignal;
  sigemptyset(&action.sa_mask);
  // One-shot: a run that does not stop at the first signal still dies at
  // the second, as it would without us.
  action.sa_flags = SA_RESETHAND;
  sigaction(SIGINT, &action, &previousInt);
  sigaction(SIGTERM, &action, &previousTerm);
}

void RestoreStopHandlers() {
  sigaction(SIGINT, &previousInt, nullptr);
  sigaction(SIGTERM, &previousTerm, nullptr);
}

// A headless run plays sound only where its environment asks for a real
// device; SDL's dummy device adds nothing but its wait when it closes.
bool HeadlessSoundAsked() {
  const char* driver = std::getenv("SDL_AUDIODRIVER");
  return driver != nullptr && *driver != '\0' && std::strcmp(driver, "dummy") != 0;
}

}  // namespace

App::App(AppConfig config) : config_(std::move(config)), loop_(SceneTree::Instance(), GameTime()) {}

App::~App() {
  NotifyQuit();
  // The scene's components may hold sounds and textures: tear the tree
  // down while the libraries are still open.
  SceneTree::Instance().Reset();
  TweenManager::Instance().KillAll();
  renderer_.reset();
  audio_.reset();
  SetTextMeasurer(nullptr);
  SetImageSizeSource(nullptr);
  SetScreenPixelsSource(nullptr);
  imageSizes_.reset();
  assets_.reset();
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  if (sdlStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS);
  if (signalsInstalled_) RestoreStopHandlers();
}

SceneTree& App::Tree() { return SceneTree::Instance(); }

bool App::Init(std::string& error) {
  const bool sound = !config_.headless || HeadlessSoundAsked();
  if (config_.headless) {
    // No display needed: SDL's off-screen driver takes over.
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
  }
  // The stop signals are ours, so that a headless run, which reads no
  // events, stops on them too.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_EVENTS) != 0) {
    error = std::string("SDL could not start: ") + SDL_GetError();
    return false;
  }
  sdlStarted_ = true;
  InstallStopHandlers();
  signalsInstalled_ = true;

  assets_ = std::make_unique<Assets>(config_.assetsDir);
  SetTextMeasurer(assets_.get());
  imageSizes_ = std::make_unique<AssetImageSizes>(*assets_);
  SetImageSizeSource(imageSizes_.get());

  if (config_.headless) {
    renderer_ = SdlRenderer::Headless(*assets_, config_.windowWidth, config_.windowHeight);
    if (!renderer_) {
      error = "the off-screen renderer could not be made";
      return false;
    }
  } else {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
      error = std::string("no display for the window (try --headless): ") + SDL_GetError();
      return false;
    }
    SDL_Window* window =
        SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, config_.windowWidth,
                         config_.windowHeight, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
      error = std::string("the window could not be opened: ") + SDL_GetError();
      return false;
    }
    window_ = window;
    renderer_ = SdlRenderer::ForWindow(*assets_, window);
    if (!renderer_) {
      error = "the window's renderer could not be made";
      return false;
    }
  }

  SetScreenPixelsSource([this] {
    ScreenSize size{config_.windowWidth, config_.windowHeight};
    if (window_) SDL_GetWindowSizeInPixels(static_cast<SDL_Window*>(window_), &size.width, &size.height);
    return size;
  });

  if (sound) PreferReachableAudioDrivers();
  audio_ = std::make_unique<Audio>(*assets_, Audio::kDefaultOneShotChannels, sound);
  GameTime().SetTimeScale(config_.timeScale);
  return true;
}

Vector2 App::WindowToCanvas(Vector2 pixels) const {
  int w = config_.windowWidth, h = config_.windowHeight;
  if (window_) SDL_GetWindowSize(static_cast<SDL_Window*>(window_), &w, &h);
  return Viewport::Fit(w, h).ToCanvas(pixels);
}

void App::PollEvents() {
  SceneTree& tree = Tree();
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    switch (e.type) {
      case SDL_QUIT:
        quit_ = true;
        break;
      case SDL_MOUSEBUTTONDOWN:
        if (e.button.button == SDL_BUTTON_LEFT)
          tree.PointerDown(WindowToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
        break;
      case SDL_MOUSEMOTION:
        tree.PointerMove(WindowToCanvas({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}));
        break;
      case SDL_MOUSEBUTTONUP:
        if (e.button.button == SDL_BUTTON_LEFT)
          tree.PointerUp(WindowToCanvas({static_cast<float>(e.button.x), static_cast<float>(e.button.y)}));
        break;
      case SDL_KEYDOWN:
        if (e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.scancode == SDL_SCANCODE_AC_BACK) tree.BackKey();
        else if (e.key.keysym.sym == SDLK_BACKSPACE) tree.KeyBackspace();
        else if (e.key.keysym.sym == SDLK_RETURN || e.key.keysym.sym == SDLK_KP_ENTER) tree.KeyEnter();
        else if (e.key.keysym.sym >= SDLK_a && e.key.keysym.sym <= SDLK_z && e.key.repeat == 0)
          tree.KeyLetter(static_cast<char>(e.key.keysym.sym));
        break;
      case SDL_TEXTINPUT:
        tree.TextInput(e.text.text);
        break;
      case SDL_WINDOWEVENT:
        // Frames draw only what changed; whatever the window lost is drawn whole.
        if (e.window.event == SDL_WINDOWEVENT_EXPOSED || e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
            e.window.event == SDL_WINDOWEVENT_RESTORED)
          renderer_->Invalidate();
        // A minimised or left window is the desktop's "the app went to the background".
        if (e.window.event == SDL_WINDOWEVENT_MINIMIZED || e.window.event == SDL_WINDOWEVENT_FOCUS_LOST)
          ReportAppForeground(false);
        else if (e.window.event == SDL_WINDOWEVENT_RESTORED || e.window.event == SDL_WINDOWEVENT_FOCUS_GAINED)
          ReportAppForeground(true);
        break;
      case SDL_APP_WILLENTERBACKGROUND:
        ReportAppForeground(false);
        break;
      case SDL_APP_DIDENTERFOREGROUND:
        ReportAppForeground(true);
        break;
      case SDL_RENDER_TARGETS_RESET:
      case SDL_RENDER_DEVICE_RESET:
        renderer_->Invalidate();
        break;
      default:
        break;
    }
  }
}

void App::CheckStopSignal() {
  if (stopSignal == 0 || stopSignal_ != 0) return;
  stopSignal_ = stopSignal;
  quit_ = true;
}

void App::Frame(float realSeconds) {
  loop_.Step(realSeconds);
  SceneTree& tree = Tree();
  tree.BuildDrawList(drawList_);
  renderer_->Render(drawList_);
  tree.EndFrame();
}

void App::KeepToWallClock() {
  // Each frame has its slot on the wall clock; a run that fell behind (a
  // slow frame) starts counting afresh instead of rushing to catch up.
  using Clock = std::chrono::steady_clock;
  const auto frame = std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(kFrameTime));
  const Clock::time_point now = Clock::now();
  if (nextFrame_ == Clock::time_point{} || now - nextFrame_ > frame * 6) nextFrame_ = now;
  nextFrame_ += frame;
  std::this_thread::sleep_until(nextFrame_);
}

void App::NotifyQuit() {
  if (quitNotified_) return;
  quitNotified_ = true;
  for (auto& handler : quitHandlers_) handler();
}

// Plays a script between frames. Waits are measured in game time so a
// script means the same at any --speed.
class App::ScriptPlayer {
 public:
  ScriptPlayer(App& app, const std::vector<ScriptCommand>& commands) : app_(app), commands_(commands) {}

  // Runs the whole script; 0 at its end, 2 when a command fails.
  int Play() {
    // A misspelt check is found before the run, not after the minutes it takes to reach it.
    for (const ScriptCommand& cmd : commands_) {
      if (cmd.verb != ScriptVerb::ExpectCheck || app_.scriptChecks_.contains(cmd.check)) continue;
      std::string known;
      for (const auto& [name, read] : app_.scriptChecks_) known += (known.empty() ? "" : ", ") + name;
      app_.scriptError_ = "line " + std::to_string(cmd.line) + ": no check named \"" + cmd.check +
                          "\" (expect knows scene, text, texts fit" + (known.empty() ? "" : ", " + known) + ")";
      return 2;
    }
    for (const ScriptCommand& cmd : commands_) {
      if (app_.quit_) return 0;
      std::string error = Execute(cmd);
      if (!error.empty()) {
        app_.scriptError_ = "line " + std::to_string(cmd.line) + ": " + error;
        return 2;
      }
    }
    return 0;
  }

 private:
  void Frames(int count) {
    for (int i = 0; i < count && !app_.quit_; ++i) Step();
  }
  void Step() {
    app_.CheckStopSignal();
    if (app_.quit_) return;
    if (!app_.Headless()) app_.PollEvents();
    app_.Frame(kFrameTime);
    if (!app_.Headless())
      EndWindowedFrame(0.0f, kFrameTime);
    else if (app_.config_.realtime)
      app_.KeepToWallClock();
    // Game time stands still while the table is paused behind a popup;
    // the script's own time then runs at the run's speed, so a wait or a
    // drag over a popup still ends.
    const GameClock& clock = GameTime();
    scriptTime_ += clock.TimeScale() > 0.0f ? clock.DeltaTime() : clock.UnscaledDeltaTime() * app_.config_.timeScale;
  }

  void WaitGameSeconds(double seconds) {
    const double end = scriptTime_ + seconds - 1e-9;
    while (scriptTime_ < end && !app_.quit_) Step();
  }

  std::string Execute(const ScriptCommand& cmd) {
    SceneTree& tree = app_.Tree();
    switch (cmd.verb) {
      case ScriptVerb::Wait:
        WaitGameSeconds(cmd.seconds);
        return {};
      case ScriptVerb::ClickPath: {
        Node* node = tree.Find(cmd.text);
        if (!node) return "no node at path \"" + cmd.text + "\"";
        if (!node->ActiveInHierarchy()) return "the node at \"" + cmd.text + "\" is not active";
        Click(node->LocalToCanvas(Center(*node)));
        return {};
      }
      case ScriptVerb::ClickPoint:
        Click(cmd.from);
        return {};
      case ScriptVerb::Press:
        tree.PointerDown(cmd.from);
        Frames(1);
        return {};
      case ScriptVerb::Move:
        tree.PointerMove(cmd.from);
        Frames(1);
        return {};
      case ScriptVerb::Release:
        tree.PointerUp(cmd.from);
        Frames(1);
        return {};
      case ScriptVerb::Drag: {
        tree.PointerDown(cmd.from);
        Frames(1);
        const double start = scriptTime_;
        const double length = cmd.seconds;
        while (!app_.quit_) {
          double t = length > 0 ? (scriptTime_ - start) / length : 1.0;
          if (t > 1.0) t = 1.0;
          tree.PointerMove(Vector2::LerpUnclamped(cmd.from, cmd.to, static_cast<float>(t)));
          Frames(1);
          if (t >= 1.0) break;
        }
        tree.PointerUp(cmd.to);
        Frames(1);
        return {};
      }
      case ScriptVerb::KeyBack:
        tree.BackKey();
        Frames(1);
        return {};
      case ScriptVerb::KeyLetter:
        tree.KeyLetter(cmd.text[0]);
        Frames(1);
        return {};
      case ScriptVerb::Type:
        if (tree.Focused() == nullptr) return "no text field has the focus to type " + Quoted(cmd.text) + " into";
        tree.TextInput(cmd.text);
        Frames(1);
        return {};
      case ScriptVerb::Screenshot: {
        std::filesystem::path file(cmd.text);
        std::error_code ec;
        if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
        if (!app_.GetRenderer().Screenshot(cmd.text)) return "could not write the screenshot \"" + cmd.text + "\"";
        return {};
      }
      case ScriptVerb::ExpectScene: {
        const std::string& scene = tree.CurrentSceneName();
        if (scene == cmd.text) return {};
        return "expected scene " + Quoted(cmd.text) + ", but " +
               (scene.empty() ? std::string("no scene is loaded") : "the scene is " + Quoted(scene));
      }
      case ScriptVerb::ExpectText:
        return ExpectText(cmd.text);
      case ScriptVerb::ExpectTextsFit:
        return ExpectTextsFit();
      case ScriptVerb::ExpectCheck: {
        const std::string value = app_.scriptChecks_.at(cmd.check)();
        if (value == cmd.text) return {};
        return "expected " + cmd.check + " " + Quoted(cmd.text) + ", but the " + cmd.check + " is " + Quoted(value);
      }
    }
    return "unknown command";
  }

  static std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

  // The texts on screen are compared as they read, so the wanted one is too.
  std::string ExpectText(const std::string& wanted) {
    const std::string text = ComparableText(wanted);
    const std::vector<std::string> visible = VisibleTexts(app_.Tree());
    if (std::find(visible.begin(), visible.end(), text) != visible.end()) return {};
    if (app_.scriptTextTranslator_) {
      const std::string translated = app_.scriptTextTranslator_(wanted);
      if (!translated.empty() &&
          std::find(visible.begin(), visible.end(), ComparableText(translated)) != visible.end())
        return {};
    }
    // A few of what is on screen, so that a changed wording or a missed
    // screen shows in the message itself.
    constexpr std::size_t kShown = 6;
    std::string seen;
    for (std::size_t i = 0; i < visible.size() && i < kShown; ++i)
      seen += (i ? ", " : "") + Quoted(Glimpse(visible[i]));
    if (visible.size() > kShown) seen += " and " + std::to_string(visible.size() - kShown) + " more";
    return "no visible text shows " + Quoted(text) + (visible.empty() ? " (no text is visible)" : " (visible: " + seen + ")");
  }

  std::string ExpectTextsFit() {
    std::vector<std::string> overflowing;
    for (const Text* text : VisibleTextComponents(app_.Tree())) {
      const std::string how = Overflow(*text);
      if (!how.empty()) overflowing.push_back(Quoted(Glimpse(ComparableText(text->String()))) + " " + how);
    }
    if (overflowing.empty()) return {};
    constexpr std::size_t kShown = 3;
    std::string message = overflowing.size() == 1 ? "a visible text does not fit its box: "
                                                  : std::to_string(overflowing.size()) +
                                                        " visible texts do not fit their boxes: ";
    for (std::size_t i = 0; i < overflowing.size() && i < kShown; ++i) message += (i ? "; " : "") + overflowing[i];
    if (overflowing.size() > kShown) message += "; and " + std::to_string(overflowing.size() - kShown) + " more";
    return message;
  }

  // A long text (a tip, a paragraph) is shortened in a message, at a whole letter.
  static std::string Glimpse(const std::string& text) {
    constexpr std::size_t kLetters = 40;
    std::size_t at = 0;
    for (std::size_t letters = 0; at < text.size() && letters < kLetters; ++letters) at = utf8::NextCluster(text, at);
    return at < text.size() ? text.substr(0, at) + "..." : text;
  }

  static Vector2 Center(const Node& node) {
    Rect r = node.LocalRect();
    return {r.x + r.w * 0.5f, r.y + r.h * 0.5f};
  }

  void Click(Vector2 canvas) {
    SceneTree& tree = app_.Tree();
    tree.PointerMove(canvas);
    tree.PointerDown(canvas);
    Frames(1);
    tree.PointerUp(canvas);
    Frames(1);
  }

  App& app_;
  const std::vector<ScriptCommand>& commands_;
  double scriptTime_ = 0.0;  // game seconds, or real seconds × speed while the game clock stands still
};

int App::Run(const std::vector<ScriptCommand>* script) {
  int status = 0;
  scriptError_.clear();
  if (script) {
    // A first frame so the start scene is built and drawn before any command.
    if (!Headless()) PollEvents();
    Frame(0.0f);
    status = ScriptPlayer(*this, *script).Play();
    ReportScriptOutcome(status, scriptError_);
  } else {
    Uint64 last = SDL_GetPerformanceCounter();
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    while (!quit_) {
      PollEvents();
      CheckStopSignal();
      if (quit_) break;
      Uint64 now = SDL_GetPerformanceCounter();
      float elapsed = static_cast<float>(static_cast<double>(now - last) / frequency);
      last = now;
      // A long stall (a dragged window, a debugger) must not fire a burst of physics steps.
      if (elapsed > 0.1f) elapsed = 0.1f;
      Frame(Headless() ? kFrameTime : elapsed);
      if (Headless() && config_.realtime) KeepToWallClock();
      if (!Headless())
        EndWindowedFrame(static_cast<float>(static_cast<double>(SDL_GetPerformanceCounter() - now) / frequency),
                         kFrameTime);
    }
  }
  // The game itself asked to end (the exit question's Exit).
  if (quit_ && stopSignal_ == 0) ReportAppClosed();
  NotifyQuit();
  return stopSignal_ != 0 ? 128 + stopSignal_ : status;
}

}  // namespace engine
