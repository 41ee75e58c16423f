// The profile popup's layout: the panel with the preview, the name and the
// tabs, the statistics view, the two picture lists with their scroll bars
// and the action button, then the shade and the two small panels over it.

#include <string>

#include "data/GameData.h"
#include "data/ProfileItems.h"
#include "engine/node/Button.h"
#include "engine/node/ClipMask.h"
#include "engine/node/Image.h"
#include "engine/node/InputField.h"
#include "engine/node/Node.h"
#include "engine/node/ScrollView.h"
#include "engine/node/Slider.h"
#include "engine/node/Text.h"
#include "ui/profile/InfoPanel.h"
#include "ui/profile/ProfileItem.h"
#include "ui/profile/ProfilePopup.h"
#include "ui/widgets/LevelInfo.h"
#include "ui/widgets/UiParts.h"

using engine::Node;
using engine::Vector2;
using popup_widgets::ButtonStyle;

namespace {

constexpr Vector2 kPanelSize{1020, 1420};
constexpr Vector2 kListView{900, 460};
constexpr float kListY = -20.0f;
// Four columns at this step have their centres at -330, -110, 110 and 330. A tile of 170 leaves 50
// between neighbours, and the outer edges at 415 stay inside the view's half width of 450.
constexpr float kColumnStep = 220.0f;

// Pointers to the nodes and components AddList has made under the panel, for Build to copy into
// the popup.
struct ListParts {
  Node* list = nullptr;
  engine::ScrollView* view = nullptr;
  Node* content = nullptr;
  engine::Slider* bar = nullptr;
};

// A list of `rows` rows: a clipped scroll view whose content is `travel`
// taller than the view, and a vertical bar beside it (0 at the top).
ListParts AddList(Node& panel, const char* name, float travel) {
  ListParts parts;
  Node& list = panel.AddChild(name);
  list.SetLocalPosition({0, kListY});
  list.SetSize({kPanelSize.x - 60, kListView.y});
  Node& viewNode = list.AddChild("View");
  viewNode.SetLocalPosition({-20, 0});
  viewNode.SetSize(kListView);
  // A clear picture under the tiles, so a drag between them still scrolls.
  viewNode.AddComponent<engine::Image>().SetColor(engine::Color{0, 0, 0, 0});
  viewNode.AddComponent<engine::ClipMask>();
  engine::ScrollView& view = viewNode.AddComponent<engine::ScrollView>();
  Node& content = viewNode.AddChild("Content");
  // The extra height is exactly the distance the list can scroll: 460 + 732 = 1192 for avatars and
  // 460 + 612 = 1072 for frames. ProfilePopup divides its offsets by the same travel, so the two
  // must stay equal.
  content.SetSize({kListView.x, kListView.y + travel});
  view.SetContent(&content);

  Node& barNode = list.AddChild("Scrollbar");
  // The view is shifted left by 20, so its right edge is at 430. The bar, 24 wide and centred at
  // 460, begins at 448 and leaves a gap of 18.
  barNode.SetLocalPosition({kListView.x / 2.0f + 10, 0});
  barNode.SetSize({24, kListView.y});
  barNode.AddComponent<engine::Image>("Sprites/Profile/ScrollTrack");
  engine::Slider& bar = barNode.AddComponent<engine::Slider>();
  // With this direction 0 is the top, which the popup counts on when it turns a bar value into a
  // view position.
  bar.SetDirection(engine::SliderDirection::TopToBottom);
  Node& handle = ui_parts::AddPicture(barNode, "Handle", "Sprites/Profile/ScrollHandle", {0, 0}, {24, 110}).GetNode();
  bar.SetHandleNode(&handle);

  parts.list = &list;
  parts.view = &view;
  parts.content = &content;
  parts.bar = &bar;
  return parts;
}

// The tile of item `index` in a list of four columns.
Vector2 TilePlace(int index, float contentHeight, float topGap, float row) {
  const int column = index % ProfilePopup::kColumns;
  const int line = index / ProfilePopup::kColumns;
  return {(static_cast<float>(column) - 1.5f) * kColumnStep,
          contentHeight / 2.0f - topGap - row * static_cast<float>(line)};
}

Node& AddCloseButton(Node& parent, Vector2 position) {
  // Wire finds the button by the name "Close" under its own parent, so the panels can each have
  // one without a clash.
  return ui_parts::AddPictureButton(parent, "Close", "Sprites/Ads/Close", position, {96, 96}).GetNode();
}

// A full-screen dark shade that takes the taps behind a small panel.
Node& AddShade(Node& parent) {
  Node& shade = parent.AddChild("Shade");
  shade.SetSize({1080, 1920});
  // The colour is fully opaque; how dark the shade looks comes from the group alpha, which
  // OpenSmallPanel fades from 0 to kShadeAlpha.
  shade.AddComponent<engine::Image>().SetColor(engine::Color{0, 0, 0, 1});
  shade.SetActive(false);
  return shade;
}

Node& AddUnlockPanel(Node& root, ProfilePopup& popup) {
  Node& panel = ui_parts::AddPicture(root, "BuyPanel", "Sprites/Profile/RenamePanel", {0, 0}, {760, 640}).GetNode();
  // The panel's picture takes taps itself, so one that lands between the buttons does not pass to
  // what lies behind.
  panel.GetComponent<engine::Image>()->SetRaycastTarget(true);
  // The title and the icon start empty because the panel serves both lists; OnGetBtnClick fills
  // them just before opening it.
  popup.text = &ui_parts::AddPlainLabel(panel, "Title", "", {0, 240}, {560, 80}, 56, ui_parts::kGold, true);
  ui_parts::AddPicture(panel, "Tile", "Sprites/Profile/ItemTile", {0, 50}, {220, 220});
  popup.icon = &ui_parts::AddPicture(panel, "Icon", "", {0, 50}, {200, 200});
  Node& price = panel.AddChild("Price");
  price.SetLocalPosition({0, -100});
  price.SetSize({300, 60});
  ui_parts::AddPicture(price, "Gem", "Sprites/Gem", {-40, 0}, {56, 56});
  ui_parts::AddPlainLabel(price, "Text", std::to_string(profile_items::kUnlockPrice), {30, 0}, {90, 56}, 44,
                          ui_parts::kGold, true);
  // Wire looks this node up as "Buy", so a new name has to be changed there too.
  ui_parts::AddTextButton(panel, "Buy", "Unlock", {0, -220}, {420, 130}, ButtonStyle::Green);
  AddCloseButton(panel, {330, 270});
  // The panel starts switched off, and OpenSmallPanel switches it on.
  panel.SetActive(false);
  return panel;
}

Node& AddRenamePanel(Node& root, ProfilePopup& popup) {
  Node& panel =
      ui_parts::AddPicture(root, "RenamePanel", "Sprites/Profile/RenamePanel", {0, 0}, {860, 640}).GetNode();
  panel.GetComponent<engine::Image>()->SetRaycastTarget(true);
  ui_parts::AddLabel(panel, "Title", "Change name", {0, 240}, {640, 80}, 56, ui_parts::kGold, true);

  Node& input = panel.AddChild("Input");
  input.SetLocalPosition({-30, 80});
  input.SetSize({640, 110});
  input.AddComponent<engine::Image>("Sprites/Profile/InputBox");
  engine::Text& typed =
      ui_parts::AddPlainLabel(input, "Text", "", {-20, 0}, {560, 80}, 44, ui_parts::kInk, false);
  typed.SetAlign(engine::HorizontalAlign::Left);
  engine::Text& hint = ui_parts::AddLabel(input, "Placeholder", "Enter a name", {-20, 0}, {560, 80}, 40,
                                          engine::Color::FromHex(0x8A6A48), false);
  hint.SetAlign(engine::HorizontalAlign::Left);
  engine::InputField& field = input.AddComponent<engine::InputField>();
  // The field takes its limit from GameData, so the length allowed while typing follows the
  // constant kept there.
  field.SetCharacterLimit(GameData::kMaxUserNameLength);
  field.SetTextComponent(&typed);
  // The hint is handed over as a node, unlike the typed text, which is handed over as a Text
  // component.
  field.SetPlaceholder(&hint.GetNode());
  popup.inputField = &field;
  ui_parts::AddPictureButton(panel, "Clean", "Sprites/Profile/Clean", {340, 80}, {96, 96});

  ui_parts::AddLabel(panel, "FreeHint", "The first change is free", {0, -40}, {700, 50}, 32, ui_parts::kCream);
  engine::Button& free = ui_parts::AddTextButton(panel, "Free", "Rename for free", {0, -190}, {420, 130}, ButtonStyle::Green);
  // Both buttons occupy the same place, so they are alternatives: freeBtn and normalBtn let the
  // popup show one and hide the other.
  engine::Button& paid = ui_parts::AddTextButton(panel, "Paid", "", {0, -190}, {420, 130}, ButtonStyle::Gold);
  // The paid button reads its price: a gem and 15.
  Node& paidLabel = *paid.GetNode().Find("Label");
  // The label moves right and gets narrower to make room for the gem, which is 70 wide and centred
  // at -50, so it reaches from -85 to -15.
  paidLabel.SetLocalPosition({30, 4});
  paidLabel.SetSize({120, 100});
  paidLabel.GetComponent<engine::Text>()->SetText(std::to_string(profile_items::kRenamePrice));
  ui_parts::AddPicture(paid.GetNode(), "Gem", "Sprites/Gem", {-50, 4}, {70, 70});
  popup.freeBtn = &free.GetNode();
  popup.normalBtn = &paid.GetNode();
  AddCloseButton(panel, {370, 270});
  panel.SetActive(false);
  return panel;
}

}  // namespace

