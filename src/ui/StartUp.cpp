#include "ui/StartUp.h"

#include "ai/AI.h"
#include "chests/ChestManager.h"
#include "engine/base/Random.h"
#include "match/OpponentProfile.h"
#include "core/LanguageService.h"
#include "core/ShareClass.h"
#include "data/AnalyticsManager.h"
#include "data/GameData.h"
#include "engine/base/ProcessReset.h"
#include "engine/prefs/Preferences.h"
#include "services/ApplicationManager.h"
#include "services/ads/AdManager.h"
#include "ui/ads/RewardVideoCard.h"
#include "ui/QuitRequest.h"

namespace {

constexpr const char* kFirstInstall = "FirstInstall";
constexpr const char* kFirstEnterGame = "FirstEnterGame";

struct StartUpState {
  bool done = false;
  bool firstEntry = false;
};

StartUpState& State() {
  static StartUpState state;
  static const bool registered = [] {
    engine::RegisterProcessReset("ui.StartUp", [] { state = StartUpState{}; });
    return true;
  }();
  (void)registered;
  return state;
}

}  // namespace

void StartUp::Run(const StartUpOptions& options) {
  StartUpState& state = State();
  if (state.done) return;
  state.done = true;

  engine::Preferences& prefs = engine::Prefs();
  if (!prefs.HasKey(kFirstInstall)) prefs.SetInt(kFirstInstall, 1);
  // Read before GameData::Init, which sets the mark.
  state.firstEntry = !prefs.HasKey(kFirstEnterGame);
  GameData::Init();
  // The slot row is made at every start, whatever scene comes first: making
  // it finishes a chest's move between the save file and the row that a
  // kill cut short (a chest won, opened or a slot bought just before).
  ChestManager::Instance();
  LanguageService::Init();
  // The app services live for the whole run: the tick, the back key, the
  // reminders and the network checks.
  ApplicationManager::SetQuitFunction(QuitRequest::Request);
  if (ApplicationManager* app = ApplicationManager::Instance()) {
    AnalyticsManager::NetworkConnect(app->IsInternetAvailable());
    app->PingGoogle();
  }
  // The reward-video bridge; its first video loads once it is ready, and
  // its videos show as the full-screen card over whatever scene is up.
  RewardVideoCard::Install();
  AdManager::Instance().Init();

  if (options.mode) {
    // A table opened straight from the command line plays the nine-piece game.
    ShareClass::mode = *options.mode;
    ShareClass::sixBall = false;
  }
  if (options.tableFirst) {
    opponent_profile::Create(engine::GameRandom().Range(0, opponent_profile::kAvatarCount));
    AILogic::AI::exp = 0;
  }
  AILogic::AI::level = options.level.value_or(1);
  ShareClass::isTest = options.testMode;
}

bool StartUp::Done() { return State().done; }

bool StartUp::FirstEntry() { return State().firstEntry; }
