// The reward video as a player meets it: asked for by a screen, the card
// over the scene, its countdown, its close button and the back key, and
// "RewardFinish" paid to the asking screen's ticket only.

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/ProcessReset.h"
#include "engine/base/Random.h"
#include "engine/node/Button.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Text.h"
#include "engine/scene/FrameLoop.h"
#include "engine/time/GameClock.h"
#include "game/GameLogic.h"
#include "game/hud/GameTip.h"
#include "services/ApplicationManager.h"
#include "services/ads/AdManager.h"
#include "ui/AppServices.h"
#include "ui/GameScene.h"
#include "ui/Scenes.h"
#include "ui/ads/RewardVideoCard.h"
#include "ui/popup/PopupManager.h"

namespace {

constexpr const char* kCard = "Canvas/RewardVideo";

class RewardVideoScene : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::ResetProcessState();
    engine::GameRandom().Seed(5);
    char pattern[] = "/tmp/carrom-ads-XXXXXX";
    folder_ = std::string(mkdtemp(pattern)) + "/";
    GameData::SetDataDirectory(folder_);
    RegisterScenes(tree());
    ApplicationManager::Instance();
    ShareClass::mode = Mode::Carrom;
    EventManager::StartListening("RewardFinish", onFinish_);
  }
  void TearDown() override {
    EventManager::StopListening("RewardFinish", onFinish_);
    tree().LoadScene("Splash");
    Frames(1);
    GameLogic::ClearLists();
    engine::ResetProcessState();
    std::filesystem::remove_all(folder_);
  }
  void StartAds(bool none = false) {
    AdManager::Configure(AdOptions{none, std::chrono::milliseconds(0)});
    RewardVideoCard::Install();
    AdManager::Instance().Init();
  }
  void Open(const std::string& scene) {
    tree().LoadScene(scene);
    Frames(3);
  }
  // Until a video is loaded (the service's thread answers within frames).
  bool VideoReady() {
    for (int i = 0; i < 600; ++i) {
      if (AdManager::Instance().IsRewardLoaded()) return true;
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  engine::SceneTree& tree() { return engine::SceneTree::Instance(); }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) {
      loop_.Step(1.0f / 60.0f);
      tree().EndFrame();
    }
  }
  void RunFor(double seconds) { Frames(static_cast<int>(std::lround(seconds * 60.0))); }
  template <class Done>
  bool RunUntil(Done done, double seconds) {
    // The service's thread answers in real time: give it some between frames.
    for (long frames = std::lround(seconds * 60.0); frames > 0 && !done(); --frames) {
      Frames(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return done();
  }
  engine::Node* Card() { return tree().Find(kCard); }
  std::string CardText() {
    return Card()->Find("Countdown/Text")->GetComponent<engine::Text>()->String();
  }
  void Click(const std::string& path) {
    engine::Node* node = tree().Find(path);
    ASSERT_NE(node, nullptr) << path;
    const engine::Vector2 at = node->CanvasPosition();
    tree().PointerMove(at);
    tree().PointerDown(at);
    Frames(1);
    tree().PointerUp(at);
    Frames(1);
  }
  // Asks for a video and waits for its card.
  int Watch(RewardType purpose) {
    const int ticket = app_services::AskRewardVideo(purpose);
    EXPECT_GT(ticket, 0);
    EXPECT_TRUE(RunUntil([&] { return Card() != nullptr; }, 1.0));
    return ticket;
  }

  // What a screen does: on "RewardFinish", take the reward if it is its own.
  struct Screen {
    RewardType purpose = RewardType::ChestSkipTime;
    int ticket = 0;
    int paid = 0;
  };
  std::vector<Screen> screens_;
  int finishes_ = 0;
  bool finishOffGameThread_ = false;
  const std::thread::id gameThread_ = std::this_thread::get_id();
  EventCallback<> onFinish_{this, "finish", [this] {
                              ++finishes_;
                              if (std::this_thread::get_id() != gameThread_) finishOffGameThread_ = true;
                              for (Screen& s : screens_)
                                if (app_services::IsMyReward(s.purpose, s.ticket)) ++s.paid;
                            }};

  std::string folder_;
  engine::FrameLoop loop_{engine::SceneTree::Instance(), engine::GameTime()};
};

TEST_F(RewardVideoScene, TheCardCountsDownOverHomeAndPaysItsScreenOnce) {
  Open("Home");
  StartAds();
  ASSERT_TRUE(VideoReady());
  const int played = GameData::stats().rewardADCount;
  screens_.push_back({RewardType::ChestSkipTime, Watch(RewardType::ChestSkipTime), 0});
  screens_.push_back({RewardType::ChestParallel, screens_[0].ticket, 0});  // same ticket, other purpose

  engine::Node* card = Card();
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Parent(), tree().Find("Canvas"));
  EXPECT_GT(card->SortingOrder().value_or(0), PopupManager::kFlySortingOrder);
  EXPECT_EQ(CardText(), "Reward in 5");
  // Touches land on the card, not on the home screen beneath.
  engine::Node* hit = tree().HitTest({540, 300});
  ASSERT_NE(hit, nullptr);
  EXPECT_TRUE(hit == card || hit->Parent() == card || hit->Parent()->Parent() == card) << hit->Name();

  RunFor(2.0);
  EXPECT_EQ(CardText(), "Reward in 3");
  RunFor(2.9);
  EXPECT_EQ(finishes_, 0);
  RunFor(0.2);
  ASSERT_NE(Card(), nullptr);
  EXPECT_EQ(CardText(), "Reward earned");
  // The reward comes while the card lingers a second; then it goes by itself.
  ASSERT_TRUE(RunUntil([&] { return finishes_ > 0; }, 0.9));
  EXPECT_EQ(screens_[0].paid, 1);
  EXPECT_EQ(screens_[1].paid, 0);
  EXPECT_FALSE(finishOffGameThread_);
  EXPECT_EQ(GameData::stats().rewardADCount, played + 1);
  RunFor(1.1);
  EXPECT_EQ(Card(), nullptr);
  RunFor(1.0);
  EXPECT_EQ(finishes_, 1);
  EXPECT_EQ(screens_[0].paid, 1);
}

