// The store page's chests on the home scene: each chest's offer from its
// flag, and buying from the page and from the offer with enough and with
// too few gems.

#include <string>

#include "../cards/CardFixture.h"
#include "chests/ChestOpening.h"
#include "engine/node/Image.h"
#include "engine/node/Text.h"
#include "ui/home/HomeScene.h"
#include "ui/chestopen/ChestOpenPopup.h"
#include "ui/store/StoreChestPopup.h"

namespace {

// Each test starts on the store page of a freshly built home scene, with no popup open.
class StoreTest : public CardFixture {
 protected:
  void SetUp() override {
    CardFixture::SetUp();
    Click("Canvas/TabBar/Tab2");
    // Lets the change of page finish, so that the clicks that follow land on the store's own
    // buttons.
    RunFor(0.6);
  }
  // A missing node is reported with its path and read as an empty text, so the remaining checks of
  // the test still run.
  std::string TextAt(const std::string& path) {
    engine::Node* node = tree().Find(path);
    EXPECT_NE(node, nullptr) << path;
    return node == nullptr ? "" : node->GetComponent<engine::Text>()->String();
  }
  // Searches the whole stack, where FrontPopup names just the top one, so it also finds an offer
  // lying beneath a shortage.
  bool Open(PopupType kind) {
    for (Popup* popup : popups().Stack())
      if (popup->kind == kind) return true;
    return false;
  }
  static constexpr const char* kOffer = "Canvas/PopupRoot/StoreChest/";
};

TEST_F(StoreTest, EachChestsFlagOpensItsOffer) {
  // The expected contents of one offer. The price is checked twice, on the page's chest and on the
  // offer's Buy button, so the two cannot drift apart.
  struct Case {
    const char* chest;
    ChestType type;
    const char* title;
    const char* picture;
    const char* coins;
    const char* gems;
    const char* cards;
    const char* superior;
    const char* price;
  };
  const Case cases[] = {
      {"Tree", ChestType::Tree, "Profession Chest", "Sprites/Chest/Tree", "x6000-8000", "x12-15", "x30-36 Cards",
       "x8 Epic or Legend", "100"},
      {"Silver", ChestType::Silver, "Grandmaster Chest", "Sprites/Chest/Silver", "x12000-16000", "x28-35",
       "x56-68 Cards", "x20 Epic or Legend", "200"},
      {"Gold", ChestType::Gold, "Legendary Chest", "Sprites/Chest/Gold", "x38000-45000", "x76-90", "x114-122 Cards",
       "x50 Epic or Legend", "500"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.chest);
    EXPECT_EQ(TextAt(std::string("Canvas/Pages/StorePage/Chests/") + c.chest + "/Price/Text"), c.price);
    Click(std::string("Canvas/Pages/StorePage/Chests/") + c.chest + "/Flag");
    ASSERT_EQ(FrontPopup(), "StoreChest");
    // The cast relies on the assertion above, which has shown that the front popup is the chest
    // offer.
    auto& offer = *static_cast<StoreChestPopup*>(popups().CurrentPopup());
    EXPECT_EQ(offer.Type(), c.type);
    EXPECT_EQ(TextAt(std::string(kOffer) + "Title"), c.title);
    EXPECT_EQ(tree().Find(std::string(kOffer) + "Chest")->GetComponent<engine::Image>()->Path(), c.picture);
    EXPECT_EQ(TextAt(std::string(kOffer) + "Coins/Text"), c.coins);
    EXPECT_EQ(TextAt(std::string(kOffer) + "Gems/Text"), c.gems);
    EXPECT_EQ(TextAt(std::string(kOffer) + "Cards/Text"), c.cards);
    EXPECT_EQ(TextAt(std::string(kOffer) + "Superior/Text"), c.superior);
    EXPECT_EQ(TextAt(std::string(kOffer) + "Buy/Label"), c.price);
    // A chest the store does not sell leaves the offer as it is.
    offer.Init(ChestType::Free1);
    // Type and title are both read again, because a refused Init must leave the stored type and
    // the drawn offer in agreement.
    EXPECT_EQ(offer.Type(), c.type);
    EXPECT_EQ(TextAt(std::string(kOffer) + "Title"), c.title);
    // The offer has to be gone before the next round, whose flag lies on the page beneath it.
    tree().BackKey();
    RunFor(0.4);
    EXPECT_EQ(popups().OpenCount(), 0u) << "the back key closes the offer";
  }
}

TEST_F(StoreTest, AChestButtonBuysWithEnoughGemsAndOtherwiseShowsTheShortage) {
  // 150 gems lie between the two prices: too few for Silver at 200, enough for Tree at 100.
  GameData::SetGem(150);
  // Drops the saves made while setting up, so that any save found below comes from the refused
  // purchase.
  saves_.saves.clear();
  Click("Canvas/Pages/StorePage/Chests/Silver");
  EXPECT_EQ(FrontPopup(), "GemNotEnough");
  EXPECT_EQ(GameData::Gem(), 150);
  EXPECT_EQ(ChestOpening::Current(), nullptr);
  EXPECT_TRUE(saves_.saves.empty()) << "nothing is paid";
  popups().HideAll();
  RunFor(0.4);

  Click("Canvas/Pages/StorePage/Chests/Tree");
  EXPECT_EQ(FrontPopup(), "ChestOpen");
  EXPECT_EQ(ChestOpenPopup::type, ChestType::Tree);
  // 150 - 100 = 50: the price is gone as soon as the opening popup is up.
  EXPECT_EQ(GameData::Gem(), 50);
  ASSERT_NE(ChestOpening::Current(), nullptr);
  EXPECT_EQ(ChestOpening::Current()->type, ChestType::Tree);
}

TEST_F(StoreTest, TheOfferBuysAndHidesOrShowsTheShortageAboveItself) {
  // One gem short of Gold's 500, yet enough for Silver's 200 later on.
  GameData::SetGem(499);
  Click("Canvas/Pages/StorePage/Chests/Gold/Flag");
  RunFor(0.4);
  Click(std::string(kOffer) + "Buy");
  EXPECT_EQ(FrontPopup(), "GemNotEnough");
  EXPECT_TRUE(Open(PopupType::StoreChest)) << "the offer stays beneath";
  EXPECT_EQ(GameData::Gem(), 499);
  // The back key takes away the top popup alone, so the offer comes to the front again with its
  // Buy button still usable.
  tree().BackKey();
  RunFor(0.4);
  EXPECT_EQ(FrontPopup(), "StoreChest");

  // Raises the shortage a second time, so both popups have to be cleared before another flag can
  // be pressed.
  Click(std::string(kOffer) + "Buy");
  // Not enough for Gold; the Silver chest's offer buys.
  popups().HideAll();
  RunFor(0.4);
  Click("Canvas/Pages/StorePage/Chests/Silver/Flag");
  RunFor(0.4);
  Click(std::string(kOffer) + "Buy");
  EXPECT_EQ(FrontPopup(), "ChestOpen");
  EXPECT_FALSE(Open(PopupType::StoreChest)) << "the offer hides";
  EXPECT_EQ(ChestOpenPopup::type, ChestType::Silver);
  // 499 - 200 = 299, which also shows that the two refused attempts at Gold cost nothing.
  EXPECT_EQ(GameData::Gem(), 299);
}

TEST_F(StoreTest, AnUnfinishedOpeningIsShownBeforeAnotherChestIsSold) {
  // Enough gems for Tree on top of Gold, so a refusal cannot come from a shortage.
  GameData::SetGem(1000);
  ASSERT_TRUE(ChestOpening::BeginStore(ChestType::Gold));  // as if the game stopped during its opening
  // Read after the Gold opening has begun, so whatever that took is left out and the check below
  // sees just the second click.
  const int gems = GameData::Gem();
  Click("Canvas/Pages/StorePage/Chests/Tree");
  EXPECT_EQ(FrontPopup(), "ChestOpen");
  EXPECT_EQ(ChestOpenPopup::type, ChestType::Gold);
  EXPECT_EQ(GameData::Gem(), gems) << "nothing more is paid";
}

}  // namespace
