/*
 * Drives the matching scene frame by frame, from its load to the table or back to Home, and checks
 * coins, experience and labels on the way. The fixture loads the scene with 3000 coins and notes
 * the experience beforehand, so each test measures what matching took against those two figures.
 * The fee is gone once the opponent is revealed; a cancel before that leaves coins, stake and
 * experience as they were. Other tests reload the scene with their own tier, frame rate or
 * language.
 */
#include "ui/match/MatchScene.h"

#include <gtest/gtest.h>

#include "../SceneFixture.h"
#include "ai/AI.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "ui/scene/SceneManager.h"

namespace {

using AILogic::AI;

class Matching : public SceneFixture {
 protected:
  void SetUp() override {
    SceneFixture::SetUp();
    GameData::SetCoin(3000);
    // Read before the scene loads, so that experience gained on entry shows up as a difference.
    exp_ = GameData::data().userData.exp;
    tree().LoadScene(Match::kSceneName);
    Step();
    Step();
  }
  // Null when the current scene has no Canvas or its Canvas carries no Match, so call it only
  // while matching is on screen.
  Match* match() {
    engine::Node* canvas = tree().Find("Canvas");
    return canvas == nullptr ? nullptr : canvas->GetComponent<Match>();
  }
  std::string TextAt(const char* path) { return tree().Find(path)->GetComponent<engine::Text>()->String(); }
  int exp_ = 0;
};

TEST_F(Matching, TheRollRevealsAnOpponentTakesTheFeeOnceAndShowsTheTable) {
  EXPECT_EQ(SceneManager::PendingScene(), "Game") << "the table builds in the background at once";
  EXPECT_EQ(TextAt("Canvas/Mode"), "Carrom");
  EXPECT_EQ(TextAt("Canvas/PlayerFee/Amount"), GameData::GetPledgeStr(500));
  EXPECT_EQ(TextAt("Canvas/Matching").rfind("Matching.", 0), 0u);
  // The back key does nothing here.
  tree().BackKey();
  Step();
  EXPECT_EQ(tree().CurrentSceneName(), "Match");

  ASSERT_TRUE(RunUntil([&] { return match()->Revealed(); }, 8.0));
  EXPECT_EQ(GameData::Coin(), 2500);
  // Both sides' fees: 500 + 500.
  EXPECT_EQ(GameData::StakeInPlay(), 1000);
  EXPECT_EQ(AI::avatar, "Sprites/Avatar/" + std::to_string(match()->RevealedAvatar()));
  EXPECT_GE(AI::level, 1);
  EXPECT_FLOAT_EQ(AI::leaveProb, 0.2f);
  EXPECT_FALSE(tree().Find("Canvas/Cancel")->ActiveSelf());
  // Read from disk as a restart would: fee and experience in one save.
  ReloadFromDisk();
  EXPECT_EQ(GameData::Coin(), 2500);
  EXPECT_EQ(GameData::data().userData.exp, exp_ + Match::kEntryExp);

  ASSERT_TRUE(RunUntil([&] { return tree().CurrentSceneName() == "Game"; }, 10.0));
  EXPECT_EQ(GameData::Coin(), 2500) << "the fee is taken once";
  EXPECT_EQ(SceneManager::last(), "Match");
}

// The counters run by the clock: whatever the frame rate, the fees have
// reached 0 and the prize the whole pot on the last frame before the table.
TEST_F(Matching, TheCountersEndOnTheWholePotAtAnyFrameRate) {
  struct Case {
    int tier;
    float fps;
  };
  for (const Case& c : {Case{0, 60}, Case{0, 30}, Case{1, 60}, Case{1, 24}, Case{1, 144}, Case{4, 50}}) {
    GameData::SetCoin(100000);
    GameData::SetPledge(c.tier);
    tree().LoadScene(Match::kSceneName);
    Step();
    std::string prize, fee;
    // The bound is 20 seconds of frames, 1200 at 60 a second, so a scene that never hands over
    // ends the loop and fails the assertion below.
    for (int frame = 0; frame < static_cast<int>(20 * c.fps) && tree().CurrentSceneName() == "Match"; ++frame) {
      // Read before stepping: the step that brings in the table takes these labels away, and the
      // strings must keep the last matching frame's values.
      prize = TextAt("Canvas/Pot/Amount");
      fee = TextAt("Canvas/PlayerFee/Amount");
      loop_.Step(1.0f / c.fps);
      tree().EndFrame();
    }
    ASSERT_EQ(tree().CurrentSceneName(), "Game") << c.fps;
    EXPECT_EQ(prize, GameData::GetPledgeStr(static_cast<float>(ShareClass::pledge)))
        << "a pot of " << ShareClass::pledge << " at " << c.fps << " frames a second";
    EXPECT_EQ(fee, "0") << c.fps;
  }
}

// The title is the rule set's name as Home shows it, in the language that is on.
TEST_F(Matching, TheTitleIsTheModesLocalisedName) {
  struct Case {
    Mode mode;
    int language;
    const char* title;
  };
  for (const Case& c : {Case{Mode::DiscPool, 0, "Disc Pool"}, Case{Mode::Freestyle, 0, "Freestyle"},
                        Case{Mode::Carrom, 19, "कैरम"}, Case{Mode::DiscPool, 19, "डिस्क पूल"}}) {
    app_services::SetLanguage(c.language);
    ShareClass::mode = c.mode;
    tree().LoadScene(Match::kSceneName);
    Step();
    Step();
    EXPECT_EQ(TextAt("Canvas/Mode"), c.title);
  }
  // The last case leaves language 19 on.
  app_services::SetLanguage(0);
}

TEST_F(Matching, CancellingWhileTheRingRunsTakesNothing) {
  // Short of the two seconds after which the button goes.
  RunFor(1.5);
  ASSERT_TRUE(tree().Find("Canvas/Cancel")->ActiveSelf());
  Click("Canvas/Cancel");
  Step();
  Step();
  EXPECT_TRUE(AtHome());
  EXPECT_EQ(GameData::Coin(), 3000);
  EXPECT_EQ(GameData::StakeInPlay(), 0);
  EXPECT_EQ(GameData::data().userData.exp, exp_);
  // Long enough for a table still loading to come up, were it not dropped.
  RunFor(6.0);
  EXPECT_NE(tree().CurrentSceneName(), "Game") << "the background table is dropped";
}

TEST_F(Matching, TheCancelButtonGoesAfterTwoSeconds) {
  RunFor(2.2);
  EXPECT_FALSE(tree().Find("Canvas/Cancel")->ActiveSelf());
  // The button goes before the fee is taken, which waits for the reveal.
  EXPECT_EQ(GameData::Coin(), 3000);
}

}  // namespace
