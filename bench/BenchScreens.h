#pragma once
// The screens the screen benchmarks measure, each a scene by name brought to
// the state under measure by a setup script (the script language of
// `carrom --script`), and the run that builds one at 1080 × 1920.

#include <memory>
#include <string>

#include "BenchScreen.h"
#include "engine/app/App.h"
#include "engine/app/Script.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"
#include "engine/node/SceneTree.h"
#include "engine/render/SdlRenderer.h"
#include "ui/Scenes.h"
#include "ui/StartUp.h"
#include "ui/popup/PopupManager.h"

namespace bench_screens {

struct Screen {
  const char* scene;
  const char* setup;  // a script played before the measure
  bool testMode = false;
};

// The home page once its opening motions have settled.
inline const Screen kHome{"Home", "wait 3\nexpect scene Home\n"};
// A match won at once with the test tools, and the result screen it opens.
inline const Screen kGameResult{"Game",
                         "wait 6\n"
                         "click Canvas/TestMode/Win\n"
                         "wait 4\n"
                         "expect popup Clear\n",
                         true};

// The store page, its light breathing; and a chest's offer over it.
inline const Screen kStore{"Home", "wait 3\nexpect scene Home\nclick Canvas/TabBar/Tab2\nwait 1\n"};
inline const Screen kStoreOffer{"Home",
                         "wait 3\nexpect scene Home\nclick Canvas/TabBar/Tab2\nwait 1\n"
                         "click Canvas/Pages/StorePage/Chests/Gold/Flag\nwait 1\nexpect popup StoreChest\n"};

// The free-coin ladder over the home page, its gift counting down; the coin
// shortage over the stake list, its light fading in and out.
inline const Screen kFreeCoin{"Home",
                       "wait 3\nexpect scene Home\nclick Canvas/Pages/HomePage/FreeCoin\nwait 0.5\n"
                       "click Canvas/PopupRoot/FreeCoin/Slot0/Button\nwait 3\nexpect popup FreeCoin\n"};
inline const Screen kCoinShortage{"Home",
                           "wait 3\nexpect scene Home\nclick Canvas/Pages/HomePage/Carrom\nwait 1\n"
                           "click Canvas/PledgePanel/View/Right\nwait 0.4\nclick Canvas/PledgePanel/View/Right\n"
                           "wait 0.4\nclick Canvas/PledgePanel/View/Right\nwait 0.5\n"
                           "click Canvas/PledgePanel/View/Content/Card3/Front/Play\nwait 1\n"
                           "expect popup CoinNotEnough\n"};
// The equipment page on its strikers, and the details of a Legend striker
// (Sunforged Tempest) over it.
inline const Screen kEquip{"Home", "wait 3\nexpect scene Home\nclick Canvas/TabBar/Tab0\nwait 1\n"};
inline const Screen kEquipDetails{"Home",
                           "wait 3\nexpect scene Home\nclick Canvas/TabBar/Tab0\nwait 1\n"
                           "click Canvas/Pages/EquipPage/StrikersPanel/Content/Item5\nwait 1\nexpect popup Equip\n"};

// The home page's second chest (a 1-minute chest), its popup, and the
// opening it leads to when paid for with a gem: at rest on its first card,
// once the card a tap brings has settled (BM_ChestReveal times that tap),
// and the summary after the last card.
#define CARROM_CHEST_POPUP "wait 3\nexpect scene Home\nclick Canvas/Pages/HomePage/Chests/Slot1/Chest\nwait 0.5\n"
#define CARROM_CHEST_OPENED CARROM_CHEST_POPUP "click Canvas/PopupRoot/Chest/Panel/Gem\nwait 0.3\nexpect popup ChestOpen\nwait 3\n"
#define CARROM_CHEST_TAP "click Canvas/PopupRoot/ChestOpen/Chest\nwait 3.5\n"
inline const Screen kChestPopup{"Home", CARROM_CHEST_POPUP "expect popup Chest\n"};
inline const Screen kChestOpenFirstCard{"Home", CARROM_CHEST_OPENED "expect text Tap the chest\n"};
inline const Screen kChestOpenRest{"Home", CARROM_CHEST_OPENED CARROM_CHEST_TAP "expect text Tap the chest\n"};
inline const Screen kChestSummary{"Home", CARROM_CHEST_OPENED CARROM_CHEST_TAP CARROM_CHEST_TAP CARROM_CHEST_TAP
                                       CARROM_CHEST_TAP "expect text Back\n"};
#undef CARROM_CHEST_TAP
#undef CARROM_CHEST_OPENED
#undef CARROM_CHEST_POPUP

// The back key on the practice table opens its settings.
inline const Screen kPracticeTable{"Practice", "wait 1\nexpect scene Practice\n"};
inline const Screen kPracticeSettings{"Practice", "wait 1\nkey back\nwait 1\nexpect popup SettingGame\n"};

// The screen, built and set up; `note` says why not when it could not be.
class ScreenRun {
 public:
  explicit ScreenRun(const Screen& screen) {
    engine::ResetProcessState();
    engine::GameRandom().Seed(5);
    std::string error;
    app_ = bench_screen::PhoneSizedApp(error);
    if (!app_) {
      note = error;
      return;
    }
    app_->SetScriptCheck("popup", [] {
      const PopupManager* popups = PopupManager::Instance();
      const Popup* front = popups != nullptr ? popups->CurrentPopup() : nullptr;
      return std::string(front != nullptr ? PopupTypeName(front->kind) : "none");
    });
    engine::SceneTree& tree = app_->Tree();
    RegisterScenes(tree);
    if (!tree.HasScene(screen.scene)) {
      note = std::string("this build has no scene \"") + screen.scene + "\" yet";
      return;
    }
    StartUpOptions options;
    options.testMode = screen.testMode;
    StartUp::Run(options);
    tree.LoadScene(screen.scene);
    const auto setup = engine::ParseScript(screen.setup);
    if (!setup.Ok()) {
      note = "the setup script: " + setup.error;
      return;
    }
    if (app_->Run(&setup.commands) != 0) note = "the setup did not reach the screen: " + app_->ScriptError();
  }
  ~ScreenRun() {
    app_.reset();
    engine::ResetProcessState();
  }

  engine::App& App() { return *app_; }
  engine::SdlRenderer& Renderer() { return static_cast<engine::SdlRenderer&>(app_->GetRenderer()); }

  std::string note;

 private:
  std::unique_ptr<engine::App> app_;
};

}  // namespace bench_screens
