/*
 * Shows one striker and sells its next level. Build lays out the nodes once, Init fills them from
 * the striker's records and picks the property that blinks, and Show only resets the two bottom
 * buttons and fades the popup in. A paid press redraws the raised row, then shrinks the upgrade
 * button; the end of that motion either runs Init again for a further level or brings in the back
 * button. Hide stops the blinking, so Init has to run again before the next showing if a row is to
 * blink.
 */
#include "ui/equip/UpgradePopup.h"

#include <string>

#include "core/EventManager.h"
#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "ui/AppServices.h"
#include "ui/equip/EquipListPanel.h"
#include "ui/popup/PopupManager.h"
#include "ui/popups/CoinNotEnough.h"
#include "ui/popups/PopupWidgets.h"
#include "ui/prefabs/Prefabs.h"
#include "ui/widgets/QualityLook.h"
#include "ui/widgets/UiParts.h"

using engine::Node;

namespace {

constexpr float kPictureAbove = 275.0f;
constexpr float kLegendScale = 1.65f;
// The upgrade and back buttons share this spot; their scales and active flags decide which one is
// seen.
constexpr engine::Vector2 kButtonAt{0, -580};

// One point is worth 5 percent, so 3 points read "+15%".
std::string Percent(int points) { return "+" + std::to_string(points * 5) + "%"; }

// Null when the lookup finds no record, so callers test the result before using it.
const DynamicConfig::Striker* StrikerAt(int index) {
  return GameData::GetStriker(ChestReward{Quality::Standard, ItemKind::Striker, index, 0});
}

}  // namespace

Popup& UpgradePopup::Build(Node& parent) {
  Node& panel = popup_widgets::AddPanel(parent, "Upgrade", {940, 1600}, "");
  app_services::BindText(*panel.Find("Title")->GetComponent<engine::Text>(), "Upgrade");
  auto& popup = panel.AddComponent<UpgradePopup>();
  popup.name_ = &ui_parts::AddPlainLabel(panel, "Name", "", {0, 615}, {800, 66}, 50, ui_parts::kCream, true);
  popup.quality_ = &ui_parts::AddLabel(panel, "Quality", "Standard", {0, 562}, {400, 44}, 32, ui_parts::kGold, true);
  // The picture is a node of its own so that a legend display can be added beside the flat icon
  // and take its place.
  Node& picture = panel.AddChild("Picture");
  picture.SetLocalPosition({0, kPictureAbove});
  picture.SetSize({400, 400});
  popup.picture_ = &picture;
  popup.icon_ = &ui_parts::AddPicture(picture, "Icon", "", {0, 0}, {360, 360});
  popup.icon_->SetPreserveAspect(true);

  Node& rows = panel.AddChild("Properties");
  rows.SetLocalPosition({0, -190});
  rows.SetSize({840, 400});
  for (int i = 0; i < 3; ++i) {
    // Rows stand 140 apart from the top down: y is 140, 0 and -140 for properties 0, 1 and 2.
    const float y = 140.0f - 140.0f * static_cast<float>(i);
    Row& row = popup.rows_[static_cast<std::size_t>(i)];
    // The glow behind the row that blinks; built first so it lies under the bar.
    row.highlight = &ui_parts::AddPicture(rows, std::string("Highlight") + std::to_string(i),
                                          "Sprites/Equip/RowHighlight", {0, y}, {840, 120});
    row.highlight->GetNode().SetActive(false);
    row.bar = equip_look::BuildPropertyBar(rows, i, {0, y + 12}, {820, 56}, {40, 0}, {400, 34}, 34, true);
    row.value = &ui_parts::AddPlainLabel(*row.bar.node, "Percent", "", {340, 0}, {130, 52}, 38, ui_parts::kCream, true);
    row.preview = &ui_parts::AddPlainLabel(*row.bar.node, "Preview", "", {340, -46}, {130, 40}, 30,
                                           engine::Color::FromHex(0x8CF2B0), true);
  }

  engine::Button& upgrade = popup_widgets::AddButton(panel, "UpgradeButton", "", kButtonAt, {480, 130},
                                                     popup_widgets::ButtonStyle::Gold);
  Node& label = *upgrade.GetNode().Find("Label");
  app_services::BindText(*label.GetComponent<engine::Text>(), "Upgrade");
  label.SetLocalPosition({-70, 4});
  label.SetSize({260, 100});
  ui_parts::AddPicture(upgrade.GetNode(), "Coin", "Sprites/Coin", {104, 2}, {60, 60});
  ui_parts::AddPlainLabel(upgrade.GetNode(), "Price", std::to_string(equip_look::kUpgradePrice), {174, 2},
                          {84, 64}, 40, ui_parts::kCream, true);
  upgrade.onClick.AddListener([&popup] {
    app_services::PlayUiClick(1);
    popup.OnUpgradeClick();
  });
  popup.upgrade_ = &upgrade.GetNode();

  engine::Button& back = ui_parts::AddTextButton(panel, "Back", "Back", kButtonAt, {400, 130},
                                                 popup_widgets::ButtonStyle::Red);
  back.onClick.AddListener([&popup] {
    app_services::PlayUiClick(2);
    popup.OnBackClick();
  });
  popup.back_ = &back.GetNode();
  // Always a way out without the back key: a small close in the corner.
  ui_parts::AddPictureButton(panel, "Close", "Sprites/Equip/Close", {392, 710}, {96, 96})
      .onClick.AddListener([&popup] {
        app_services::PlayUiClick(2);
        popup.OnBackClick();
      });
  return popup;
}