TEST_F(RewardVideoScene, ClosingEarlyEarnsNothing) {
  Open("Home");
  StartAds();
  for (const bool byBackKey : {false, true}) {
    ASSERT_TRUE(VideoReady());
    screens_ = {{RewardType::FreeCoin, Watch(RewardType::FreeCoin), 0}};
    RunFor(2.0);
    if (byBackKey) {
      tree().BackKey();
      Frames(1);
    } else {
      Click(std::string(kCard) + "/Close");
    }
    Frames(1);
    EXPECT_EQ(Card(), nullptr) << byBackKey;
    // The back key was the card's: no popup opened behind it.
    EXPECT_EQ(PopupManager::Instance()->CurrentPopup(), nullptr);
    RunFor(6.0);
    EXPECT_EQ(finishes_, 0);
    EXPECT_EQ(screens_[0].paid, 0);
  }
}

TEST_F(RewardVideoScene, CloseAfterTheCountdownPaysAndClosesAtOnce) {
  Open("Home");
  StartAds();
  ASSERT_TRUE(VideoReady());
  screens_ = {{RewardType::CoinNotEnough, Watch(RewardType::CoinNotEnough), 0}};
  RunFor(5.1);
  Click(std::string(kCard) + "/Close");
  Frames(1);
  EXPECT_EQ(Card(), nullptr);
  ASSERT_TRUE(RunUntil([&] { return finishes_ > 0; }, 2.0));
  EXPECT_EQ(screens_[0].paid, 1);
}

TEST_F(RewardVideoScene, AStaleTicketOrAChangedPurposePaysNothing) {
  Open("Home");
  StartAds();
  // A first video paid; its ticket stays with a screen that asks again.
  ASSERT_TRUE(VideoReady());
  const int first = Watch(RewardType::ChestSkipTime);
  screens_ = {{RewardType::ChestSkipTime, first, 0}};
  ASSERT_TRUE(RunUntil([&] { return finishes_ == 1; }, 7.0));
  EXPECT_EQ(screens_[0].paid, 1);
  ASSERT_TRUE(RunUntil([&] { return Card() == nullptr; }, 2.0));

  // The second video: the old ticket is stale.
  ASSERT_TRUE(VideoReady());
  const int second = Watch(RewardType::ChestSkipTime);
  EXPECT_NE(second, first);
  screens_ = {{RewardType::ChestSkipTime, first, 0}, {RewardType::ChestSkipTime, second, 0}};
  // While it plays, another screen asks for its own purpose: no video for
  // it ("No ads available"), and the running one no longer pays anybody.
  EXPECT_EQ(app_services::AskRewardVideo(RewardType::ChestParallel), 0);
  screens_.push_back({RewardType::ChestParallel, 0, 0});
  ASSERT_TRUE(RunUntil([&] { return finishes_ == 2; }, 7.0));
  for (const Screen& s : screens_) EXPECT_EQ(s.paid, 0);
}

TEST_F(RewardVideoScene, WithAdsNoneEveryAskSaysNoAdsAvailable) {
  Open("Home");
  StartAds(/*none=*/true);
  RunFor(1.0);
  EXPECT_FALSE(AdManager::Instance().IsRewardLoaded());
  EXPECT_EQ(app_services::AskRewardVideo(RewardType::ChestSkipTime), 0);
  Frames(1);
  engine::Node* tip = tree().Find("Canvas/GameTip");
  ASSERT_NE(tip, nullptr);
  EXPECT_TRUE(tip->ActiveInHierarchy());
  EXPECT_EQ(tip->Find("Text")->GetComponent<engine::Text>()->String(), "No ads available");
  RunFor(6.0);
  EXPECT_EQ(Card(), nullptr);
  EXPECT_EQ(finishes_, 0);
}

class RewardVideoOnTables : public RewardVideoScene, public ::testing::WithParamInterface<const char*> {};

TEST_P(RewardVideoOnTables, TheCardShowsAndPaysOverTheTable) {
  Open(GetParam());
  StartAds();
  ASSERT_TRUE(VideoReady());
  screens_ = {{RewardType::CoinNotEnough, Watch(RewardType::CoinNotEnough), 0}};
  EXPECT_EQ(Card()->Parent(), tree().Find("Canvas"));
  ASSERT_TRUE(RunUntil([&] { return finishes_ > 0; }, 7.0));
  EXPECT_EQ(screens_[0].paid, 1);
}

TEST_P(RewardVideoOnTables, WithAdsNoneTheTablesOwnTipSaysSo) {
  Open(GetParam());
  StartAds(/*none=*/true);
  RunFor(0.5);
  EXPECT_EQ(app_services::AskRewardVideo(RewardType::CoinNotEnough), 0);
  Frames(1);
  const auto tips = tree().FindComponents<GameTip>(true);
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_TRUE(tips[0]->GetNode().ActiveInHierarchy());
  EXPECT_EQ(tips[0]->text->String(), "No ads available");
}

INSTANTIATE_TEST_SUITE_P(Scenes, RewardVideoOnTables, ::testing::Values("Practice", "Game"));

}  // namespace