// Creates the whole node tree and fills the popup's pointers on the way. The order matters twice:
// nodes added later lie over earlier ones, which puts the shade above the panel and the small
// panels above the shade, and Wire needs every pointer and item in place.
Popup& ProfilePopup::Build(Node& parent) {
  // The whole screen: shown without the dimming mask, it still keeps taps
  // from the home page beneath.
  Node& root = parent.AddChild("Profile");
  root.SetSize({1080, 1920});
  root.AddComponent<engine::Image>().SetColor(engine::Color{0, 0, 0, 0});
  ProfilePopup& popup = root.AddComponent<ProfilePopup>();

  Node& panel = ui_parts::AddPicture(root, "Panel", "Sprites/Profile/Panel", {0, -45}, kPanelSize).GetNode();
  panel.GetComponent<engine::Image>()->SetRaycastTarget(true);
  AddCloseButton(panel, {445, 645});

  // The preview and the name.
  Node& preview = panel.AddChild("Preview");
  preview.SetLocalPosition({-310, 530});
  preview.SetSize({240, 240});
  popup.avatar = &ui_parts::AddPicture(preview, "Avatar", GameData::Avatar(), {0, 0}, {200, 200});
  popup.avatar->SetFill(engine::FillMethod::Disc);
  popup.frame = &ui_parts::AddPicture(preview, "Frame", GameData::Frame(), {0, 0}, {240, 240});
  Node& name = panel.AddChild("Name");
  name.SetLocalPosition({90, 580});
  name.SetSize({500, 90});
  name.AddComponent<engine::Image>().SetColor(engine::Color{0, 0, 0, 0});
  // The clear picture gives the button an area to be tapped, so the whole strip with the name and
  // the pencil opens the rename panel.
  name.AddComponent<engine::Button>();
  popup.username = &ui_parts::AddPlainLabel(name, "Text", GameData::UserName(), {-40, 0}, {420, 80}, 52,
                                            ui_parts::kGold, true);
  ui_parts::AddPicture(name, "Pencil", "Sprites/Profile/Pencil", {220, 0}, {80, 80});
  LevelInfo::Build(panel, {50, 480});

  // The tabs.
  static const char* const kTabs[] = {"Statistics", "Avatar", "Frame"};
  for (int i = 0; i < 3; ++i) {
    // The tabs are centred at x = -320, 0 and 320. Their names Tab0 to Tab2 are the paths Wire
    // uses, and the number matches the Tab value.
    Node& tab = ui_parts::AddPictureButton(panel, std::string("Tab") + std::to_string(i), "Sprites/Profile/Tab",
                                           {320.0f * static_cast<float>(i - 1), 330}, {300, 110})
                    .GetNode();
    ui_parts::AddLabel(tab, "Label", kTabs[i], {0, 2}, {270, 80}, 40, ui_parts::kCream, true);
    // This shade marks a tab that is not open; ShowTab switches it.
    popup.btnsMask[i] = &ui_parts::AddPicture(tab, "Shade", "Sprites/Profile/TabShade", {0, 0}, {300, 110}).GetNode();
  }

  // The views.
  popup.infoPanel = &InfoPanel::Build(panel, {0, -195});
  popup.statsView = &popup.infoPanel->GetNode();
  // These point to the same images as the info panel's basic bars, so there is one set of bars and
  // no second copy to keep in step.
  popup.force = popup.infoPanel->force.basic;
  popup.aim = popup.infoPanel->aim.basic;
  popup.time = popup.infoPanel->time.basic;

  const ListParts avatarList = AddList(panel, "AvatarList", kAvatarTravel);
  popup.avatarList = avatarList.list;
  popup.avatarScrollrect = avatarList.view;
  popup.avatarContent = avatarList.content;
  popup.avatarScrollbar = avatarList.bar;
  const ListParts frameList = AddList(panel, "FrameList", kFrameTravel);
  popup.frameList = frameList.list;
  popup.frameScrollrect = frameList.view;
  popup.frameContent = frameList.content;
  popup.frameScrollbar = frameList.bar;

  const float avatarHeight = popup.avatarContent->Size().y;
  // Items are added in index order, so the position in the vector equals the item's index. The tap
  // handlers and SetUp rely on this when they use an index to reach a tile.
  for (int i = 0; i < profile_items::kAvatarCount; ++i)
    popup.avatars.push_back(&AvatarItem::Build(*popup.avatarContent, i, TilePlace(i, avatarHeight, 95, kAvatarRow)));
  const float frameHeight = popup.frameContent->Size().y;
  for (int i = 0; i < profile_items::kFrameCount; ++i)
    popup.frames.push_back(&FrameItem::Build(*popup.frameContent, i, TilePlace(i, frameHeight, 105, kFrameRow)));

  // The wording is only a start value: RefreshGotButton sets it when a list tab opens or a tile is
  // tapped.
  engine::Button& action = ui_parts::AddTextButton(panel, "Action", "Use", {0, -420}, {460, 130}, ButtonStyle::Green);
  popup.gotBtn = &action.GetNode();
  popup.gotBtnText = action.GetNode().Find("Label")->GetComponent<engine::Text>();

  // Over the panel: the shade and the two small panels.
  popup.mask = &AddShade(root);
  popup.buyPanelRt = &AddUnlockPanel(root, popup);
  popup.changeNamePanelRt = &AddRenamePanel(root, popup);
  // Wiring comes last because it uses the buttons, lists and panels made above without checking
  // them.
  popup.Wire();
  return popup;
}