void UpgradePopup::DrawRow(std::size_t property, int basic, int now, int max) {
  Row& row = rows_[property];
  row.bar.Draw(basic, now, max);
  equip_look::ShowPlain(*row.value, Percent(now));
}

// StopBlink comes before the new data because it switches off the row remembered in blinking_,
// which belongs to the previous fill.
void UpgradePopup::Init(int index) {
  index_ = index;
  StopBlink();
  const DynamicConfig::Striker* striker = StrikerAt(index);
  const StaticConfig::Striker* config = striker != nullptr ? GameData::GetStriker(*striker) : nullptr;
  if (striker == nullptr || config == nullptr) return;
  const Quality quality = GameData::GetQuality(ItemKind::Striker, index);
  equip_look::ShowPlain(*name_, config->name);
  app_services::BindText(*quality_, quality_look::Name(quality));
  quality_->SetColor(quality_look::TextColor(quality));

  // Init also runs after a level is bought, so the display built by the last run is destroyed
  // first; otherwise they would pile up in the picture.
  if (legend_ != nullptr) {
    legend_->Destroy();
    legend_ = nullptr;
  }
  // The flat icon is set and switched on for every quality, so it stays as the picture when no
  // legend display gets built.
  icon_->SetPath(GameData::GetIcon(ItemKind::Striker, index, "Sprites"));
  icon_->GetNode().SetActive(true);
  if (quality == Quality::Legend) {
    // The prefab is added as a child of the picture and is picked up as the last one. The count is
    // compared as well, so that the flat icon is not taken for the display when nothing was added.
    const std::size_t before = picture_->ChildCount();
    if (BuildPrefab(GameData::GetLegendDisplay(index), *picture_) && picture_->ChildCount() > before) {
      legend_ = &picture_->Child(picture_->ChildCount() - 1);
      legend_->SetLocalScale(kLegendScale);
      icon_->GetNode().SetActive(false);
    }
  }

  const auto basics = equip_look::Basics(*config);
  const auto now = equip_look::Points(*striker);
  const auto maxima = equip_look::Maxima(*config);
  for (std::size_t i = 0; i < 3; ++i) {
    DrawRow(i, basics[i], now[i], maxima[i]);
    rows_[i].preview->GetNode().SetActive(false);
    rows_[i].highlight->GetNode().SetActive(false);
  }
  // Without a property to raise, the rows stay plain and blinking_ keeps the -1 that StopBlink
  // left.
  property_ = GameData::NextProperty(*config, *striker);
  if (property_ < 0 || property_ > 2) return;
  const std::size_t at = static_cast<std::size_t>(property_);
  Row& row = rows_[at];
  row.preview->GetNode().SetActive(true);
  // With 4 points now, the preview reads "+25%".
  equip_look::ShowPlain(*row.preview, Percent(now[at] + 1));
  engine::Image& next = *row.bar.next;
  // The bar's full length stands for 10 points. With 4 points and a maximum of 7 the fill is
  // min(5, 7) / 10 = 0.5; the min keeps the preview from passing the maximum.
  next.SetFillAmount(static_cast<float>(std::min(now[at] + 1, maxima[at])) / 10.0f);
  next.GetNode().SetActive(true);
  engine::Image& glow = *row.highlight;
  glow.GetNode().SetActive(true);
  // A killed blink can leave the glow at any alpha, so each one starts again from 0.3. It rises to
  // 0.8 in 0.75 s and returns in the same time, without end.
  engine::Color color = glow.GetColor();
  color.a = 0.3f;
  glow.SetColor(color);
  blink_ = engine::DOFade(glow, 0.8f, 0.75f)->SetEase(engine::Ease::InOutSine)->SetLoops(-1, engine::LoopType::Yoyo);
  blinking_ = property_;
}

// Ends the blink and hides the glow, the preview fill and the preview text of the row it ran on.
// Without a blinking row only the index is set again.
void UpgradePopup::StopBlink() {
  if (blink_) blink_->Kill();
  blink_.reset();
  if (blinking_ >= 0) {
    Row& row = rows_[static_cast<std::size_t>(blinking_)];
    row.highlight->GetNode().SetActive(false);
    row.bar.next->GetNode().SetActive(false);
    row.preview->GetNode().SetActive(false);
  }
  blinking_ = -1;
}

