/*
 * Checks when the rating prompt is offered, what a rating sends and opens, and that switching test
 * mode is announced. The rule is tried first as a pure function over a table, then through Open,
 * which takes the counts from the player's data and remembers an offer in the preferences.
 */
#include "services/RatePrompt.h"

#include "ServicesFixture.h"
#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/prefs/Preferences.h"
#include "services/AppSettings.h"

namespace {

using RatePromptTest = ServicesTest;

TEST_F(RatePromptTest, OfferedOnceAfterThreeMatchesOrTwoWithAWin) {
  struct Case {
    bool hasRated;
    int played;
    int won;
    bool offered;
  } cases[] = {{false, 0, 0, false}, {false, 1, 1, false}, {false, 2, 0, false}, {false, 2, 1, true},
               {false, 2, 2, true},  {false, 3, 0, true},  {true, 3, 0, false},  {true, 2, 1, false}};
  for (const auto& c : cases)
    EXPECT_EQ(RatePrompt::ShouldOffer(c.hasRated, c.played, c.won), c.offered)
        << c.played << " played, " << c.won << " won, rated before: " << c.hasRated;

  // Two matches without a win are not enough. The refusal must leave the key unset, or the offer
  // due at the third match would never come.
  GameData::stats().played = 2;
  EXPECT_FALSE(RatePrompt::Open());
  EXPECT_FALSE(engine::Prefs().HasKey(RatePrompt::kHasRate));
  GameData::stats().played = 3;
  EXPECT_TRUE(RatePrompt::Open());
  EXPECT_EQ(engine::Prefs().GetInt(RatePrompt::kHasRate), 1);
  EXPECT_FALSE(RatePrompt::Open()) << "once only";
}

TEST_F(RatePromptTest, FiveStarsAlsoOpenTheStorePage) {
  RatePrompt::Rate(3);
  EXPECT_TRUE(opened_.empty());
  RatePrompt::Rate(5);
  EXPECT_EQ(opened_, std::vector<std::string>{AppSettings::Current().storePage});
  // 0 and 6 lie outside one to five stars and send no event, so the list below holds just the
  // ratings 3 and 5.
  RatePrompt::Rate(0);
  RatePrompt::Rate(6);
  ASSERT_EQ(events_.size(), 2u);
  EXPECT_EQ(events_[0].name, "RateStar");
  EXPECT_EQ(events_[0].params->at("star"), "3");
  EXPECT_EQ(events_[1].params->at("star"), "5");
}

TEST_F(RatePromptTest, TestModeSwitchTellsTheTable) {
  int changes = 0;
  EventManager::StartListening("TestModeChange", EventCallback<>(this, "count", [&] { ++changes; }));
  SetTestMode(true);
  EXPECT_TRUE(ShareClass::isTest);
  SetTestMode(false);
  EXPECT_FALSE(ShareClass::isTest);
  // One event for switching on and one for switching off.
  EXPECT_EQ(changes, 2);
}

}  // namespace
