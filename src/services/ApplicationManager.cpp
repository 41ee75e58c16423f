/*
 * Drives the app-wide services from one component's life cycle. Awake cancels old reminders,
 * starts listening for background changes and starts the one-second routine; Update then advances
 * that routine, the reward videos, the frame callbacks, the back key and the network probe, in
 * that order. The installed callbacks live in a process-wide Hooks object rather than in the
 * component, so they can be set before it exists and outlast it. OnDestroy undoes what Awake set
 * up and schedules the reminders.
 */
#include "services/ApplicationManager.h"

#include <map>
#include <utility>

#include "core/EventManager.h"
#include "data/AnalyticsManager.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"
#include "engine/platform/AppLifecycle.h"
#include "engine/platform/Connectivity.h"
#include "engine/platform/DeviceInfo.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/Url.h"
#include "engine/time/DeviceClock.h"
#include "engine/time/GameClock.h"
#include "services/AppSettings.h"
#include "services/Reminders.h"
#include "services/SupportMail.h"
#include "services/ads/AdManager.h"

namespace {

struct Hooks {
  std::function<void()> backKey;
  std::function<void()> quit;
  std::map<int, std::function<void()>> frameCallbacks;
  // Ids count up from 1 and are not reused before a process reset, so removing a stale id cannot
  // hit a newer callback. Rising ids also make the map's order the order of adding.
  int nextFrameCallback = 1;
  std::map<int, std::function<bool()>> backKeyTakers;
  int nextBackKeyTaker = 1;
};

Hooks& Installed() {
  static Hooks hooks;
  static const bool registered = [] {
    engine::RegisterProcessReset("services.ApplicationManager", [] { Installed() = Hooks{}; });
    return true;
  }();
  (void)registered;
  return hooks;
}

// The desktop's reminders are recorded in the data folder, once there is one.
void RecordRemindersInDataFolder() {
  const std::string& folder = GameData::DataDirectory();
  auto* desktop = dynamic_cast<engine::DesktopNotifications*>(&engine::LocalNotifications());
  // Nothing changes when the service is not the desktop one, when there is no data folder yet, or
  // when the service already has a record file.
  if (desktop == nullptr || folder.empty() || !desktop->RecordFile().empty()) return;
  engine::SetLocalNotifications(std::make_unique<engine::DesktopNotifications>(folder + "reminders.json"));
}

}  // namespace

void ApplicationManager::SetBackKeyHandler(std::function<void()> handler) {
  Installed().backKey = std::move(handler);
}

void ApplicationManager::SetQuitFunction(std::function<void()> quit) { Installed().quit = std::move(quit); }

int ApplicationManager::AddFrameCallback(std::function<void()> callback) {
  Hooks& hooks = Installed();
  hooks.frameCallbacks.emplace(hooks.nextFrameCallback, std::move(callback));
  return hooks.nextFrameCallback++;
}

void ApplicationManager::RemoveFrameCallback(int id) { Installed().frameCallbacks.erase(id); }

int ApplicationManager::AddBackKeyTaker(std::function<bool()> taker) {
  Hooks& hooks = Installed();
  hooks.backKeyTakers.emplace(hooks.nextBackKeyTaker, std::move(taker));
  return hooks.nextBackKeyTaker++;
}

void ApplicationManager::RemoveBackKeyTaker(int id) { Installed().backKeyTakers.erase(id); }

bool ApplicationManager::BackKeyTaken() {
  // Copied: a taker may close its screen and remove itself.
  const auto takers = Installed().backKeyTakers;
  // Ids rise with each addition, so walking backwards asks the newest first: with takers 1 and 3,
  // 3 is asked, and 1 only if 3 returns false. Because of the copy, a taker removed during this
  // walk can still be asked.
  for (auto it = takers.rbegin(); it != takers.rend(); ++it)
    if (it->second && it->second()) return true;
  return false;
}

void ApplicationManager::Awake() {
  RecordRemindersInDataFolder();
  // Whatever was scheduled when the game last went away is past its use:
  // the player is back.
  Reminders::OnReturn();
  // The listener captures this, so OnDestroy has to remove it. It reports foreground while
  // OnApplicationPause expects paused, hence the negation.
  lifecycleListener_ = engine::AddAppLifecycleListener([this](bool foreground) { OnApplicationPause(!foreground); });
  runner_.Start(Tick(), "Tiktok");
}

engine::Routine ApplicationManager::Tick() {
  for (;;) {
    // Waiting comes first, so the first event is sent about a second after Awake, on the frame
    // whose Step finds the wait over.
    co_await engine::WaitRealtime(1.0f);
    EventManager::TriggerEvent(kTiktok);
    engine::LocalNotifications().DeliverDue(engine::DeviceTime().Now());
  }
}