// Covers the button motion and the fade held here; the base popup's own motions are stopped
// separately through Popup::StopMotions().
void UpgradePopup::StopMotions() {
  if (buttonMotion_) buttonMotion_->Kill();
  buttonMotion_.reset();
  if (fade_) fade_->Kill();
  fade_.reset();
}

// Puts back what an earlier session left behind: the upgrade button may be inactive at scale 0,
// the back button grown and busy_ still set. The old motions are stopped first so that they cannot
// overwrite the scales set here.
void UpgradePopup::Show() {
  StopMotions();
  upgrade_->SetLocalScale(1.0f);
  upgrade_->SetActive(true);
  back_->SetLocalScale(0.0f);
  busy_ = false;
  Popup::Show();
  // The popup fades in alone, without the common pop-in scale.
  Popup::StopMotions();
  Node& node = GetNode();
  node.SetLocalScale(1.0f);
  node.SetGroupAlpha(0.0f);
  // With the base's motion stopped, this fade has to report the start and the end of the showing
  // itself.
  fade_ = engine::DOFade(node, 1.0f, kMotionTime)
              ->SetEase(engine::Ease::OutSine)
              ->OnStart([this] { OnPopupShow(); })
              ->OnComplete([this] { AfterPopupShow(); });
}

// A call while the popup is not open does nothing. The node stays active through the fade and is
// switched off at its end, before AfterPopupHide runs.
void UpgradePopup::Hide() {
  if (!IsOpen()) return;
  StopMotions();
  StopBlink();
  Popup::Hide();
  Popup::StopMotions();
  Node& node = GetNode();
  node.SetLocalScale(1.0f);
  fade_ = engine::DOFade(node, 0.0f, kMotionTime)
              ->OnStart([this] { OnPopupHide(); })
              ->OnComplete([this] {
                GetNode().SetActive(false);
                AfterPopupHide();
              });
}

// Nothing in the popup changes until the payment has gone through: a running animation, a missing
// property, too few coins or a refused upgrade each return early.
void UpgradePopup::OnUpgradeClick() {
  if (busy_ || property_ < 0) return;
  if (GameData::Coin() < equip_look::kUpgradePrice) {
    CoinNotEnough::ShowFor(equip_look::kUpgradePrice);
    return;
  }
  // Kept from before the payment, because this is the row the level raises and the one to redraw.
  const std::size_t raised = static_cast<std::size_t>(property_);
  // The price and the level move in one save.
  if (!GameData::UpgradeForCoins(index_, equip_look::kUpgradePrice)) return;
  const DynamicConfig::Striker* striker = StrikerAt(index_);
  const StaticConfig::Striker* config = striker != nullptr ? GameData::GetStriker(*striker) : nullptr;
  // The preview goes before the row is drawn with its new points, so the gained point shows as a
  // current one.
  StopBlink();
  if (striker != nullptr && config != nullptr) {
    DrawRow(raised, equip_look::Basics(*config)[raised], equip_look::Points(*striker)[raised],
            equip_look::Maxima(*config)[raised]);
  }
  busy_ = true;
  // Sent after the level is stored, so listeners that read the striker's record find the new
  // values.
  EventManager::TriggerEvent(StrikersPanel::kEquipUpgrade, index_);
  app_services::PlaySound("upgrade");
  // The records are looked up again when the shrinking ends, since the choice between another
  // level and the back button depends on their state at that moment.
  buttonMotion_ = engine::DOScale(*upgrade_, 0.0f, 0.75f)->SetEase(engine::Ease::InBack)->OnComplete([this] {
    const DynamicConfig::Striker* now = StrikerAt(index_);
    const StaticConfig::Striker* limits = now != nullptr ? GameData::GetStriker(*now) : nullptr;
    // Another level only while the cards reach it and a property has room.
    if (now != nullptr && limits != nullptr && now->CanUpgrade() && !GameData::ReachMax(*limits, *now)) {
      // Refills everything for the new level and starts the blink on the next property while the
      // button grows back.
      Init(index_);
      buttonMotion_ = engine::DOScale(*upgrade_, 1.0f, 0.5f);
      busy_ = false;
    } else {
      // busy_ stays true on this path, so further upgrade calls are ignored until Show clears it.
      upgrade_->SetActive(false);
      buttonMotion_ = engine::DOScale(*back_, 1.0f, 0.5f);
    }
  });
}

// The motions' callbacks hold a pointer to this popup, so none of them may outlive it.
void UpgradePopup::OnDestroy() {
  StopMotions();
  StopBlink();
}
