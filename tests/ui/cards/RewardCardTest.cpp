// The reward card on the home scene: what it shows for each kind of reward,
// the card progress that ends in Unlock or Upgrade, and what those buttons
// do to the player's data on disk.

#include "ui/chestopen/RewardCard.h"

#include <functional>
#include <string>

#include "CardFixture.h"
#include "engine/node/Image.h"
#include "engine/node/Text.h"

namespace {

class RewardCardTest : public CardFixture {
 protected:
  // The card hangs under the canvas as "Card", the path the other helpers look up, so a test
  // destroys one card before it builds the next.
  RewardCard& NewCard(const ChestReward& reward, float scale = 1.0f) {
    RewardCard& card = RewardCard::Build(Canvas(), "Card", scale);
    card.Fill(reward);
    card.ShowInfo();
    return card;
  }
  std::string TextAt(const std::string& part) {
    engine::Node* node = tree().Find("Canvas/Card/Info/" + part);
    EXPECT_NE(node, nullptr) << part;
    return node == nullptr ? "" : node->GetComponent<engine::Text>()->String();
  }
  bool PartShown(const std::string& part) { return Shown("Canvas/Card/Info/" + part); }
  DynamicConfig::Striker& Striker(int index) { return GameData::equipData().strikers[static_cast<std::size_t>(index)]; }
  static ChestReward Item(int kind, int index, int count) {
    return ChestReward{GameData::GetQuality(kind, index), kind, index, count};
  }
  // Striker 0 (Pewter Breeze, Standard) is owned at level 1 from the start.
  static constexpr int kOwned = 0;
  static constexpr int kLocked = 7;   // Copper Comet, Rare: 15 cards to unlock, 16 to level 2
  static constexpr int kLegend = 5;   // Sunforged Tempest
};

TEST_F(RewardCardTest, EachKindOfRewardShowsItsOwnParts) {
  // An empty count, corner, find or progress means that part must be hidden; an empty level is
  // simply not checked.
  struct Case {
    const char* what;
    ChestReward reward;
    std::function<void()> setUp;
    std::string title, count, corner, level, find, progress;
    bool lock, properties;
  };
  // Forty cards would be plenty at level 1, where 14 are needed, so a missing Upgrade here comes
  // from the level and not from too few cards.
  auto atTop = [this] {
    DynamicConfig::Striker& top = Striker(kOwned);
    top.level = top.maxLv;
    top.force = 7;
    top.aim = 7;
    top.time = 6;
    top.count = 40;
  };
  // The cases share one player, so changes carry over: the case at the top level comes after the
  // one that needs the striker at level 1.
  const Case cases[] = {
      {"coins", {Quality::Standard, ItemKind::Coin, 0, 6400}, nullptr, "Coins", "x6400", "", "", "", "", false, false},
      {"gems", {Quality::Standard, ItemKind::Gem, 0, 13}, nullptr, "Gems", "x13", "", "", "", "", false, false},
      {"an owned striker", Item(ItemKind::Striker, kOwned, 3), [this] { Striker(kOwned).count = 5; },
       "Pewter Breeze", "", "x3", "Level 1", "", "5/14", false, true},
      {"a striker not owned", Item(ItemKind::Striker, kLocked, 4), nullptr, "Copper Comet", "", "x4", "",
       "Unlocks with 15 cards", "0/15", true, false},
      {"a striker at its top", Item(ItemKind::Striker, kOwned, 2), atTop, "Pewter Breeze", "", "x2", "", "",
       "Top level", false, true},
      {"an owned board", Item(ItemKind::Board, 0, 6), nullptr, "Teak Pavilion", "", "x6", "Owned", "", "0/25", false,
       false},
      {"a locked puck set", Item(ItemKind::Puck, 3, 6), [] { GameData::equipData().pucks[3].count = 11; },
       "Onyx Mosaic", "", "x6", "", "Unlocks with 25 cards", "11/25", true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The count is set before the card is filled, because the card takes its progress from the
    // player's data: 5 owned cards of the 14 needed read as "5/14", while the 3 of the reward show
    // only in the corner.
    if (c.setUp) c.setUp();
    NewCard(c.reward);
    EXPECT_EQ(TextAt("Title"), c.title);
    EXPECT_EQ(PartShown("Count"), !c.count.empty());
    if (!c.count.empty()) {
      EXPECT_EQ(TextAt("Count"), c.count);
    }
    EXPECT_EQ(PartShown("CornerCount"), !c.corner.empty());
    if (!c.corner.empty()) {
      EXPECT_EQ(TextAt("CornerCount/Text"), c.corner);
    }
    if (!c.level.empty()) {
      EXPECT_EQ(TextAt("Level"), c.level);
    }
    EXPECT_EQ(PartShown("Find"), !c.find.empty());
    if (!c.find.empty()) {
      EXPECT_EQ(TextAt("Find"), c.find);
    }
    EXPECT_EQ(PartShown("Progress"), !c.progress.empty());
    if (!c.progress.empty()) {
      EXPECT_EQ(TextAt("Progress/Text"), c.progress);
    }
    EXPECT_EQ(PartShown("IconHolder/Lock"), c.lock);
    EXPECT_EQ(PartShown("IconHolder/Mask"), c.lock);
    EXPECT_EQ(PartShown("Properties"), c.properties);
    // No case has enough cards for Unlock: the puck set has 11 of 25 and the locked striker 0 of
    // 15.
    EXPECT_FALSE(PartShown("Unlock"));
    EXPECT_FALSE(PartShown("Upgrade")) << "a striker at its top is never offered an upgrade";
    // Gone before the next case, which builds a card at the same path; the frame lets the removal
    // happen.
    tree().Find("Canvas/Card")->Destroy();
    Frames(1);
  }
}

TEST_F(RewardCardTest, TheQualityShowsOnTheFrameAndALegendStrikerGetsItsDisplay) {
  RewardCard& card = NewCard(Item(ItemKind::Striker, kLegend, 3));
  EXPECT_EQ(tree().Find("Canvas/Card/Front")->GetComponent<engine::Image>()->Path(), "Sprites/Card/FrontLegend");
  EXPECT_EQ(TextAt("Quality"), "Legend");
  // The display is a node named after the striker and takes the place of the plain icon.
  EXPECT_TRUE(PartShown("IconHolder/Sunforged Tempest")) << "the animated display";
  EXPECT_FALSE(PartShown("IconHolder/Icon"));
  // Filled again with another item, the display goes.
  card.Fill(Item(ItemKind::Halo, 2, 1));
  Frames(1);
  EXPECT_EQ(tree().Find("Canvas/Card/Info/IconHolder/Sunforged Tempest"), nullptr);
  EXPECT_EQ(tree().Find("Canvas/Card/Info/IconHolder/Icon")->GetComponent<engine::Image>()->Path(),
            "Sprites/Halo/halo_moonbeam");
  EXPECT_EQ(tree().Find("Canvas/Card/Front")->GetComponent<engine::Image>()->Path(), "Sprites/Card/FrontRare");
}

TEST_F(RewardCardTest, ALockedPuckSetReaching25CardsOffersUnlockWhichTakesNoCoins) {
  GameData::equipData().pucks[3].count = 20;
  RewardCard& card = NewCard(Item(ItemKind::Puck, 3, 5));
  const engine::Vector2 iconPlace = tree().Find("Canvas/Card/Info/IconHolder")->LocalPosition();
  GameData::equipData().pucks[3].count = 25;  // the opening hands the cards over meanwhile
  // The bar plays from 20 by 5 cards, although the data already holds 25, so the text starts at
  // the old count.
  card.AnimateProgress(20, 5, 0.3f);
  EXPECT_EQ(TextAt("Progress/Text"), "20/25");
  RunFor(0.9);
  EXPECT_EQ(TextAt("Progress/Text"), "25/25");
  EXPECT_FALSE(card.UnlockOffered()) << "the bar is still full on screen";
  // After 2.5 s in all, the full bar has given way to the button; at 0.9 s it was full but the
  // button was not yet offered.
  RunFor(1.6);
  EXPECT_TRUE(card.UnlockOffered());
  EXPECT_FALSE(card.UpgradeOffered());
  EXPECT_FALSE(PartShown("Progress"));
  EXPECT_NE(tree().Find("Canvas/Card/Info/IconHolder")->LocalPosition().y, iconPlace.y) << "glided to the centre";

  const int coins = GameData::Coin();
  // Cleared just before the click, so the one save counted below is the click's own.
  saves_.saves.clear();
  Click("Canvas/Card/Info/Unlock");
  EXPECT_TRUE(GameData::IsHaveEquip(ItemKind::Puck, 3));
  // Unlocking uses up its cards: 25 held less 25 needed leaves 0.
  EXPECT_EQ(GameData::GetEquipCount(ItemKind::Puck, 3), 0);
  EXPECT_EQ(GameData::Coin(), coins);
  ASSERT_EQ(saves_.saves.size(), 1u);
  EXPECT_TRUE(saves_.saves[0]["equipData"]["pucks"][3]["unlock"].get<bool>());
  // The data changes at once with the click, but the card shows it only after its flip, done
  // within 0.7 s.
  RunFor(0.7);
  EXPECT_FALSE(PartShown("IconHolder/Lock"));
  EXPECT_FALSE(PartShown("IconHolder/Mask"));
  EXPECT_FALSE(PartShown("Unlock"));
  EXPECT_EQ(TextAt("Level"), "Owned");
  EXPECT_FLOAT_EQ(tree().Find("Canvas/Card")->LocalScale().x, 1.0f) << "unfolded";
}

TEST_F(RewardCardTest, ProgressEndsInUpgradeForAnOwnedStrikerAndInNothingForAnOwnedBoard) {
  // Fourteen cards are just what level 2 needs, and the bar plays the last four of them, 10 to 14.
  Striker(kOwned).count = 14;
  RewardCard& striker = NewCard(Item(ItemKind::Striker, kOwned, 4));
  striker.AnimateProgress(10, 4, 0.3f);
  RunFor(2.8);
  EXPECT_TRUE(striker.UpgradeOffered());
  // Level 1 of a striker at basic points: the next point goes to aim (1 mod 3).
  EXPECT_EQ(striker.BlinkingProperty(), 1);
  EXPECT_TRUE(PartShown("Properties/Aim/Next"));
  tree().Find("Canvas/Card")->Destroy();
  Frames(1);

  // Thirty cards are more than the board's 25, yet it is owned already, so the bar ends without a
  // button.
  RewardCard& board = NewCard(Item(ItemKind::Board, 0, 30));
  board.AnimateProgress(0, 30, 0.3f);
  RunFor(2.8);
  EXPECT_FALSE(board.UnlockOffered());
  EXPECT_FALSE(board.UpgradeOffered());
  EXPECT_EQ(TextAt("Level"), "Owned");
}

TEST_F(RewardCardTest, AStrikerUnlockedWithCardsForLevelTwoIsOfferedItsUpgrade) {
  Striker(kLocked).count = 31;  // 15 to unlock, then 16 for level 2
  RewardCard& card = NewCard(Item(ItemKind::Striker, kLocked, 6));
  // No AnimateProgress is needed here: filling a card whose count of 31 is past 15 offers Unlock
  // at once.
  EXPECT_TRUE(card.UnlockOffered()) << "the cards reach it already";
  const int coins = GameData::Coin();
  Click("Canvas/Card/Info/Unlock");
  EXPECT_EQ(Striker(kLocked).level, 1);
  // Unlocking gives level 1 and takes 15 of the 31 cards, leaving the 16 that level 2 needs.
  EXPECT_EQ(Striker(kLocked).count, 16);
  EXPECT_EQ(GameData::Coin(), coins);
  RunFor(0.7);
  EXPECT_EQ(TextAt("Level"), "Level 1");
  EXPECT_TRUE(PartShown("Properties"));
  EXPECT_EQ(TextAt("Progress/Text"), "16/16");
  // The full bar of the new level is shown for a while first; Upgrade is there by 2.6 s after the
  // click.
  EXPECT_FALSE(card.UpgradeOffered());
  RunFor(1.9);
  EXPECT_TRUE(card.UpgradeOffered());
  EXPECT_FALSE(PartShown("Progress"));
}

TEST_F(RewardCardTest, ACardStoppedHalfWayThroughItsFlipIsUnfolded) {
  Striker(kLocked).count = 15;
  RewardCard& card = NewCard(Item(ItemKind::Striker, kLocked, 6));
  Click("Canvas/Card/Info/Unlock");
  // The flip folds the card by narrowing its x scale, and 0.2 s falls in the middle of it.
  RunFor(0.2);
  ASSERT_LT(tree().Find("Canvas/Card")->LocalScale().x, 1.0f);
  card.StopAnimations();
  EXPECT_FLOAT_EQ(tree().Find("Canvas/Card")->LocalScale().x, 1.0f);
}

TEST_F(RewardCardTest, UpgradeWith150CoinsShowsTheShortageAndChangesNothing) {
  Striker(kOwned).count = 14;
  // The price at level 1 is 200 coins, so 150 falls short while the 14 cards are enough; only the
  // coins can stop this upgrade.
  GameData::SetCoin(150);
  RewardCard& card = NewCard(Item(ItemKind::Striker, kOwned, 4));
  ASSERT_TRUE(card.UpgradeOffered());
  saves_.saves.clear();
  Click("Canvas/Card/Info/Upgrade");
  EXPECT_EQ(FrontPopup(), "CoinNotEnough");
  EXPECT_EQ(tree().Find("Canvas/PopupRoot/CoinNotEnough/Need")->GetComponent<engine::Text>()->String(),
            "Price: 200 coins");
  EXPECT_EQ(GameData::Coin(), 150);
  EXPECT_EQ(Striker(kOwned).level, 1);
  EXPECT_EQ(Striker(kOwned).count, 14);
  EXPECT_TRUE(saves_.saves.empty());
  EXPECT_TRUE(card.UpgradeOffered()) << "the card stays as it was";
}

TEST_F(RewardCardTest, UpgradeWith200CoinsSavesTheCoinsAndTheLevelTogether) {
  Striker(kOwned).count = 30;  // 14 for level 2, then 14 more for level 3
  // Exactly the price, so the coins end at 0, and the cards go from 30 to 16 as level 2 takes 14.
  GameData::SetCoin(200);
  RewardCard& card = NewCard(Item(ItemKind::Striker, kOwned, 4));
  saves_.saves.clear();
  Click("Canvas/Card/Info/Upgrade");
  ASSERT_EQ(saves_.saves.size(), 1u) << "one save holds both changes";
  const nlohmann::json& saved = saves_.saves[0];
  EXPECT_EQ(saved["userData"]["coin"].get<int>(), 0);
  EXPECT_EQ(saved["equipData"]["strikers"][0]["level"].get<int>(), 2);
  EXPECT_EQ(saved["equipData"]["strikers"][0]["count"].get<int>(), 16);
  EXPECT_EQ(saved["equipData"]["strikers"][0]["aim"].get<int>(), 2) << "level 1's upgrade raises aim";
  EXPECT_FALSE(card.UpgradeOffered()) << "a second tap during the animation does nothing";

  RunFor(1.7);
  // The left number can be larger than the right: 16 cards are left and level 3 takes 14.
  EXPECT_EQ(TextAt("Progress/Text"), "16/14") << "the bar ran from the old count to the new one";
  RunFor(1.3);
  EXPECT_EQ(TextAt("Level"), "Level 2");
  EXPECT_FLOAT_EQ(tree().Find("Canvas/Card/Info/Level")->LocalScale().x, 1.0f);
  // Its cards still reach level 3: Upgrade again, with the coin shortage this time.
  RunFor(1.8);
  EXPECT_TRUE(card.UpgradeOffered());
  Click("Canvas/Card/Info/Upgrade");
  EXPECT_EQ(FrontPopup(), "CoinNotEnough");
  EXPECT_EQ(Striker(kOwned).level, 2);
}

TEST_F(RewardCardTest, TheCoinsAndTheUpgradeAreRefusedTogether) {
  struct Case {
    const char* what;
    int coins, cards, index;
    bool done;
  };
  // Plenty of cards, so the case of the locked striker can fail only because it is not owned.
  Striker(kLocked).count = 40;
  // Each refusal is missing one thing: 13 cards is one short of 14, 199 coins one short of 200,
  // and index 99 names no striker.
  for (const Case& c : {Case{"enough of both", 500, 14, kOwned, true}, Case{"too few cards", 500, 13, kOwned, false},
                        Case{"too few coins", 199, 14, kOwned, false}, Case{"not owned", 500, 40, kLocked, false},
                        Case{"no such striker", 500, 14, 99, false}}) {
    SCOPED_TRACE(c.what);
    // Set again for each case, since the first one succeeds and leaves level 2 with no cards.
    Striker(kOwned).level = 1;
    Striker(kOwned).count = c.cards;
    GameData::SetCoin(c.coins);
    const int level = c.index == kOwned ? Striker(kOwned).level : 0;
    saves_.saves.clear();
    // Called without a card, so the data layer itself has to refuse; the price is passed in while
    // the card count comes from the player's data.
    EXPECT_EQ(GameData::UpgradeForCoins(c.index, 200), c.done);
    EXPECT_EQ(GameData::Coin(), c.done ? c.coins - 200 : c.coins);
    if (c.index == kOwned) {
      EXPECT_EQ(Striker(kOwned).level, c.done ? level + 1 : level);
    }
    EXPECT_EQ(saves_.saves.size(), c.done ? 1u : 0u);
  }
}

TEST_F(RewardCardTest, TheQuestionFaceAsksForTheVideo) {
  int asked = 0;
  RewardCard& card = NewCard(Item(ItemKind::Puck, 3, 2));
  card.onWatch = [&asked] { ++asked; };
  // The question face replaces the info face that NewCard has just shown.
  card.ShowQuestion();
  EXPECT_TRUE(card.ShowsQuestion());
  EXPECT_FALSE(Shown("Canvas/Card/Info"));
  EXPECT_TRUE(Shown("Canvas/Card/Question/Watch/Video"));
  Click("Canvas/Card/Question/Watch");
  EXPECT_EQ(asked, 1);
  card.ShowBack();
  EXPECT_TRUE(Shown("Canvas/Card/Back"));
  EXPECT_FALSE(card.ShowsQuestion());
}

}  // namespace