void ApplicationManager::Update(float) {
  runner_.Step(engine::GameTime());
  // The reward videos first: a video earned on the service's thread is
  // "RewardFinish" here, on the game thread.
  AdManager::FrameUpdate();
  // Copied: a callback may add or remove callbacks.
  const auto callbacks = Installed().frameCallbacks;
  // Through the copy, a callback added during this loop first runs on the next frame, and one
  // removed during it may still run once more.
  for (const auto& [id, callback] : callbacks)
    if (callback) callback();
  // The key press is tested first because asking the takers has effects: they may act on the key.
  // The handler is copied out as well, so it can install another one while it runs.
  if (GetNode().Tree().BackPressedThisFrame() && !BackKeyTaken())
    if (const auto handler = Installed().backKey) handler();
  // This tests whether an outcome has arrived, not whether it is on: an off result must be
  // finished and reported too.
  if (probe_ && probe_->Outcome()) FinishProbe();
}

void ApplicationManager::OnDestroy() {
  engine::RemoveAppLifecycleListener(lifecycleListener_);
  runner_.StopAll();
  // Quitting must not wait for a hanging probe: stopping aborts it.
  if (probe_) probe_->Stop();
  probe_.reset();
  // Quitting must not wait for the video service's thread either.
  AdManager::Instance().Shutdown();
  Reminders::OnLeave();
}

void ApplicationManager::OnApplicationPause(bool paused) {
  if (paused) Reminders::OnLeave();
  else Reminders::OnReturn();
}

bool ApplicationManager::Send() {
  const engine::ScreenSize screen = engine::ScreenPixels();
  const std::string body = SupportMail::Body(engine::OperatingSystemDescription(), engine::DeviceModel(),
                                             screen.width, screen.height, CARROM_VERSION);
  // Logged before the mail program is tried, so the text can be found even when the program does
  // not open.
  engine::LogInfo("ContactWithImage: text:" + body);
  if (engine::ComposeMail(AppSettings::Current().supportMail, SupportMail::kSubject, body)) return true;
  engine::LogWarning("support mail: the mail program could not be opened");
  return false;
}

bool ApplicationManager::JumpToGoogle() {
  if (engine::OpenUrl(AppSettings::Current().storePage)) return true;
  engine::LogWarning("the store page could not be opened");
  return false;
}

bool ApplicationManager::PrivacyPolicy() {
  if (engine::OpenUrl(AppSettings::Current().privacyPage)) return true;
  engine::LogWarning("the privacy page could not be opened");
  return false;
}

bool ApplicationManager::IsInternetAvailable() { return engine::NetworkConnectivity().IsReachable(); }

void ApplicationManager::PingGoogle() { PingGoogle(AppSettings::Current().probeSite, NetworkProbe::kDefaultTimeout); }

void ApplicationManager::PingGoogle(const std::string& url, std::chrono::milliseconds timeout) {
  // While a probe runs, a further call is dropped without a report, even for another address.
  // FinishProbe clears probe_, which allows the next one.
  if (probe_) return;
  if (!IsInternetAvailable()) {
    AnalyticsManager::NetworkUseable(false);
    return;
  }
  // Checked before a probe is created, so a bad address is reported off within this call instead
  // of on a later frame.
  if (!NetworkProbe::IsProbeAddress(url)) {
    engine::LogWarning("network probe: \"" + url + "\" is not an http or https address; the network counts as off");
    AnalyticsManager::NetworkUseable(false);
    return;
  }
  probe_ = std::make_unique<NetworkProbe>(url, timeout);
  probe_->Start();
}

// Call it only once Outcome has a value, since it is dereferenced unchecked. The result is copied
// out before the probe is destroyed.
void ApplicationManager::FinishProbe() {
  // A network that does not answer is the player's situation, not a fault
  // of the game: it goes to analytics only.
  const bool on = *probe_->Outcome();
  probe_.reset();  // the worker has ended: joining is immediate
  AnalyticsManager::NetworkUseable(on);
}

// The first press never quits, because lastESCTime starts at minus infinity. Presses at 10.0 and
// 10.6 are 0.6 apart and quit; at 10.0 and 11.0 the gap is not below 1.0, so 11.0 is stored and a
// new interval begins. Unscaled time keeps this working while the game clock is stopped.
void ApplicationManager::OnESCQuit() {
  const double now = engine::GameTime().UnscaledTime();
  if (now - lastESCTime < kQuitInterval) {
    if (const auto quit = Installed().quit) quit();
    else engine::LogWarning("back key: quitting asked, but no quit function is installed");
    return;
  }
  lastESCTime = now;
}
