// Every text of the localisation files, in every language the game ships,
// laid out with the real fonts in the label that shows it, put into the
// state it shows that text in by the screen's own calls. A text that leaves
// its box, or has to be cut to stay in it, fails with the label and the
// language named.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/ShareClass.h"
#include "engine/assets/Assets.h"
#include "engine/base/ProcessReset.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Text.h"
#include "engine/node/TextMeasure.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "game/GameLogic.h"
#include "game/hud/GameTip.h"
#include "game/hud/HudText.h"
#include "game/hud/Notify.h"
#include "game/hud/PlayerInfoView.h"
#include "match/GamePanel.h"
#include "game/practice/PracticePanel.h"
#include "ui/GameScene.h"
#include "ui/GuideScene.h"
#include "ui/guide/GuideOverPopup.h"
#include "ui/guide/GuideStartPopup.h"
#include "ui/PracticeScene.h"
#include "ui/Scenes.h"
#include "ui/chestopen/RewardCard.h"
#include "ui/chestopen/ChestOpenPopup.h"
#include "ui/home/HomeScene.h"
#include "ui/match/MatchScene.h"
#include "ui/chests/ChestPopup.h"
#include "ui/chests/SlotPopup.h"
#include "ui/equip/EquipPopup.h"
#include "ui/equip/PropertyExplain.h"
#include "ui/equip/UpgradePopup.h"
#include "ui/popups/CoinNotEnough.h"
#include "ui/popups/GemNotEnough.h"
#include "ui/rewards/DailyFreePackPopup.h"
#include "ui/rewards/FreeCoinPopup.h"
#include "ui/popups/ExitPopup.h"
#include "ui/popups/HelpPopup.h"
#include "ui/result/ClearPopup.h"
#include "ui/popups/LeaveConfirmPopup.h"
#include "ui/popups/RatePopup.h"
#include "ui/popups/SettingHomePopup.h"
#include "services/AppSettings.h"
#include "ui/popups/PracticeClearPopup.h"
#include "ui/popups/PracticeMode.h"
#include "ui/popups/SettingGamePopup.h"
#include "ui/profile/ProfilePopup.h"
#include "ui/store/StoreChestPopup.h"

namespace {

using Texts = std::map<std::string, std::string>;

// One language's complete set of texts, gathered from all of its tables. The name is that of its
// folder and is what a failure message prints.
struct Language {
  std::string name;
  Texts texts;
};

// A key that is already present is overwritten, so the order of the calls decides which table
// wins. A file that is not valid JSON, or a value that is not a string, throws and ends the test
// instead of leaving texts out unnoticed.
void Merge(const std::filesystem::path& file, Texts& texts) {
  std::ifstream in(file);
  nlohmann::json table = nlohmann::json::parse(in);
  for (const auto& [key, value] : table.items()) texts[key] = value.get<std::string>();
}

// A language is a folder of tables under Localization/, with an optional
// table of the same name beside it.
std::vector<Language> ShippedLanguages(const std::string& assetsRoot) {
  // The list is read from the assets on disk, so a new language folder is checked without any
  // change here.
  const std::filesystem::path root = std::filesystem::path(assetsRoot) / "Localization";
  std::vector<Language> languages;
  for (const auto& entry : std::filesystem::directory_iterator(root)) {
    // Plain files are passed over because a table beside a folder is picked up together with that
    // folder. A table without a folder of its own name does not count as a language.
    if (!entry.is_directory()) continue;
    Language language{entry.path().filename().string(), {}};
    std::filesystem::path beside = root / (language.name + ".json");
    // The table beside the folder is merged first, so a key that also stands in one of the
    // folder's tables takes the folder's text. Within the folder, directory_iterator promises no
    // order, so a key should stand in just one of its tables.
    if (std::filesystem::exists(beside)) Merge(beside, language.texts);
    for (const auto& table : std::filesystem::directory_iterator(entry.path()))
      if (table.path().extension() == ".json") Merge(table.path(), language.texts);
    languages.push_back(std::move(language));
  }
  // The order of a directory listing can differ between machines. Sorting fixes which language
  // comes first, and the main test takes that one as the reference for the set of keys.
  std::sort(languages.begin(), languages.end(), [](auto& a, auto& b) { return a.name < b.name; });
  return languages;
}

// Where a key is shown: the label, put into that text's state by `show`
// (which gets the key and the text in the language being checked).
struct Place {
  // Names the label in a failure message, in words a reader can match to the screen.
  std::string what;
  // Every key listed is laid out in the same label, in turn. Where several buttons are listed
  // together, one of them stands for all.
  std::vector<std::string> keys;
  // Called once for each key and language. It returns the label to measure, and a null result
  // stops the Check it belongs to.
  std::function<engine::Text*(const std::string& key, const std::string& text)> show;
  // One value is enough for most labels. A label that adds more to its line does so inside its own
  // show function. Long values such as "500K" or "99" are given so that the line is measured near
  // its widest.
  std::string arg = {};  // fills "{0}"
};

// Check does the measuring and the tests supply the scenes and places. Open loads a scene, the
// test builds the popups it needs, and Check then puts each text into its label and looks at the
// fitted result. claimed_ and checked_ grow over all Check calls of a test, so what is left over
// can be handled at the end.
class EveryTextFits : public ::testing::Test {
 protected:
  // The measurer is installed before any scene exists, so labels are measured with the real fonts
  // from their first layout. The languages come from the same assets and are read once for each
  // test.
  void SetUp() override {
    engine::ResetProcessState();
    engine::SetTextMeasurer(&assets_);
    languages_ = ShippedLanguages(assets_.Root());
  }
  // The measurer points at assets_, a member of this fixture, so it has to be taken out before the
  // fixture is destroyed; otherwise the engine would keep a pointer to freed memory.
  void TearDown() override {
    GameLogic::ClearLists();
    engine::SetTextMeasurer(nullptr);
    engine::ResetProcessState();
  }

