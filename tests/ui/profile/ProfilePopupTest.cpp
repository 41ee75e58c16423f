// The profile on the real home scene, driven through its buttons: the
// statistics of a new player, buying a locked avatar or frame with enough
// and too few gems, the free and the paid rename, the list positions, the
// equipment shortcuts and the back key, with the top bar following every
// change and every change on disk.

#include <string>
#include <vector>

#include "../cards/CardFixture.h"
#include "data/ProfileItems.h"
#include "engine/node/Image.h"
#include "engine/node/InputField.h"
#include "engine/node/ScrollView.h"
#include "engine/node/Slider.h"
#include "engine/node/Text.h"
#include "engine/prefs/Preferences.h"
#include "ui/equip/EquipsPanel.h"
#include "ui/home/HomeScene.h"
#include "ui/profile/InfoPanel.h"
#include "ui/profile/ProfileItem.h"
#include "ui/profile/ProfilePopup.h"

namespace {

// Ends in a slash because Profile() simply appends the rest of the path.
constexpr const char* kProfile = "Canvas/PopupRoot/Profile/";

class ProfilePopupTest : public CardFixture {
 protected:
  // The tests click through the home screen's top bar, so a popup already in front at the start
  // would spoil them; the check stops the test right here.
  void SetUp() override {
    CardFixture::SetUp();
    ASSERT_EQ(FrontPopup(), "");
  }
  // A player who owns avatars 0..9 only (a new one owns all 21) and has `gems`.
  void OwnFirstTenAvatars(int gems) {
    // Overwrites the whole list through the returned reference and sets the gems directly, without
    // going through a purchase. SaveData then puts both on disk, so a later save differs from this
    // one only by what the test did.
    GameData::UnlockAvatar() = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    GameData::data().userData.gem = gems;
    GameData::SaveData();
  }
  // The cast is unchecked and relies on the front popup being the profile, which the line before
  // it verifies.
  ProfilePopup& Open() {
    Click("Canvas/TopBar/Avatar");
    EXPECT_EQ(FrontPopup(), "Profile");
    return *static_cast<ProfilePopup*>(popups().CurrentPopup());
  }
  // A missing node is reported with its path and read as an empty string, so the test carries on
  // to its own comparison instead of dereferencing null. PictureAt does the same.
  std::string TextAt(const std::string& path) {
    engine::Node* node = tree().Find(path);
    EXPECT_NE(node, nullptr) << path;
    return node == nullptr ? "" : node->GetComponent<engine::Text>()->String();
  }
  std::string PictureAt(const std::string& path) {
    engine::Node* node = tree().Find(path);
    EXPECT_NE(node, nullptr) << path;
    return node == nullptr ? "" : node->GetComponent<engine::Image>()->Path();
  }
  std::string Profile(const std::string& path) { return std::string(kProfile) + path; }
  std::string Avatar(int index) { return Profile("Panel/AvatarList/View/Content/Item" + std::to_string(index)); }
  std::string Frame(int index) { return Profile("Panel/FrameList/View/Content/Item" + std::to_string(index)); }
  std::string ActionText() { return TextAt(Profile("Panel/Action/Label")); }
  // The frame after SetText lets the popup see the new text before a button is pressed.
  void Type(ProfilePopup& popup, const std::string& name) {
    popup.inputField->SetText(name);
    Frames(1);
  }
  // Needs at least one recorded save. The reference points into the list of saves, so use it at
  // once and do not keep it across another save.
  const nlohmann::json& LastSave() { return saves_.saves.back(); }
};

TEST_F(ProfilePopupTest, OpensOnTheStatisticsOfANewPlayerAtOnce) {
  ProfilePopup& popup = Open();
  // No entrance motion: the whole popup is there in the frame it opened.
  EXPECT_EQ(popup.GetNode().LocalScale(), (engine::Vector2{1, 1}));
  EXPECT_FLOAT_EQ(popup.GetNode().GroupAlpha(), 1.0f);
  EXPECT_FALSE(popups().Mask().ActiveSelf()) << "shown without the dimming mask";
  EXPECT_EQ(popup.CurrentTab(), ProfilePopup::Tab::Info);
  // With no games played the rate must read as zero instead of coming from a division by zero.
  EXPECT_EQ(TextAt(Profile("Panel/Info/WinRate/Value")), "0.00%");
  EXPECT_EQ(TextAt(Profile("Panel/Info/TotalGames/Value")), "0");
  EXPECT_EQ(TextAt(Profile("Panel/Name/Text")), GameData::UserName());
  EXPECT_FALSE(Shown(Profile("Panel/Action")));
  EXPECT_FALSE(Shown(Profile("Panel/Tab0/Shade")));
  EXPECT_TRUE(Shown(Profile("Panel/Tab1/Shade")));
  EXPECT_TRUE(Shown(Profile("Panel/Tab2/Shade")));
  // The striker in use: its name, quality and its catalogue basic and maximum over ten.
  EXPECT_EQ(TextAt(Profile("Panel/Info/Striker/Name")), GameData::GetName(ItemKind::Striker, 0));
  EXPECT_EQ(TextAt(Profile("Panel/Info/Striker/Quality")), "Standard");
  const StaticConfig::Striker& striker = GameData::equipConfig().strikers[0];
  // The bars are a share of ten: a catalogue value of 6 fills 0.6 of the bar.
  EXPECT_FLOAT_EQ(popup.infoPanel->force.basic->FillAmount(), striker.force.basic / 10.0f);
  EXPECT_FLOAT_EQ(popup.infoPanel->force.max->FillAmount(), striker.force.max / 10.0f);
  EXPECT_FLOAT_EQ(popup.infoPanel->time.max->FillAmount(), striker.time.max / 10.0f);

  // A record to show: 3 of 8 won, shown the next time the tab opens.
  GameData::stats().played = 8;
  GameData::stats().won = 3;
  GameData::stats().bestWinStreak = 2;
  // Leaving the tab and coming back is what refreshes the figures; the record was changed while
  // the info tab was already showing. 3 / 8 gives 37.50%.
  Click(Profile("Panel/Tab1"));
  EXPECT_TRUE(Shown(Profile("Panel/Action")));
  EXPECT_FALSE(Shown(Profile("Panel/Info")));
  Click(Profile("Panel/Tab0"));
  EXPECT_EQ(TextAt(Profile("Panel/Info/WinRate/Value")), "37.50%");
  EXPECT_EQ(TextAt(Profile("Panel/Info/BestWinStreak/Value")), "2");
}

TEST_F(ProfilePopupTest, ALegendStrikerShowsItsDisplayInsteadOfItsPicture) {
  const int legend = 5;  // the catalogue's first Legend striker
  ASSERT_EQ(GameData::GetQuality(ItemKind::Striker, legend), Quality::Legend);
  GameData::equipData().strikers[legend].unlock = true;
  GameData::SetStrikerIndex(legend);
  Open();
  // This reference is used again after the popup is hidden and reopened, so the test depends on
  // the popup keeping its nodes between openings.
  engine::Node& plate = *tree().Find(Profile("Panel/Info/Striker"));
  EXPECT_FALSE(Shown(Profile("Panel/Info/Striker/Picture")));
  ASSERT_GE(plate.ChildCount(), 2u);
  // The display is expected as the second child of the plate, which is why at least two children
  // are required first. A change in the order of the plate's children breaks this lookup.
  engine::Node& display = plate.Child(1);
  EXPECT_EQ(display.Name(), GameData::GetName(ItemKind::Striker, legend));
  EXPECT_EQ(display.LocalPosition(), (engine::Vector2{10, 50}));
  EXPECT_EQ(TextAt(Profile("Panel/Info/Striker/Quality")), "Legend");

  // Back to a plain striker: the picture again, and no display left behind.
  popups().Hide();
  Frames(1);
  GameData::SetStrikerIndex(0);
  Open();
  Frames(1);
  EXPECT_TRUE(Shown(Profile("Panel/Info/Striker/Picture")));
  // Looks through all the children and not just index 1, since a leftover display might have moved
  // to another place.
  for (std::size_t i = 0; i < plate.ChildCount(); ++i)
    EXPECT_NE(plate.Child(i).Name(), GameData::GetName(ItemKind::Striker, legend));
}

TEST_F(ProfilePopupTest, AFreeRenameCutShortBeforeItsMarkKeepsTheNameAndGivesNoSecondFreeRename) {
  const int gems = GameData::Gem();
  ProfilePopup& popup = Open();
  Click(Profile("Panel/Name"));
  Type(popup, "Rohan");
  Click(Profile("RenamePanel/Free"));
  // The game killed after the name's save and before "FirstChangeName" was
  // written: the mark is missing at the next start.
  engine::Prefs().DeleteKey(profile_items::kFirstChangeName);
  popups().HideAll();
  RunFor(0.4);
  // Reads the data from the folder again, so the name and the gems checked next come from disk and
  // not from memory.
  GameData::SetDataDirectory(folder_);
  EXPECT_EQ(GameData::UserName(), "Rohan");
  EXPECT_EQ(GameData::Gem(), gems);
  Open();
  Click(Profile("Panel/Name"));
  EXPECT_FALSE(Shown(Profile("RenamePanel/Free"))) << "the free rename was spent with the name";
  EXPECT_TRUE(Shown(Profile("RenamePanel/Paid")));
  // Calls the data layer directly: the free rename has to be refused there too, not just hidden in
  // the panel.
  EXPECT_FALSE(GameData::RenameForFree("Rohan Das"));
  EXPECT_EQ(GameData::UserName(), "Rohan");
  // The start-up writes the missing mark.
  GameData::Init();
  EXPECT_TRUE(engine::Prefs().HasKey(profile_items::kFirstChangeName));
}

TEST_F(ProfilePopupTest, ALockedAvatarIsBoughtWithThirtyGemsAndNotWithTwentyNine) {
  // The two sides of the price of 30: the first pass can just pay and ends with 0 gems, the second
  // is one gem short and must change nothing.
  for (const int gems : {30, 29}) {
    SCOPED_TRACE(gems);
    OwnFirstTenAvatars(gems);
    ProfilePopup& popup = Open();
    Click(Profile("Panel/Tab1"));
    EXPECT_EQ(ActionText(), "Use") << "the current avatar is owned";
    EXPECT_TRUE(Shown(Avatar(15) + "/Mask"));
    Click(Avatar(15));
    EXPECT_EQ(PictureAt(Profile("Panel/Preview/Avatar")), "Sprites/Avatar/15") << "previewed when tapped";
    EXPECT_EQ(ActionText(), "Unlock");
    Click(Profile("Panel/Action"));
    ASSERT_TRUE(popup.BuyPanelOpen());
    EXPECT_EQ(TextAt(Profile("BuyPanel/Title")), "Avatar");
    EXPECT_EQ(PictureAt(Profile("BuyPanel/Icon")), "Sprites/Avatar/15");
    RunFor(0.4);
    // Counted right before the purchase, so saves made by the setup or by opening the popup do not
    // blur the check for exactly one new save, or for none.
    const std::size_t savesBefore = saves_.saves.size();
    Click(Profile("BuyPanel/Buy"));
    if (gems == 30) {
      EXPECT_EQ(FrontPopup(), "Profile");
      EXPECT_EQ(GameData::AvatarIndex(), 15);
      EXPECT_EQ(GameData::Gem(), 0);
      EXPECT_EQ(ActionText(), "Use");
      EXPECT_FALSE(Shown(Avatar(15) + "/Mask"));
      EXPECT_TRUE(Shown(Avatar(15) + "/Tick"));
      EXPECT_FALSE(Shown(Avatar(0) + "/Tick"));
      EXPECT_EQ(PictureAt("Canvas/TopBar/Avatar"), "Sprites/Avatar/15") << "the top bar follows";
      ASSERT_EQ(saves_.saves.size(), savesBefore + 1) << "the gems and the avatar in one save";
      EXPECT_EQ(LastSave()["userData"]["gem"], 0);
      EXPECT_EQ(LastSave()["userInfo"]["avatarIndex"], 15);
      EXPECT_EQ(LastSave()["userInfo"]["unlockAvatar"].back(), 15);
      RunFor(0.4);
      EXPECT_FALSE(Shown(Profile("BuyPanel"))) << "the panel closes";
    } else {
      EXPECT_EQ(FrontPopup(), "GemNotEnough");
      EXPECT_EQ(saves_.saves.size(), savesBefore) << "nothing changed";
      EXPECT_EQ(GameData::Gem(), 29);
      EXPECT_EQ(GameData::AvatarIndex(), 0);
      EXPECT_EQ(GameData::UnlockAvatar().size(), 10u);
      EXPECT_TRUE(Shown(Avatar(15) + "/Mask"));
      EXPECT_EQ(PictureAt("Canvas/TopBar/Avatar"), "Sprites/Avatar/0");
      popups().Hide();
      RunFor(0.4);
      EXPECT_TRUE(popup.BuyPanelOpen()) << "the unlock panel waits under the shortage";
    }
    popups().HideAll();
    RunFor(0.4);
    // The next pass makes avatar 15 locked again and expects avatar 0 in use, so the choice made
    // by the first pass has to be undone here.
    GameData::SetAvatarIndex(0);
  }
}

TEST_F(ProfilePopupTest, AnOwnedFrameIsPutInUseAndALockedOneBoughtThroughTheSameButton) {
  GameData::data().userData.gem = 100;
  ProfilePopup& popup = Open();
  Click(Profile("Panel/Tab2"));
  Click(Frame(2));
  EXPECT_EQ(ActionText(), "Use");
  Click(Profile("Panel/Action"));
  EXPECT_EQ(GameData::FrameIndex(), 2);
  EXPECT_EQ(PictureAt("Canvas/TopBar/Avatar/Frame"), "Sprites/Frame/2");
  EXPECT_FALSE(popup.BuyPanelOpen());

  Click(Frame(9));
  EXPECT_EQ(ActionText(), "Unlock");
  Click(Profile("Panel/Action"));
  EXPECT_EQ(TextAt(Profile("BuyPanel/Title")), "Frame");
  Click(Profile("BuyPanel/Buy"));
  EXPECT_EQ(GameData::FrameIndex(), 9);
  // Putting the owned frame 2 in use cost nothing and the locked frame 9 cost 30, so 100 gems
  // become 70.
  EXPECT_EQ(GameData::Gem(), 70);
  EXPECT_EQ(GameData::UnlockFrame(), (std::vector<int>{0, 1, 2, 3, 9}));
  EXPECT_EQ(PictureAt("Canvas/TopBar/Avatar/Frame"), "Sprites/Frame/9");
  EXPECT_EQ(PictureAt(Profile("Panel/Preview/Frame")), "Sprites/Frame/9");
  // A second buy of an owned frame does nothing.
  RunFor(0.4);
  // The handler is called directly because the buy panel has had time to close. A repeated call,
  // as from a late second press, must not charge another 30 gems.
  popup.OnBuyClick();
  EXPECT_EQ(GameData::Gem(), 70);
}

TEST_F(ProfilePopupTest, TheFirstRenameIsFreeAndTheNextCostFifteenGems) {
  const std::string guest = GameData::UserName();
  ProfilePopup& popup = Open();
  Click(Profile("Panel/Name"));
  ASSERT_TRUE(popup.ChangeNamePanelOpen());
  EXPECT_EQ(popup.inputField->String(), guest);
  EXPECT_TRUE(Shown(Profile("RenamePanel/Free")));
  EXPECT_FALSE(Shown(Profile("RenamePanel/Paid")));
  // The shade and the panel grow in together.
  RunFor(0.4);
  EXPECT_NEAR(popup.mask->GroupAlpha(), ProfilePopup::kShadeAlpha, 1e-4);
  EXPECT_EQ(popup.changeNamePanelRt->LocalScale(), (engine::Vector2{1, 1}));

  // Too short, or unchanged: ignored without a word.
  const std::size_t savesBefore = saves_.saves.size();
  // One character, an empty name and the present name: each leaves the panel open, writes no save
  // and does not use up the free rename.
  for (const std::string& ignored : {std::string("R"), std::string(""), guest}) {
    Type(popup, ignored);
    Click(Profile("RenamePanel/Free"));
    EXPECT_TRUE(popup.ChangeNamePanelOpen()) << ignored;
  }
  EXPECT_EQ(saves_.saves.size(), savesBefore);
  EXPECT_FALSE(engine::Prefs().HasKey(profile_items::kFirstChangeName));

  Click(Profile("RenamePanel/Clean"));
  EXPECT_EQ(popup.inputField->String(), "");
  Type(popup, "Rohan");
  Click(Profile("RenamePanel/Free"));
  EXPECT_EQ(GameData::UserName(), "Rohan");
  EXPECT_EQ(GameData::Gem(), 10) << "free";
  EXPECT_TRUE(engine::Prefs().HasKey(profile_items::kFirstChangeName));
  EXPECT_EQ(LastSave()["userInfo"]["userName"], "Rohan");
  EXPECT_EQ(TextAt("Canvas/TopBar/Name"), "Rohan") << "the top bar follows";
  EXPECT_EQ(TextAt(Profile("Panel/Name/Text")), "Rohan");
  RunFor(0.4);
  EXPECT_FALSE(Shown(Profile("RenamePanel")));
  EXPECT_FALSE(Shown(Profile("Shade")));

  // Paid from now on: 14 gems are short, 15 are enough and leave none.
  struct Case {
    int gems;
    const char* name;
    const char* front;
    const char* nameAfter;
    int gemsAfter;
  };
  // The row with 14 gems runs first and must leave the name as it is, so that the row with 15
  // starts from "Rohan" and can rename to the same new name.
  const Case cases[] = {{14, "Rohan Das", "GemNotEnough", "Rohan", 14}, {15, "Rohan Das", "Profile", "Rohan Das", 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.gems);
    GameData::data().userData.gem = c.gems;
    Click(Profile("Panel/Name"));
    EXPECT_FALSE(Shown(Profile("RenamePanel/Free")));
    EXPECT_TRUE(Shown(Profile("RenamePanel/Paid")));
    EXPECT_EQ(TextAt(Profile("RenamePanel/Paid/Label")), "15");
    Type(popup, c.name);
    Click(Profile("RenamePanel/Paid"));
    EXPECT_EQ(FrontPopup(), c.front);
    EXPECT_EQ(GameData::UserName(), c.nameAfter);
    EXPECT_EQ(GameData::Gem(), c.gemsAfter);
    // The gems of a case are set in memory only. When the rename is refused nothing is written, so
    // the last save still holds the 10 gems from the free rename and not 14; a paid rename writes
    // 15 - 15 = 0.
    EXPECT_EQ(LastSave()["userData"]["gem"], c.gems == 15 ? 0 : 10) << "the last save";
    EXPECT_EQ(TextAt("Canvas/TopBar/Name"), c.nameAfter);
    if (FrontPopup() == "GemNotEnough") popups().Hide();
    RunFor(0.4);
    // After a refusal the rename panel is still open beneath the shortage popup. It is closed here
    // so that the next pass opens it afresh.
    if (popup.ChangeNamePanelOpen()) popup.CloseChangeNamePanel();
    RunFor(0.4);
  }
  GameData::SetDataDirectory(folder_);  // read afresh, as a restarted game would
  EXPECT_EQ(GameData::UserName(), "Rohan Das");
  EXPECT_EQ(GameData::Gem(), 0);
}

TEST_F(ProfilePopupTest, TheListsOpenAtTheCurrentItemAndTheirBarsFollowTheLists) {
  struct Case {
    int avatar;
    int frame;
    float avatarOffset;
    float frameOffset;
  };
  // Rows count from zero with four items in each: avatar 12 is in row 12 / 4 = 3 and frame 9 in
  // row 9 / 4 = 2. Those rows go into the sums noted beside the cases, and results outside the
  // scroll range are clamped.
  const Case cases[] = {
      {0, 0, 0, 0},
      {7, 7, 0, 0},             // second rows: (1 - 1.2) × 200 is below 0; (1 - 1) × 215 is 0
      {12, 9, 360, 215},        // (3 - 1.2) × 200; (2 - 1) × 215
      {20, 13, 732, 430},       // (5 - 1.2) × 200 = 760, clamped to 732; (3 - 1) × 215
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.avatar);
    GameData::UnlockFrame() = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13};
    GameData::SetAvatarIndex(c.avatar);
    GameData::SetFrameIndex(c.frame);
    ProfilePopup& popup = Open();
    // The normalized position is 1 at the top of the list and 0 at the bottom, so one minus it,
    // times the travel, is the distance scrolled in pixels. The scrollbar runs the other way, from
    // 0 at the top: an offset of 360 out of 732 reads about 0.49.
    EXPECT_NEAR((1.0f - popup.avatarScrollrect->NormalizedPosition().y) * ProfilePopup::kAvatarTravel,
                c.avatarOffset, 0.5f);
    EXPECT_NEAR(popup.avatarScrollbar->Value(), c.avatarOffset / ProfilePopup::kAvatarTravel, 1e-4);
    EXPECT_NEAR((1.0f - popup.frameScrollrect->NormalizedPosition().y) * ProfilePopup::kFrameTravel,
                c.frameOffset, 0.5f);
    EXPECT_NEAR(popup.frameScrollbar->Value(), c.frameOffset / ProfilePopup::kFrameTravel, 1e-4);
    EXPECT_TRUE(Shown(Avatar(c.avatar) + "/Tick") || !Shown(Profile("Panel/AvatarList")));
    popups().Hide();
    Frames(1);
  }

  // Avatar 20 at the end of its list: the bar at the end too.
  ProfilePopup& popup = Open();
  Click(Profile("Panel/Tab1"));
  EXPECT_FLOAT_EQ(popup.avatarScrollbar->Value(), 1.0f);
  // Dragging the bar moves the list; scrolling the list moves the bar.
  popup.avatarScrollbar->SetValue(0.25f);
  // Checks the link in both directions with the mirrored scale: bar 0.25 gives list 0.75, and list
  // 0.4 gives bar 0.6.
  EXPECT_NEAR(popup.avatarScrollrect->NormalizedPosition().y, 0.75f, 1e-4);
  popup.avatarScrollrect->SetNormalizedPosition({0, 0.4f});
  EXPECT_NEAR(popup.avatarScrollbar->Value(), 0.6f, 1e-4);
  popup.frameScrollbar->SetValue(1.0f);
  EXPECT_NEAR(popup.frameScrollrect->NormalizedPosition().y, 0.0f, 1e-4);
}

