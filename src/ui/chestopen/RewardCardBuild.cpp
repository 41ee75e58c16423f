// RewardCard: its nodes, in two layouts (the full card and the small one).

#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "ui/chestopen/RewardCard.h"
#include "ui/popups/PopupWidgets.h"
#include "ui/widgets/UiParts.h"

using engine::Node;
using engine::Vector2;

// Places and sizes in the card's own units (520 × 700, centre at 0, 0, y up).
// The small layout's texts are sized so they stay at least 24 units tall on
// the screen at the summary's scale of about 0.42.
namespace {

// A part's box is centred on its position, measured from the card's centre. The font is 0 for the
// icon, whose box holds a picture and no text.
struct Layout {
  struct Box {
    Vector2 position;
    Vector2 size;
    float font;
  };
  Box title, quality, icon, corner, count, level, progress, unlock, upgrade, watch;
  Vector2 iconCentre;  // where the picture of an item not owned glides to
  bool properties;
};

// Both tables are made once and live until the program ends, so the reference stays good. Their
// braces fill the fields of Layout in declaration order: a box added or moved there needs the same
// change in both tables, or each value after it lands on the wrong part.
const Layout& LayoutFor(bool compact) {
  // Upgrade sits over the progress bar at y -112, so the property bars stay in view during an
  // upgrade. Unlock at y -236 spans -288 to -184 instead, which is where the property bars are.
  static const Layout full{
      {{0, 292}, {440, 70}, 42},   {{0, 244}, {300, 36}, 28},    {{0, 92}, {230, 230}, 0},
      {{172, 186}, {132, 72}, 36}, {{0, -120}, {440, 110}, 80},  {{0, -46}, {440, 48}, 36},
      {{0, -112}, {420, 48}, 32},  {{0, -236}, {330, 104}, 48},  {{0, -112}, {330, 104}, 48},
      {{0, -236}, {360, 112}, 48}, {0, 0}, true};
  // Unlock and Upgrade share one box here, and at 190 units tall it reaches from -331 to -141,
  // over most of the progress bar (-210 to -130). Only one of the two can usefully be shown at a
  // time.
  static const Layout small{
      {{0, 274}, {450, 104}, 64},  {{0, 244}, {300, 36}, 28},    {{0, 90}, {250, 250}, 0},
      {{160, 168}, {176, 100}, 60}, {{0, -150}, {470, 160}, 120}, {{0, -70}, {480, 84}, 60},
      {{0, -170}, {460, 80}, 60},  {{0, -236}, {480, 190}, 72},  {{0, -236}, {480, 190}, 72},
      {{0, -236}, {480, 190}, 72}, {0, 30}, false};
  return compact ? small : full;
}

}  // namespace

RewardCard& RewardCard::Build(Node& parent, const char* name, float scale) {
  Node& root = parent.AddChild(name);
  root.SetSize({kWidth, kHeight});
  // The root keeps the full 520 × 700 size and is scaled as a whole, so the numbers below stay in
  // card units. At a scale of 0.42 the small title's font of 64 comes out at about 27.
  root.SetLocalScale(scale);
  RewardCard& card = root.AddComponent<RewardCard>();
  // A scale of exactly kCompactBelow still gets the full layout.
  card.compact_ = scale < kCompactBelow;
  card.BuildParts(card.compact_);
  // Comes after BuildParts, because it switches between the faces made there.
  card.ShowBack();
  return card;
}

namespace {

// Wrapping is turned on so that a long name breaks into lines inside its box.
engine::Text& Label(Node& parent, const char* name, const Layout::Box& box, engine::Color color,
                    bool bold) {
  engine::Text& text = ui_parts::AddPlainLabel(parent, name, "", box.position, box.size, box.font, color, bold);
  text.SetWrap(true);
  return text;
}

// Relies on AddTextButton making a child named "Label" with a Text on it; BuildParts looks the
// same child up again to move it.
Node& CardButton(Node& parent, const char* name, const char* key, const Layout::Box& box,
                 popup_widgets::ButtonStyle style) {
  engine::Button& button = ui_parts::AddTextButton(parent, name, key, box.position, box.size, style);
  engine::Text& label = *button.GetNode().Find("Label")->GetComponent<engine::Text>();
  label.SetFontSize(box.font);
  return button.GetNode();
}

}  // namespace