  engine::SceneTree& tree() { return engine::SceneTree::Instance(); }
  // Starts again from a clean process for each scene, so nothing carries over from the one before.
  // Pointers and references into the earlier scene must not be used after this call; the tests
  // fetch them anew.
  void Open(const char* scene, Mode mode) {
    GameLogic::ClearLists();
    engine::ResetProcessState();
    // Set again after the reset, so that the new scene is measured with assets_ whatever the reset
    // has cleared.
    engine::SetTextMeasurer(&assets_);
    // The mode has to be in place before LoadScene, because the scene is built under it.
    ShareClass::mode = mode;
    RegisterScenes(tree());
    tree().LoadScene(scene);
    // Two frames let the scene finish starting before labels are looked up and popups are added.
    loop_.Step(1.0f / 60.0f);
    loop_.Step(1.0f / 60.0f);
  }
  // For parts the test goes on to call, such as the match panel, which is why it gives a
  // reference. Label below gives a pointer, since a missing label is something Check can report.
  template <typename T>
  T& Component(const char* path) {
    engine::Node* node = tree().Find(path);
    EXPECT_NE(node, nullptr) << path;
    return *node->GetComponent<T>();
  }
  // A missing node is reported here with its path and passed on as null, which Check then reports
  // with the name of the place.
  engine::Text* Label(const std::string& path) {
    engine::Node* node = tree().Find(path);
    EXPECT_NE(node, nullptr) << path;
    return node == nullptr ? nullptr : node->GetComponent<engine::Text>();
  }
  // A label that only needs its text.
  std::function<engine::Text*(const std::string&, const std::string&)> Showing(const std::string& path) {
    // The path is captured by value because the function outlives this call inside a Place. The
    // label is looked up when the function runs, not when the Place is written down.
    return [this, path](const std::string&, const std::string& text) {
      engine::Text* label = Label(path);
      if (label != nullptr) label->SetText(text);
      return label;
    };
  }

  // Works through every combination of place, key and language. The placeholder is filled first,
  // then show puts the text into the label, and last the label's own fitted layout is compared
  // with its box. Failures of fit do not stop the loop, so one run lists every text that is too
  // long.
  void Check(const std::vector<Place>& places) {
    for (const Place& place : places) {
      for (const std::string& key : place.keys) {
        // Claimed even if no language has the key, since the claim says that a screen shows it and
        // not that it fitted.
        claimed_.insert(key);
        for (const Language& language : languages_) {
          auto found = language.texts.find(key);
          // Missing keys are left to the comparison of languages at the start of the main test, so
          // one gap is not repeated for each label that uses the key.
          if (found == language.texts.end()) continue;  // reported once, below
          const std::string text = hud_text::Format(found->second, {place.arg});
          engine::Text* label = place.show(key, text);
          // Without a label there is nothing to measure, so the rest of this Check is given up.
          // The test itself goes on with its next scene.
          ASSERT_NE(label, nullptr) << place.what;
          ++checked_;
          // The label must have fitting switched on, since the check after this one reads the
          // result of that fitting.
          EXPECT_TRUE(label->Fit()) << place.what << " does not fit its text to its box";
          const engine::FittedText& fitted = label->Fitted();
          const engine::Vector2 box = label->GetNode().Size();
          // Both conditions are needed. A text that was cut short does fit its box, so the size
          // alone would let it pass. The message gives the size the fitting settled on beside the
          // box, which shows how much room is lacking. It prints the text handed to show, without
          // anything show added to it.
          EXPECT_TRUE(fitted.FitsIn(box) && !fitted.shortened)
              << language.name << " \"" << text << "\" in " << place.what << ": " << fitted.extent.x << " × "
              << fitted.extent.y << " at size " << fitted.size << " in a box of " << box.x << " × " << box.y
              << (fitted.shortened ? ", cut short" : "");
        }
      }
    }
  }