TEST_F(ProfilePopupTest, TheBackKeyClosesTheUnlockPanelThenTheRenamePanelThenTheProfile) {
  OwnFirstTenAvatars(100);
  ProfilePopup& popup = Open();
  // Rename and unlock panels are opened together on purpose, so that each press of the back key
  // has several layers to choose from and must close just the front one.
  Click(Profile("Panel/Name"));
  Click(Profile("Panel/Tab1"));
  Click(Avatar(12));
  Click(Profile("Panel/Action"));
  ASSERT_TRUE(popup.BuyPanelOpen());
  ASSERT_TRUE(popup.ChangeNamePanelOpen());
  tree().BackKey();
  Frames(1);
  EXPECT_FALSE(popup.BuyPanelOpen());
  EXPECT_TRUE(popup.ChangeNamePanelOpen());
  // Gives the closing panel time to finish before the next press, so that the press is meant for
  // the layer beneath.
  RunFor(0.4);
  tree().BackKey();
  Frames(1);
  EXPECT_FALSE(popup.ChangeNamePanelOpen());
  EXPECT_EQ(FrontPopup(), "Profile");
  RunFor(0.4);
  EXPECT_FALSE(Shown(Profile("Shade")));
  tree().BackKey();
  Frames(1);
  EXPECT_EQ(FrontPopup(), "");
  EXPECT_FALSE(popup.GetNode().ActiveSelf()) << "gone at once, without a motion";
  EXPECT_EQ(GameData::Gem(), 100) << "nothing was bought on the way";
}

TEST_F(ProfilePopupTest, AnEquipmentPlateLeadsToItsCollection) {
  auto& home = *tree().Find("Canvas")->GetComponent<Home>();
  struct Case {
    const char* plate;
    int tab;  // of the equipment page
  };
  for (const Case c : {Case{"Striker", 0}, Case{"Puck", 1}, Case{"Board", 2}, Case{"Halo", 3}}) {
    SCOPED_TRACE(c.plate);
    Open();
    Click(Profile(std::string("Panel/Info/") + c.plate));
    EXPECT_EQ(FrontPopup(), "");
    EXPECT_EQ(home.CurrentPage(), Home::kEquipPage);
    EXPECT_EQ(tree().Find("Canvas/Pages/EquipPage")->GetComponent<EquipsPanel>()->CurrentTab(), c.tab);
    // Goes back to the home page and waits for the page change, since the next pass starts from
    // the top bar's avatar again.
    Click("Canvas/TabBar/Tab1");
    RunFor(0.6);
  }
}

}  // namespace
