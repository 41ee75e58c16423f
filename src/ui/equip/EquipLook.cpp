/*
 * Turns equipment numbers into what the tiles and popups draw: sprite paths, progress text and
 * shares, and striker property bars. BuildPropertyBar makes a bar's nodes once and returns
 * pointers to them, and Draw then sets their fills from the points it is given. Points, Basics and
 * Maxima all list force, aim, time, the same order as the bar numbers, so one index serves them
 * all.
 */
#include "ui/equip/EquipLook.h"

#include <algorithm>

#include "core/LanguageText.h"
#include "data/GameData.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/widgets/QualityLook.h"
#include "ui/widgets/UiParts.h"

namespace equip_look {

std::string TileBackground(Quality quality) { return std::string("Sprites/Equip/Tile") + quality_look::Name(quality); }

int Requirement(int kind, int index) { return GameData::GetUpgradleCount(kind, index); }

std::string ProgressText(int have, int target) { return std::to_string(have) + "/" + std::to_string(target); }

float ProgressShare(int have, int target) {
  // A target of zero or less counts as reached, which also avoids a division by zero. Otherwise 10
  // of 25 gives 0.4, and 30 of 25 is held at 1.
  if (target <= 0) return 1.0f;
  return std::clamp(static_cast<float>(have) / static_cast<float>(target), 0.0f, 1.0f);
}

void ShowPlain(engine::Text& text, const std::string& value) {
  if (auto* bound = text.GetNode().GetComponent<LanguageText>()) bound->SetKey("");
  text.SetText(value);
}

void PropertyBar::Draw(int basicPoints, int now, int maxPoints) const {
  // Points run on a scale of 10.
  max->SetFillAmount(static_cast<float>(maxPoints) / 10.0f);
  value->SetFillAmount(static_cast<float>(now) / 10.0f);
  basic->SetFillAmount(static_cast<float>(basicPoints) / 10.0f);
  // A caller that wants the preview visible has to switch it on after Draw.
  next->GetNode().SetActive(false);
}

PropertyBar BuildPropertyBar(engine::Node& parent, int property, engine::Vector2 position, engine::Vector2 rowSize,
                             engine::Vector2 barAt, engine::Vector2 barSize, float fontSize, bool withName) {
  static const char* const kNames[] = {"Force", "Aim", "Time"};
  const char* name = kNames[std::clamp(property, 0, 2)];
  engine::Node& row = parent.AddChild(name);
  row.SetLocalPosition(position);
  row.SetSize(rowSize);
  const float icon = rowSize.y;
  ui_parts::AddPicture(row, "Icon", std::string("Sprites/Card/Icon") + name, {-rowSize.x / 2 + icon / 2, 0},
                       {icon, icon});
  PropertyBar bar;
  bar.node = &row;
  if (withName) {
    const float left = -rowSize.x / 2 + icon + 8;
    // The name gets the room between icon and bar, less 8 on both sides. In the item popup's row
    // left is -230 + 44 + 8 = -178 and the width 95 - 135 + 178 - 8 = 130.
    const float width = barAt.x - barSize.x / 2 - left - 8;
    bar.name = &ui_parts::AddLabel(row, "Name", name, {left + width / 2, 0}, {width, rowSize.y}, fontSize);
  }
  ui_parts::AddPicture(row, "Track", "Sprites/Card/PropertyTrack", barAt, barSize);
  bar.max = &ui_parts::AddPicture(row, "Max", "Sprites/Card/PropertyFill", barAt, barSize);
  bar.max->SetColor(engine::Color{1, 1, 1, 0.22f});
  // Added before the points now, so that they cover its lower part and just the step beyond them
  // shows.
  bar.next = &ui_parts::AddPicture(row, "Next", "Sprites/Card/PropertyNext", barAt, barSize);
  bar.value = &ui_parts::AddPicture(row, "Value", "Sprites/Card/PropertyFill", barAt, barSize);
  bar.basic = &ui_parts::AddPicture(row, "Basic", "Sprites/Card/PropertyBasic", barAt, barSize);
  for (engine::Image* fill : {bar.max, bar.next, bar.value, bar.basic}) fill->SetFill(engine::FillMethod::Horizontal);
  bar.next->GetNode().SetActive(false);
  return bar;
}

std::array<int, 3> Points(const DynamicConfig::Striker& striker) { return {striker.force, striker.aim, striker.time}; }
std::array<int, 3> Basics(const StaticConfig::Striker& config) {
  return {config.force.basic, config.aim.basic, config.time.basic};
}
std::array<int, 3> Maxima(const StaticConfig::Striker& config) {
  return {config.force.max, config.aim.max, config.time.max};
}

}  // namespace equip_look