  // Serves as the text measurer and also gives the root folder that the languages are read from.
  engine::Assets assets_;
  std::vector<Language> languages_;
  // Every key that some Place has named. The main test compares it with the full list of keys to
  // find texts no screen has been listed for.
  std::set<std::string> claimed_;
  // Counts the texts really measured, one for each place, key and language. It shows at the end
  // that the loops did not run empty.
  int checked_ = 0;
  engine::FrameLoop loop_{engine::SceneTree::Instance(), engine::GameTime()};
};

// Goes through the scenes one after another: the match table in two modes, the matching screen,
// practice, the tutorial, and home with its popups, store and profile. Texts named by none of
// these are tried last in the general message labels. When a label is added to the game, give it a
// Place here with the longest value it can show.
TEST_F(EveryTextFits, EveryTextOfEveryLanguageFitsTheLabelThatShowsIt) {
  // A missing or misplaced asset folder would leave little to check, so the test stops here rather
  // than pass on a short list.
  ASSERT_GE(languages_.size(), 2u) << "English and Hindi ship with the game";
  for (const Language& language : languages_) {
    // The first language is the reference. A key it has and another lacks is reported, while a key
    // found only in another language is not.
    for (const auto& [key, text] : languages_.front().texts)
      EXPECT_TRUE(language.texts.count(key)) << language.name << " has no text for \"" << key << "\"";
  }

  // The match table's messages; `panel` is the open match scene's.
  GamePanel* panel = nullptr;
  // OnFoul brings the notice into its foul state by the game's own path. The text is then set
  // again, because the notice has to show the language being checked and not the one the game is
  // running in. The panel is captured by reference, so the same function works after another scene
  // is opened and panel is pointed at it.
  auto foul = [&](const std::string& key, const std::string& text) {
    panel->notify->OnFoul(key);
    panel->notify->content->SetText(text);
    return panel->notify->content;
  };
  // SendMsg takes the finished text, so no second step is needed to put the checked language into
  // the bubble.
  auto bubble = [&](const std::string&, const std::string& text) {
    panel->playerInfo->SendMsg(text);
    return panel->playerInfo->msgText;
  };
  // ShowAuto also takes the finished text, and the label it fills is measured straight away.
  auto tip = [&](const std::string&, const std::string& text) {
    panel->gameTip->ShowAuto(text);
    return panel->gameTip->text;
  };

  Open(GameScene::kSceneName, Mode::Carrom);
  panel = &Component<GamePanel>("Canvas/GamePanel");
  // Refers into the scene just opened, so it may be used only until the next Open.
  Notify& notice = *panel->notify;
  // The popups are built side by side under a node of their own instead of being opened in turn.
  // Their labels can then all be reached by fixed paths under Canvas/Popups.
  engine::Node& popups = tree().Find("Canvas")->AddChild("Popups");
  LeaveConfirmPopup::Build(popups);
  SettingGamePopup::Build(popups);
  PracticeMode::Build(popups);
  PracticeClearPopup::Build(popups);
  ClearPopup::Build(popups);
  Check({
      {"the opening notice beside the puck",
       {"You Start!Pot the", "Opponent starts!Pot the"},
       [&](const std::string& key, const std::string& text) {
         // The flag says whether the player starts, so it is true for just one of the two keys.
         // The two openings may lay the notice out differently, so each text is measured in its
         // own state.
         notice.Openning(key == "You Start!Pot the");
         notice.content->SetText(text);
         return notice.content;
       }},
      {"the foul notice",
       {"Potting opponent's last puck when Red is still on table is Foul",
        "Potting last puck before potting Red is Foul", "Potting a striker is Foul"},
       foul},
      {"the result notice",
       {"YOU WIN", "YOU LOSE"},
       [&](const std::string& key, const std::string& text) {
         // As with the opening, the call sets up the winning or the losing form first, and the
         // text of the checked language then replaces what the call wrote.
         notice.WinOrLose(key == "YOU WIN");
         notice.content->SetText(text);
         return notice.content;
       }},
      {"the player's bubble",
       {"You were unable to cover Red", "Pot one more puck to cover the Red", "Pot all your pucks to win the match",
        "Pot the Red then cover it with another puck"},
       bubble},
      {"the tip", {"You go first, it's your turn", "Opponent goes first", "Wait for your turn", "No ads available",
                "A new pack comes tomorrow"}, tip},
      {"the result's title", {"You Win!", "You Lose"}, Showing("Canvas/Popups/Clear/WinTitle")},
      {"the result's bubbles",
       {"I want to play again!", "Sorry, Can't play right now!"},
       Showing("Canvas/Popups/Clear/OpponentPortrait/Dialog/Text")},
      {"the result's buttons", {"Rematch", "Home"}, Showing("Canvas/Popups/Clear/Rematch/Label")},
      {"the result's level-up", {"Level up! You are now level {0}"}, Showing("Canvas/Popups/Clear/LevelUp"), "99"},
      {"a portrait's level", {"Level {0}"}, Showing("Canvas/Popups/Clear/PlayerPortrait/Level"), "99"},
      {"the result's chest", {"Chest", "Chest lost"}, Showing("Canvas/Popups/Clear/Reward/ChestBlock/Caption")},
      {"the result's full slots", {"Chest slots are full!"}, Showing("Canvas/Popups/Clear/FullTip")},
      {"the leave popup's title", {"Leave"}, Showing("Canvas/Popups/LeaveConfirm/Title")},
      {"the leave popup's question", {"Do you want to leave this game?"}, Showing("Canvas/Popups/LeaveConfirm/Content")},
      {"the leave popup's staked question", {"LeaveStakedMatch"}, Showing("Canvas/Popups/LeaveConfirm/Content"), "500K"},
      {"the leave popup's buttons", {"Leave", "Resume"}, Showing("Canvas/Popups/LeaveConfirm/LeaveButton/Label")},
      {"the settings popup's title", {"Settings"}, Showing("Canvas/Popups/SettingGame/Title")},
      {"the settings popup's buttons", {"Sound", "Resume", "Quit", "Help"}, Showing("Canvas/Popups/SettingGame/Quit/Label")},
      {"the practice popup's title", {"Practice"}, Showing("Canvas/Popups/PracticeMode/Title")},
      {"the practice popup's hint", {"Two players, one device"}, Showing("Canvas/Popups/PracticeMode/Hint")},
      {"the practice popup's buttons",
       {"Carrom", "Freestyle", "Disc Pool"},
       Showing("Canvas/Popups/PracticeMode/Carrom/Label")},
      {"the practice result's title", {"Game Over"}, Showing("Canvas/Popups/PracticeClear/Title")},
      {"the practice result", {"Player {0} wins this game!"}, Showing("Canvas/Popups/PracticeClear/Content"), "2"},
      {"the practice result's buttons", {"Quit", "Play Again"}, Showing("Canvas/Popups/PracticeClear/Menu/Label")},
  });

  // The same scene is opened again because the Freestyle notice has its own wording, with a target
  // score in it.
  Open(GameScene::kSceneName, Mode::Freestyle);
  Notify& freestyleNotice = *Component<GamePanel>("Canvas/GamePanel").notify;
  Check({{"the Freestyle opening notice",
          {"You Start!Score at least {0} first to win!", "Opponent starts!Score at least {0} first to win!"},
          [&](const std::string& key, const std::string& text) {
            // The two keys differ in their first word, "You" or "Opponent", which is enough to
            // choose the side that starts. The value 160 fills the score in both.
            freestyleNotice.Openning(key.starts_with("You"));
            freestyleNotice.content->SetText(text);
            return freestyleNotice.content;
          },
          "160"}});

  Open(Match::kSceneName, Mode::Carrom);
  Check({
      {"the matching line", {"Matching"}, Showing("Canvas/Matching")},
      {"the fees' caption", {"Entry Fee"}, Showing("Canvas/EntryFeeCaption")},
      {"the pot's caption", {"Prize"}, Showing("Canvas/Pot/Caption")},
      {"the cancel button", {"Cancel"}, Showing("Canvas/Cancel/Label")},
  });

  // The title depends on the mode, so the scene is opened once for each of the two. The Disc Pool
  // title is measured in the Carrom scene, in the same label.
  for (Mode mode : {Mode::Carrom, Mode::Freestyle}) {
    Open(PracticeScene::kSceneName, mode);
    Check({
        {"the practice table's title",
         mode == Mode::Freestyle ? std::vector<std::string>{"Freestyle Practice"}
                                 : std::vector<std::string>{"Carrom Practice", "DiscPool Practice"},
         Showing("Canvas/Title")},
        {"a side's name", {"Player {0}"}, Showing("Canvas/PlayerInfo/Name"), "2"},
    });
  }

  // The tutorial: its plate, the goal over the board and its two popups.
  Open(Guide::kSceneName, Mode::Carrom);
  // The earlier popups went with their scene, so the tutorial needs a node of its own for them.
  engine::Node& guidePopups = tree().Find("Canvas")->AddChild("Popups");
  GuideStartPopup::Build(guidePopups);
  GuideOverPopup::Build(guidePopups);
  Check({
      {"the tutorial's plate", {"Learn the shot in two steps", "MoveGuide", "AimGuide"},
       Showing("Canvas/TipPlate/TopTip")},
      {"the tutorial's goal", {"Pocket the black puck in the glowing pocket"}, Showing("Canvas/MidTip")},
      {"the tutorial's popup titles", {"Welcome to Carrom!", "Great shot!"}, Showing("Canvas/Popups/GuideStart/Title")},
      {"the tutorial's popup lines", {"Let's play your first shot together.", "You are ready for your first match."},
       Showing("Canvas/Popups/GuideOver/Content")},
      {"the tutorial's buttons", {"Let's go", "Play now"}, Showing("Canvas/Popups/GuideStart/Continue/Label")},
  });

  // The home scene, the stake list and the home popups.
  Open(Home::kSceneName, Mode::Carrom);
  // This node is used up to the profile checks further down, so no other scene may be opened
  // before those are done.
  engine::Node& homePopups = tree().Find("Canvas")->AddChild("Popups");
  ExitPopup::Build(homePopups);
  HelpPopup::Build(homePopups);
  SettingHomePopup::Build(homePopups);
  RatePopup::Build(homePopups);
  CoinNotEnough::Build(homePopups);
  StoreChestPopup::Build(homePopups);
  // The reward card is built straight under the canvas, once at full size and once at 0.42,
  // because a text that fits the large card may fail in the small one. Both are checked with the
  // store's places below.
  RewardCard::Build(*tree().Find("Canvas"), "BigCard", 1.0f);
  RewardCard::Build(*tree().Find("Canvas"), "SmallCard", 0.42f);
  ChestPopup::Build(homePopups);
  SlotPopup::Build(homePopups);
  GemNotEnoughPopup::Build(homePopups);
  FreeCoinPopup::Build(homePopups);
  DailyFreePackPopup::Build(homePopups);
  ChestOpenPopup::Build(homePopups);
  EquipPopup::Build(homePopups);
  PropertyExplain::Build(homePopups);
  UpgradePopup::Build(homePopups);
  // One card of the stake list stands for all of them; its front and back are both reached from
  // this prefix.
  const std::string card = "Canvas/PledgePanel/View/Content/Card11/";
  // A card line is the label's text, ":" and the largest figure it shows.
  auto cardLine = [this](const std::string& path, const std::string& figure) {
    // Path and figure are captured by value, as the function is kept in a Place after cardLine has
    // returned. With "Prize" and "2M" the label is measured showing "Prize:2M".
    return [this, path, figure](const std::string&, const std::string& text) {
      engine::Text* label = Label(path);
      if (label != nullptr) label->SetText(text + ":" + figure);
      return label;
    };
  };
  // The same key may appear in several places, and should, since each label has its own box.
  // "Carrom", for example, is measured on the home button, in the stake list's title and as a help
  // section's title. A text that fits one of them says nothing about the others.
  Check({
      {"the home heading", {"Choose a game"}, Showing("Canvas/Pages/HomePage/Heading")},
      {"the free-coin button", {"Free Coins"}, Showing("Canvas/Pages/HomePage/FreeCoin/Label")},
      {"a rule-set button's title", {"Carrom", "Freestyle", "Disc Pool"}, Showing("Canvas/Pages/HomePage/DiscPool/Title")},
      {"a rule-set button's line",
       {"CarromTagline", "FreestyleTagline", "DiscPoolTagline"},
       Showing("Canvas/Pages/HomePage/Freestyle/Tagline")},
      {"a test tool",
       {"TestAddChest", "TestAddCoin", "TestAddGem", "TestAddLevel", "TestUnlockAll"},
       Showing("Canvas/Pages/HomePage/TestTools/AddGem/Label")},
      {"a chest tile's time",
       {"TimeHM", "TimeMS", "TimeS"},
       [this](const std::string&, const std::string& text) {
         // Place::arg carries a single value, while a time can need two, so the figures are handed
         // over here.
         engine::Text* label = Label("Canvas/Pages/HomePage/Chests/Slot0/Chest/Time");
         if (label != nullptr) label->SetText(hud_text::Format(text, {"12", "59"}));
         return label;
       }},
      {"a chest tile's unlock hint", {"Start Unlock"}, Showing("Canvas/Pages/HomePage/Chests/Slot0/Chest/Hint")},
      {"a chest tile's open-now label", {"Open"}, Showing("Canvas/Pages/HomePage/Chests/Slot0/Chest/OpenNow")},
      {"a chest popup's title",
       {"Wooden Chest", "Profession Chest", "Grandmaster Chest", "Legendary Chest"},
       Showing("Canvas/Popups/Chest/Panel/Title")},
      {"a chest popup's cards",
       {"ChestCard"},
       [this](const std::string&, const std::string& text) {
         // The place's arg has already filled the first figure with 114 when this runs. The second
         // is put in here by hand.
         engine::Text* label = Label("Canvas/Popups/Chest/Panel/Cards/Text");
         std::string line = text;
         // The search covers texts without a second figure, which are left as they are. The 3 is
         // the length of "{1}", so exactly the placeholder is replaced by 122.
         if (const auto at = line.find("{1}"); at != std::string::npos) line.replace(at, 3, "122");
         if (label != nullptr) label->SetText(line);
         return label;
       },
       "114"},
      {"a chest popup's unlock button", {"Start Unlock"}, Showing("Canvas/Popups/Chest/Panel/Unlock/Label")},
      {"a chest popup's parallel button", {"Start Unlock"}, Showing("Canvas/Popups/Chest/Panel/Parallel/Label")},
      {"a chest popup's skip button",
       {"Open Now", "Skip"},
       [this](const std::string& key, const std::string& text) {
         engine::Text* label = Label("Canvas/Popups/Chest/Panel/Skip/Label");
         // Only "Skip" is followed by a time on this button, so it is measured as the word plus "
         // 1.5h". "Open Now" stands alone.
         if (label != nullptr) label->SetText(key == "Skip" ? text + " 1.5h" : text);
         return label;
       }},
      {"a chest popup's open button", {"Open"}, Showing("Canvas/Popups/Chest/Panel/Open/Label")},
      {"the slot popup's title", {"New Slot"}, Showing("Canvas/Popups/Slot/Panel/Title")},
      {"the slot popup's text",
       {"Unlock Pay"},
       Showing("Canvas/Popups/Slot/Panel/Content"),
       "800 gems"},
      {"the slot popup's gems", {"gems"}, Showing("Canvas/Popups/Slot/Panel/Content")},
      {"the gem shortage's title", {"Not enough gems"}, Showing("Canvas/Popups/GemNotEnough/Title")},
      {"the gem shortage's hint",
       {"Free gems wait in the store's daily pack and in the free-coin videos."},
       Showing("Canvas/Popups/GemNotEnough/Hint")},
      {"the gem shortage's buttons", {"OK", "Store"}, Showing("Canvas/Popups/GemNotEnough/Store/Label")},
      {"a page's title", {"Equipment", "Store"}, Showing("Canvas/Pages/EquipPage/TitlePlate/Title")},
      {"an equipment tab", {"Strikers", "Pucks", "Boards", "Powers", "Trails"},
       Showing("Canvas/Pages/EquipPage/Tabs/Strikers/Label")},
      {"the strikers' tip", {"StrikersTip"}, Showing("Canvas/Pages/EquipPage/Flag/Tip")},
      {"the trails' title", {"No trails yet"}, Showing("Canvas/Pages/EquipPage/TrailPanel/Title")},
      {"the trails' text", {"TrailsEmpty"}, Showing("Canvas/Pages/EquipPage/TrailPanel/Body")},
      {"an equipment tile's quality", {"Standard", "Rare", "Epic", "Legend"},
       Showing("Canvas/Pages/EquipPage/PucksPanel/Content/Item0/Quality")},
      {"an equipment tile's state", {"Owned", "In use"}, Showing("Canvas/Pages/EquipPage/PucksPanel/Content/Item0/State")},
      {"an equipment tile's unlock", {"Unlock"}, Showing("Canvas/Pages/EquipPage/PucksPanel/Content/Item0/Unlock/Label")},
      {"a striker tile's level", {"Level {0}"}, Showing("Canvas/Pages/EquipPage/StrikersPanel/Content/Item0/Level"),
       "26"},
      {"a striker tile's hint", {"Find it in chests"}, Showing("Canvas/Pages/EquipPage/StrikersPanel/Content/Item1/Hint")},
      {"a striker tile's unlock", {"Unlock"},
       Showing("Canvas/Pages/EquipPage/StrikersPanel/Content/Item1/Unlock/Label")},
      {"the details' title", {"Strikers", "Pucks", "Boards", "Powers"}, Showing("Canvas/Popups/Equip/Title")},
      {"the details' quality", {"Standard", "Rare", "Epic", "Legend"}, Showing("Canvas/Popups/Equip/Quality")},
      {"the details' property", {"Force", "Aim", "Time"}, Showing("Canvas/Popups/Equip/Stage/Properties/Force/Name")},
      {"the details' chests", {"Get its cards from a chest"}, Showing("Canvas/Popups/Equip/ChestsTip")},
      {"the details' close button", {"Close"}, Showing("Canvas/Popups/Equip/Close/Label")},
      {"the property help's title", {"Striker properties"}, Showing("Canvas/Popups/PropertyExplain/Title")},
      {"the property help's name", {"Force", "Aim", "Time"},
       [this](const std::string&, const std::string& text) {
         // The colon and the space belong to what the label shows, so they are measured with the
         // name.
         engine::Text* label = Label("Canvas/Popups/PropertyExplain/Force/Label");
         if (label != nullptr) label->SetText(text + ": ");
         return label;
       }},
      {"the property help's text", {"ForceHelp", "AimHelp", "TimeHelp"},
       Showing("Canvas/Popups/PropertyExplain/Time/Text")},
      {"the property help's button", {"OK"}, Showing("Canvas/Popups/PropertyExplain/Ok/Label")},
      {"the upgrade's title", {"Upgrade"}, Showing("Canvas/Popups/Upgrade/Title")},
      {"the upgrade's quality", {"Standard", "Rare", "Epic", "Legend"}, Showing("Canvas/Popups/Upgrade/Quality")},
      {"the upgrade's property", {"Force", "Aim", "Time"}, Showing("Canvas/Popups/Upgrade/Properties/Force/Name")},
      {"the upgrade's button", {"Upgrade"}, Showing("Canvas/Popups/Upgrade/UpgradeButton/Label")},
      {"the upgrade's back button", {"Back"}, Showing("Canvas/Popups/Upgrade/Back/Label")},
      {"a tab's title", {"Equipment", "Home", "Store"}, Showing("Canvas/TabBar/Tab0/Title")},
      {"the stake list's title", {"Carrom", "Freestyle", "Disc Pool"}, Showing("Canvas/PledgePanel/Top/Header/Title")},
      {"the stake list's full slots", {"StakeSlotsFull"}, Showing("Canvas/PledgePanel/SlotsFull/Text")},
      {"a card's prize", {"Prize", "PrizeLine"}, cardLine(card + "Front/Prize", "2M")},
      {"a card's fee", {"Entry Fee", "FeeLine"}, cardLine(card + "Front/Fee", "500K")},
      {"a card's players", {"Players Online", "PlayersLine"}, cardLine(card + "Front/Players", "1600")},
      {"a card's rules",
       {"Rules: {0} Pieces"},
       [this, card](const std::string&, const std::string& text) {
         // The number of pieces has already been filled in with 9. The name of a rule set follows
         // it on the same line, so the whole line is measured and not the translated part alone.
         engine::Text* label = Label(card + "Front/Rule");
         if (label != nullptr) label->SetText(text + " Freestyle");
         return label;
       },
       "9"},
      {"a card's mark", {"Recommended"}, Showing(card + "Front/Recommended/Label")},
      {"a card's buttons", {"Play", "Back"}, Showing(card + "Front/Play/Label")},
      {"a card back's title", {"Rules"}, Showing(card + "Back/Title")},
      {"a card back's rules", {"HelpCarrom", "HelpFreestyle", "HelpDiscPool"}, Showing(card + "Back/Summary")},
      {"the exit popup's title", {"Leave the game?"}, Showing("Canvas/Popups/Exit/Title")},
      {"the exit popup's text", {"ExitBody", "ExitBodySaving", "ExitBodyNotSaved"}, Showing("Canvas/Popups/Exit/Body")},
      {"the exit popup's buttons", {"Stay", "Exit"}, Showing("Canvas/Popups/Exit/Stay/Label")},
      {"the help popup's title", {"How to Play"}, Showing("Canvas/Popups/Help/Title")},
      {"the help popup's controls", {"HelpControls"}, Showing("Canvas/Popups/Help/Controls")},
      {"a help section's title", {"Carrom", "Freestyle", "Disc Pool"}, Showing("Canvas/Popups/Help/DiscPool/Title")},
      {"a help section", {"HelpCarrom", "HelpFreestyle", "HelpDiscPool"}, Showing("Canvas/Popups/Help/Carrom/Body")},
      {"an OK button", {"OK"}, Showing("Canvas/Popups/Help/Ok/Label")},
      {"the shortage popup's title", {"Not enough coins"}, Showing("Canvas/Popups/CoinNotEnough/Title")},
      {"the shortage popup's fee", {"Entry fee: {0} coins"}, Showing("Canvas/Popups/CoinNotEnough/Need"), "250K"},
      {"the shortage popup's hint", {"Watch a video for 500 free coins."}, Showing("Canvas/Popups/CoinNotEnough/Hint")},
      {"the shortage popup's video", {"+{0}"}, Showing("Canvas/Popups/CoinNotEnough/Watch/Label"), "500"},
      {"the shortage popup's buttons", {"Free Coins", "OK"}, Showing("Canvas/Popups/CoinNotEnough/FreeCoins/Label")},
      {"the free-coin popup's title", {"Free Coins"}, Showing("Canvas/Popups/FreeCoin/Title")},
      {"the gift's line", {"A free gift every 5 hours"}, Showing("Canvas/Popups/FreeCoin/Slot0/Caption")},
      {"a video's line", {"Video {0} of {1}"}, Showing("Canvas/Popups/FreeCoin/Slot3/Caption"), "4"},
      {"the free-coin buttons", {"Collect", "Watch"}, Showing("Canvas/Popups/FreeCoin/Slot0/Button/Label")},
      {"the free-coin video button", {"Watch", "Collect"}, Showing("Canvas/Popups/FreeCoin/Slot2/Button/Label")},
      {"the free-coin close button", {"Close"}, Showing("Canvas/Popups/FreeCoin/Close/Label")},
      {"the daily pack's title", {"Daily Free Pack"}, Showing("Canvas/Popups/DailyFreePack/Title")},
      {"the daily pack's button", {"Collect"}, Showing("Canvas/Popups/DailyFreePack/Confirm/Label")},
      {"the rating popup's title", {"Enjoying Carrom?"}, Showing("Canvas/Popups/Rate/Title")},
      {"the rating popup's text", {"RateBody"}, Showing("Canvas/Popups/Rate/Body")},
      {"the rating popup's buttons", {"Not now", "Rate"}, Showing("Canvas/Popups/Rate/Later/Label")},
      {"the home settings' title", {"Settings"}, Showing("Canvas/Popups/SettingHome/Title")},
      {"a home setting with an icon", {"Sound", "Reminders"}, Showing("Canvas/Popups/SettingHome/Notification/Label")},
      {"the language heading", {"Language"}, Showing("Canvas/Popups/SettingHome/LanguageTitle")},
      {"a home setting",
       {"Support", "Privacy", "Tutorial", "Practice", "Close"},
       Showing("Canvas/Popups/SettingHome/Support/Label")},
      {"the test-mode switch", {"Test mode"}, Showing("Canvas/Popups/SettingHome/TestMode/Label")},
      {"the settings' line on what opened", {"SupportOpened", "PrivacyOpened"}, Showing("Canvas/Popups/SettingHome/Status")},
      {"the settings' line on the mail", {"SupportFailed"}, Showing("Canvas/Popups/SettingHome/Status"),
       AppSettings::Current().supportMail},
      {"the settings' line on the privacy page", {"PrivacyFailed"}, Showing("Canvas/Popups/SettingHome/Status"),
       AppSettings::Current().privacyPage},
      {"the upgrade's shortage", {"Price: {0} coins"}, Showing("Canvas/Popups/CoinNotEnough/Need"), "200"},
      {"the chest opening's tip", {"Tap the chest"}, Showing("Canvas/Popups/ChestOpen/Tip")},
      {"the chest summary's tip", {"Open one more chest"}, Showing("Canvas/Popups/ChestOpen/Inventory/Tip")},
      {"the chest summary's buttons", {"Back", "Next"}, Showing("Canvas/Popups/ChestOpen/Inventory/Next/Label")},
      {"the duplicate message",
       {"Repeat the assets! You will get:{0}", "Repeat the ball! You will get:{0}"},
       Showing("Canvas/Popups/ChestOpen/Surplus/Text"),
       "1500"},
  });

  // The store page, a chest's offer and the reward card, big and small.
  const std::string store = "Canvas/Pages/StorePage/";
  const std::string offer = "Canvas/Popups/StoreChest/";
  auto chestCards = [this, offer](const std::string&, const std::string& text) {
    // The line holds two figures, which one arg cannot carry, so they are passed together here.
    engine::Text* label = Label(offer + "Cards/Text");
    if (label != nullptr) label->SetText(hud_text::Format(text, {"114", "122"}));
    return label;
  };
  // Kept in a variable instead of going straight to Check, because the places of the reward card
  // are added to it below.
  std::vector<Place> places = {
      {"a store chest's name", {"Profession Chest", "Grandmaster Chest", "Legendary Chest"},
       Showing(store + "Chests/Silver/Name")},
      {"the store's headings", {"Chests", "Free Rewards"}, Showing(store + "FreeTitle")},
      {"the store's line on chests", {"StoreChestsTip"}, Showing(store + "ChestsTip")},
      {"a free reward's name", {"Daily Free Pack", "Free Coins"}, Showing(store + "FreeRewards/DailyFreePack/Label")},
      {"a free reward's line",
       {"Free every day", "Taken today", "Gift and videos"},
       Showing(store + "FreeRewards/FreeCoins/Line")},
      {"the chest offer's title", {"Profession Chest", "Grandmaster Chest", "Legendary Chest"},
       Showing(offer + "Title")},
      {"the chest offer's cards", {"ChestCard"}, chestCards},
      {"the chest offer's promise", {"x{0} Rare"}, Showing(offer + "Superior/Text"), "50"},
      {"the chest offer's close button", {"Close"}, Showing(offer + "Close/Label")},
  };
  // Both sizes of the card have the same nodes, so one list is written once and repeated with each
  // prefix. Inside the loop, card hides the stake list's prefix of the same name.
  for (const std::string card : {"Canvas/BigCard/", "Canvas/SmallCard/"}) {
    const std::vector<Place> parts = {
        {"a card's title", {"Coins", "Gems"}, Showing(card + "Info/Title")},
        {"a card's level", {"Owned", "Level {0}"}, Showing(card + "Info/Level"), "26"},
        {"a card's way to unlock", {"CardsToUnlock"}, Showing(card + "Info/Find"), "25"},
        {"a card's progress", {"Top level"}, Showing(card + "Info/Progress/Text")},
        {"a card's buttons", {"Unlock"}, Showing(card + "Info/Unlock/Label")},
        {"a card's upgrade", {"Upgrade"}, Showing(card + "Info/Upgrade/Label")},
        {"a card's video button", {"Watch"}, Showing(card + "Question/Watch/Label")},
    };
    // Showing has copied each path, so the places stay usable after the loop's prefix is gone.
    places.insert(places.end(), parts.begin(), parts.end());
  }
  // Quality and properties are measured on the big card alone, so they stay outside the loop.
  places.push_back({"a card's quality", {"Standard", "Rare", "Epic", "Legend"}, Showing("Canvas/BigCard/Info/Quality")});
  places.push_back({"a striker's property", {"Force", "Aim", "Time"}, Showing("Canvas/BigCard/Info/Properties/Force/Name")});
  Check(places);

  // The profile and its two small panels.
  ProfilePopup::Build(homePopups);
  // The profile and its unlock and rename panels all hang below this prefix.
  const std::string profile = "Canvas/Popups/Profile/";
  Check({
      {"a profile tab", {"Statistics", "Avatar", "Frame"}, Showing(profile + "Panel/Tab0/Label")},
      {"a figure's caption",
       {"Total winnings", "Matches played", "Matches won", "Win rate", "Win streak", "Best win streak"},
       Showing(profile + "Panel/Info/BestWinStreak/Caption")},
      {"an equipment quality", {"Standard", "Rare", "Epic", "Legend"}, Showing(profile + "Panel/Info/Striker/Quality")},
      {"a profile property", {"Force", "Aim", "Time"}, Showing(profile + "Panel/Info/Force/Name")},
      {"the profile's action", {"Use", "Unlock"}, Showing(profile + "Panel/Action/Label")},
      {"the unlock panel's title", {"Avatar", "Frame"}, Showing(profile + "BuyPanel/Title")},
      {"the unlock panel's button", {"Unlock"}, Showing(profile + "BuyPanel/Buy/Label")},
      {"the rename panel's title", {"Change name"}, Showing(profile + "RenamePanel/Title")},
      {"the rename panel's placeholder", {"Enter a name"}, Showing(profile + "RenamePanel/Input/Placeholder")},
      {"the rename panel's hint", {"The first change is free"}, Showing(profile + "RenamePanel/FreeHint")},
      {"the free rename", {"Rename for free"}, Showing(profile + "RenamePanel/Free/Label")},
  });

  // A text no screen claims yet must fit every label that shows messages.
  std::vector<std::string> unclaimed;
  // This has to follow every other Check, since claimed_ is complete only then. The keys come from
  // the first language, the same reference as at the start of the test. A key added without a
  // Place therefore still gets measured, only against stricter and more general labels.
  for (const auto& [key, text] : languages_.front().texts)
    if (!claimed_.count(key)) unclaimed.push_back(key);
  // The message labels belong to the match scene, which the home scene has replaced, so it is
  // opened again.
  Open(GameScene::kSceneName, Mode::Carrom);
  // The old pointer went with the earlier scene. Setting it anew is enough for foul, bubble and
  // tip, because they read the variable each time they run.
  panel = &Component<GamePanel>("Canvas/GamePanel");
  // Each unclaimed text has to fit all three labels, as nothing says which of them will show it.
  Check({{"the foul notice", unclaimed, foul}, {"the player's bubble", unclaimed, bubble}, {"the tip", unclaimed, tip}});
  // A low floor on the number of texts measured, so the test cannot pass merely because the lists
  // or the languages came out empty.
  EXPECT_GT(checked_, 100);
}

// A button's picture beside its label: the drawn text, in every language,
// keeps clear of the picture instead of touching it.
TEST_F(EveryTextFits, TheFreeCoinVideoButtonsTextKeepsClearOfItsVideoIcon) {
  // The smallest gap allowed between the icon's right edge and the first letter, in the same units
  // as the node sizes.
  constexpr float kClearance = 12.0f;
  Open(Home::kSceneName, Mode::Carrom);
  engine::Node& popups = tree().Find("Canvas")->AddChild("Popups");
  FreeCoinPopup::Build(popups);
  const std::string button = "Canvas/Popups/FreeCoin/Slot2/Button/";
  engine::Node& icon = *tree().Find(button + "Video");
  // The position is taken as the middle of the node, so half the width leads to its edge. An icon
  // at x 100 that is 40 wide ends at 120.
  const float iconRight = icon.WorldPosition().x + icon.Size().x / 2.0f;
  for (const Language& language : languages_) {
    auto found = language.texts.find("Watch");
    // A language without this text has no width to compare, so the test stops and names it.
    ASSERT_NE(found, language.texts.end()) << language.name;
    engine::Text& label = *Label(button + "Label");
    label.SetText(found->second);
    // The extent used next is that of the fitted text, so fitting has to be on for it to match
    // what is drawn.
    ASSERT_TRUE(label.Fit());
    // Measures from the drawn text and not from the label's box, which may reach under the icon
    // without harm. The text is taken as centred: at x 200 and 130 wide it begins at 135, which
    // leaves 15 after an icon ending at 120 and passes. At 140 wide it begins at 130, leaves 10
    // and fails.
    const float inkLeft = label.GetNode().WorldPosition().x - label.Fitted().extent.x / 2.0f;
    EXPECT_GE(inkLeft - iconRight, kClearance) << language.name << " \"" << found->second << "\"";
  }
}

}  // namespace
