#pragma once
// The app-wide services the screens lean on, in one component that lives
// for the whole run on the tree's persistent root (the start-up creates it
// with Instance()):
//
//   "Tiktok" once a second, for the whole run. It counts real seconds, so it
//   keeps ticking while the table stands the game clock still behind a
//   popup: chest and free-coin countdowns follow the device clock, not the
//   game's. Each tick also shows a due reminder on the desktop.
//   Once a frame: the reward videos (AdManager::FrameUpdate: the bridge's
//   routines, a video card asked for, "RewardFinish"), the per-frame
//   callbacks, then the back key: first to a taker (the video card), else
//   to the installed handler (the scene manager, which asks the popups
//   first and honours the input lock).
//   Reminders (Reminders.h): scheduled when the game goes to the background
//   and when this manager is destroyed (the game quitting), cancelled when
//   it comes back and when the manager starts.
//   The support mail, the store and privacy pages (addresses in
//   AppSettings), and the two network checks: IsInternetAvailable() and the
//   probe, PingGoogle(), whose outcome is reported as "NetworkUseable" on
//   the main thread once the worker is done.
//
// Layers above install what lies beyond this one: SetQuitFunction (leaving
// the game) and SetBackKeyHandler. Both stay installed across scenes.

#include <chrono>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "core/ComponentSingleton.h"
#include "engine/routine/Routine.h"
#include "engine/routine/RoutineRunner.h"
#include "services/NetworkProbe.h"
#include "services/Reminders.h"

class ApplicationManager : public ComponentSingleton<ApplicationManager> {
 public:
  static constexpr const char* kTiktok = "Tiktok";
  static constexpr const auto& Days = Reminders::kReminderDays;  // reminder days
  // Two back-key quits this close (real seconds) leave the game.
  static constexpr double kQuitInterval = 1.0;

  // --- Installed by the layers above
  static void SetBackKeyHandler(std::function<void()> handler);
  static void SetQuitFunction(std::function<void()> quit);
  // Runs once a frame before the back key; returns an id for removal.
  static int AddFrameCallback(std::function<void()> callback);
  static void RemoveFrameCallback(int id);
  // A screen over everything else (the reward video card) takes the back
  // key before the installed handler: a taker returns true when it took
  // it. The last added is asked first.
  static int AddBackKeyTaker(std::function<bool()> taker);
  static void RemoveBackKeyTaker(int id);

  // --- Services
  // Opens the mail program on a message to support (see SupportMail.h).
  // Each answers whether the system took the address, so the screen can
  // say what happened.
  bool Send();
  bool JumpToGoogle();   // the store listing
  bool PrivacyPolicy();  // the privacy page
  bool IsInternetAvailable();
  // Starts the probe of AppSettings' site (nothing while one runs). Without
  // a network, "NetworkUseable" is reported off at once, with no request.
  void PingGoogle();
  void PingGoogle(const std::string& url, std::chrono::milliseconds timeout);
  bool ProbeRunning() const { return probe_ != nullptr; }
  // Quits when called a second time within kQuitInterval of the first.
  void OnESCQuit();

  // The game went to the background (true) or came back (false).
  void OnApplicationPause(bool paused);

 protected:
  void Awake() override;
  void Update(float deltaTime) override;
  void OnDestroy() override;

 private:
  engine::Routine Tick();
  static bool BackKeyTaken();
  void FinishProbe();

  engine::RoutineRunner runner_;
  std::unique_ptr<NetworkProbe> probe_;
  double lastESCTime = -std::numeric_limits<double>::infinity();
  int lifecycleListener_ = 0;
};