// Runs once per card, from Build: a second run would add a second set of children and point parts_
// at those. The two icon places and the detail flag are copied out of the layout because later
// methods need them and the layout itself is not kept.
void RewardCard::BuildParts(bool compact) {
  const Layout& layout = LayoutFor(compact);
  iconPlace_ = layout.icon.position;
  iconCentre_ = layout.iconCentre;
  detailed_ = layout.properties;
  Node& root = GetNode();
  const Vector2 whole{kWidth, kHeight};

  parts_.back = &ui_parts::AddPicture(root, "Back", "Sprites/Card/Back", {0, 0}, whole).GetNode();
  parts_.front = &ui_parts::AddPicture(root, "Front", "Sprites/Card/FrontStandard", {0, 0}, whole);

  Node& question = root.AddChild("Question");
  question.SetSize(whole);
  ui_parts::AddPicture(question, "Face", "Sprites/Card/Question", {0, 0}, whole);
  Node& watch = CardButton(question, "Watch", "Watch", layout.watch, popup_widgets::ButtonStyle::Green);
  // The label leaves room for the video icon on the left.
  Node& watchLabel = *watch.Find("Label");
  // The icon's width follows the button's height, and the label takes what is left. In the full
  // layout 112 × 0.62 gives about 69: the icon ends near x -87 and the label, 241 wide around x
  // 38, starts near -82, so they do not touch.
  const float iconWidth = layout.watch.size.y * 0.62f;
  watchLabel.SetLocalPosition({iconWidth * 0.55f, 4});
  watchLabel.SetSize({layout.watch.size.x - iconWidth - 50.0f, layout.watch.size.y - 16.0f});
  ui_parts::AddPicture(watch, "Video", "Sprites/Card/Video",
                       {-layout.watch.size.x / 2.0f + iconWidth * 0.5f + 24.0f, 2},
                       {iconWidth, iconWidth * 0.8f});
  // onWatch is read at the press, not here, so the owner can set it after Build or leave it empty.
  watch.GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(0);
    if (onWatch) onWatch();
  });
  parts_.question = &question;

  Node& info = root.AddChild("Info");
  info.SetSize(whole);
  parts_.info = &info;
  parts_.title = &Label(info, "Title", layout.title, ui_parts::kCream, true);
  parts_.quality = &Label(info, "Quality", layout.quality, ui_parts::kGold, true);
  // The text is made in both layouts, so the handle is valid on a small card too; only its node is
  // switched off.
  parts_.quality->GetNode().SetActive(!compact);

  // Icon, shade and lock are children of the holder and placed relative to it, so moving the
  // holder carries all three along.
  Node& holder = info.AddChild("IconHolder");
  holder.SetLocalPosition(layout.icon.position);
  holder.SetSize(layout.icon.size);
  parts_.iconHolder = &holder;
  parts_.icon = &ui_parts::AddPicture(holder, "Icon", "", {0, 0}, layout.icon.size);
  parts_.icon->SetPreserveAspect(true);
  // The shade and the lock over the picture of an item not owned yet.
  engine::Image& mask = ui_parts::AddPicture(holder, "Mask", "", {0, 0}, layout.icon.size * 0.92f);
  mask.SetColor(engine::Color{0.05f, 0.02f, 0.01f, 0.55f});
  parts_.mask = &mask.GetNode();
  // The lock sits at the picture's lower right. For the full icon of 230 it is about 97 wide,
  // centred at (74, -69), and so reaches slightly past the picture's right edge at 115.
  const float lockSize = layout.icon.size.x * 0.42f;
  parts_.lock = &ui_parts::AddPicture(holder, "Lock", "Sprites/Card/Lock",
                                      {layout.icon.size.x * 0.32f, -layout.icon.size.y * 0.3f},
                                      {lockSize, lockSize}).GetNode();

  Node& corner = info.AddChild("CornerCount");
  corner.SetLocalPosition(layout.corner.position);
  corner.SetSize(layout.corner.size);
  corner.AddComponent<engine::Image>("Sprites/Card/CountBadge").SetRaycastTarget(false);
  parts_.cornerText = &ui_parts::AddPlainLabel(corner, "Text", "", {0, 3}, layout.corner.size * 0.8f,
                                               layout.corner.font, ui_parts::kCream, true);
  parts_.cornerCount = &corner;

  parts_.count = &Label(info, "Count", layout.count, ui_parts::kGold, true);
  parts_.level = &Label(info, "Level", layout.level, ui_parts::kGold, true);
  // Built in the level's box, so the two texts cover each other if both are shown.
  parts_.find = &Label(info, "Find", layout.level, ui_parts::kCream, false);

  Node& progress = info.AddChild("Progress");
  progress.SetLocalPosition(layout.progress.position);
  progress.SetSize(layout.progress.size);
  ui_parts::AddPicture(progress, "Track", "Sprites/Card/ProgressTrack", {0, 0}, layout.progress.size);
  parts_.progressFill = &ui_parts::AddPicture(progress, "Fill", "Sprites/Card/ProgressFill", {0, 0},
                                              layout.progress.size);
  // Progress is shown by the filled fraction, so the bar's size and place never need to change.
  parts_.progressFill->SetFill(engine::FillMethod::Horizontal);
  parts_.progressText = &ui_parts::AddPlainLabel(progress, "Text", "", {0, 2}, layout.progress.size * 0.9f,
                                                 layout.progress.font, ui_parts::kCream, true);
  parts_.progress = &progress;

  Node& properties = info.AddChild("Properties");
  properties.SetSize({440, 130});
  properties.SetLocalPosition({0, -232});
  // The order is a contract: index i here is index i in parts_.rows and the number
  // BlinkingProperty returns. Each name is also part of a sprite path, such as
  // "Sprites/Card/IconForce", so renaming one needs a picture of that name.
  static const char* const kNames[] = {"Force", "Aim", "Time"};
  for (int i = 0; i < 3; ++i) {
    Node& row = properties.AddChild(kNames[i]);
    // The rows stand at 42, 0 and -42 around the group's centre, which is -190, -232 and -274 on
    // the card.
    row.SetLocalPosition({0, 42.0f - 42.0f * static_cast<float>(i)});
    row.SetSize({440, 38});
    ui_parts::AddPicture(row, "Icon", std::string("Sprites/Card/Icon") + kNames[i], {-200, 0}, {38, 38});
    ui_parts::AddLabel(row, "Name", kNames[i], {-122, 0}, {104, 34}, 26, ui_parts::kCream, false);
    // 250 wide around x 90, the bar runs from -35 to 215: clear of the name, which ends at -70,
    // and inside the row's edge at 220.
    const Vector2 bar{250, 24};
    const Vector2 at{90, 0};
    ui_parts::AddPicture(row, "Track", "Sprites/Card/PropertyTrack", at, bar);
    PropertyRow& handles = parts_.rows[i];
    handles.node = &row;
    // The reach of the property's maximum, the basic points, the points now
    // and the point the next upgrade adds, each a fill over the same bar.
    handles.max = &ui_parts::AddPicture(row, "Max", "Sprites/Card/PropertyFill", at, bar);
    handles.max->SetColor(engine::Color{1, 1, 1, 0.22f});
    handles.next = &ui_parts::AddPicture(row, "Next", "Sprites/Card/PropertyNext", at, bar);
    handles.value = &ui_parts::AddPicture(row, "Value", "Sprites/Card/PropertyFill", at, bar);
    handles.basic = &ui_parts::AddPicture(row, "Basic", "Sprites/Card/PropertyBasic", at, bar);
    // All four fills share one box and one direction, so equal fractions end at the same point and
    // can be compared by eye.
    for (engine::Image* fill : {handles.max, handles.next, handles.value, handles.basic})
      fill->SetFill(engine::FillMethod::Horizontal);
  }
  parts_.properties = &properties;
  properties.SetActive(layout.properties);

  parts_.unlock = &CardButton(info, "Unlock", "Unlock", layout.unlock, popup_widgets::ButtonStyle::Green);
  parts_.unlock->GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(1);
    OnUnlockClick();
  });
  Node& upgrade = CardButton(info, "Upgrade", "Upgrade", layout.upgrade, popup_widgets::ButtonStyle::Gold);
  if (!compact) {
    // The price beside the label: a coin and 200.
    Node& label = *upgrade.Find("Label");
    // Label, coin and price share the button's 330 units: the label ends at x 35, the coin covers
    // 39 to 85 and the price runs from 84 to 160. A wider label would run into the coin. The small
    // layout has no price, and its label keeps the whole button.
    label.SetLocalPosition({-60, 4});
    label.SetSize({190, 88});
    ui_parts::AddPicture(upgrade, "Coin", "Sprites/Coin", {62, 2}, {46, 46});
    ui_parts::AddPlainLabel(upgrade, "Price", std::to_string(kUpgradePrice), {122, 2}, {76, 60}, 36,
                            ui_parts::kCream, true);
  }
  upgrade.GetComponent<engine::Button>()->onClick.AddListener([this] {
    app_services::PlayUiClick(1);
    OnUpgradeClick();
  });
  parts_.upgrade = &upgrade;
}
