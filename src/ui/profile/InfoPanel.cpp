/*
 * Shows a player's record and the equipment in use, with property bars for the striker. Build
 * creates the nodes once and stores pointers to the texts and pictures that change; SetData fills
 * them from GameData and has to be called again whenever that data changes, since nothing here
 * listens for it. Between calls only the animated striker display is remembered, so that it is
 * replaced when the striker changes and otherwise left running. Taps on the plates go out through
 * onEquipClick, which the owner sets.
 */
#include "ui/profile/InfoPanel.h"

#include <string>

#include "core/GameTypes.h"
#include "data/ChestReward.h"
#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "ui/AppServices.h"
#include "ui/prefabs/Prefabs.h"
#include "ui/profile/WinRate.h"
#include "ui/widgets/QualityLook.h"
#include "ui/widgets/UiParts.h"

using engine::Node;
using engine::Vector2;

namespace {

// One figure of the record: its caption over its value.
engine::Text& AddFigure(Node& parent, const char* name, const char* key, Vector2 position) {
  Node& plate = ui_parts::AddPicture(parent, name, "Sprites/Profile/StatPlate", position, {440, 104}).GetNode();
  ui_parts::AddLabel(plate, "Caption", key, {0, 24}, {400, 40}, 28, ui_parts::kCream);
  return ui_parts::AddPlainLabel(plate, "Value", "0", {0, -20}, {400, 50}, 40, ui_parts::kGold, true);
}

// The parts of one equipment plate, passed from AddEquipPlate to Build. The pointers are borrowed
// from the node tree, and `quality` stays null on a plate built without that line.
struct EquipPlate {
  Node* node = nullptr;
  engine::Image* picture = nullptr;
  engine::Text* name = nullptr;
  engine::Text* quality = nullptr;
};

EquipPlate AddEquipPlate(Node& parent, const char* name, float x, Vector2 pictureSize, bool withQuality) {
  EquipPlate plate;
  Node& node = parent.AddChild(name);
  node.SetLocalPosition({x, -95});
  node.SetSize({224, 330});
  node.AddComponent<engine::Image>("Sprites/Profile/EquipPlate");
  plate.node = &node;
  plate.picture = &ui_parts::AddPicture(node, "Picture", "", {0, 50}, pictureSize);
  // Pictures are swapped in by SetData, and this keeps one of another shape from being stretched
  // to the box.
  plate.picture->SetPreserveAspect(true);
  plate.name = &ui_parts::AddPlainLabel(node, "Name", "", {0, -78}, {204, 44}, 28, ui_parts::kCream, true);
  if (withQuality) plate.quality = &ui_parts::AddPlainLabel(node, "Quality", "", {0, -122}, {204, 36}, 26);
  return plate;
}

// Sets wording and colour together, so a plate never keeps the colour of the item it showed
// before.
void ShowQuality(engine::Text& text, Quality quality) {
  app_services::BindText(text, quality_look::Name(quality));
  text.SetColor(quality_look::TextColor(quality));
}

}  // namespace

InfoPanel& InfoPanel::Build(Node& parent, Vector2 position) {
  Node& node = parent.AddChild("Info");
  node.SetLocalPosition(position);
  node.SetSize({940, 880});
  InfoPanel& info = node.AddComponent<InfoPanel>();

  // Two columns of plates 440 wide at x -228 and 228 leave 16 units between them; rows 116 apart
  // leave 12 between plates 104 tall.
  info.totalWinnings = &AddFigure(node, "TotalWinnings", "Total winnings", {-228, 370});
  info.totalGames = &AddFigure(node, "TotalGames", "Matches played", {228, 370});
  info.gamesWon = &AddFigure(node, "GamesWon", "Matches won", {-228, 254});
  info.winRate = &AddFigure(node, "WinRate", "Win rate", {228, 254});
  info.winStreak = &AddFigure(node, "WinStreak", "Win streak", {-228, 138});
  info.bestWinStreak = &AddFigure(node, "BestWinStreak", "Best win streak", {228, 138});

  const EquipPlate striker = AddEquipPlate(node, "Striker", -354, {150, 150}, true);
  const EquipPlate puck = AddEquipPlate(node, "Puck", -118, {150, 150}, true);
  const EquipPlate board = AddEquipPlate(node, "Board", 118, {150, 188}, true);
  // The halo plate has no quality line, so there is no pointer to store below and SetData writes
  // none.
  const EquipPlate halo = AddEquipPlate(node, "Halo", 354, {170, 170}, false);
  info.striker = striker.picture;
  info.strikerName = striker.name;
  info.strikerQuality = striker.quality;
  info.strikerHolder_ = striker.node;
  info.puck = puck.picture;
  info.puckName = puck.name;
  info.puckQuality = puck.quality;
  info.board = board.picture;
  info.boardName = board.name;
  info.boardQuality = board.quality;
  info.halo = halo.picture;
  info.haloName = halo.name;
  // Every plate leads to its collection on the equipment page, the halo's too.
  const std::pair<Node*, int> shortcuts[] = {{striker.node, ItemKind::Striker},
                                             {puck.node, ItemKind::Puck},
                                             {board.node, ItemKind::Board},
                                             {halo.node, ItemKind::Halo}};
  for (const auto& [plate, kind] : shortcuts) {
    // `kind` is copied because the array it comes from is gone once Build returns. The callback is
    // looked up on each tap, so the owner may set it after Build; until then a tap only clicks.
    plate->AddComponent<engine::Button>().onClick.AddListener([&info, kind = kind] {
      app_services::PlayUiClick(0);
      if (info.onEquipClick) info.onEquipClick(kind);
    });
  }

  // The striker's properties under the plates. Each bar is its own set of
  // fills, so changing one never touches another.
  static const char* const kNames[] = {"Force", "Aim", "Time"};
  // Same order as kNames, since one index picks both the caption and the bar.
  PropertyBar* bars[] = {&info.force, &info.aim, &info.time};
  for (int i = 0; i < 3; ++i) {
    Node& row = node.AddChild(kNames[i]);
    // Rows are centred at y -310, -358 and -406; the last ends at -428, just inside the panel's
    // lower edge at -440.
    row.SetLocalPosition({0, -310.0f - 48.0f * static_cast<float>(i)});
    row.SetSize({900, 44});
    ui_parts::AddPicture(row, "Icon", std::string("Sprites/Card/Icon") + kNames[i], {-420, 0}, {42, 42});
    ui_parts::AddLabel(row, "Name", kNames[i], {-300, 0}, {180, 40}, 30, ui_parts::kCream, false)
        .SetAlign(engine::HorizontalAlign::Left);
    const Vector2 bar{640, 28};
    const Vector2 at{120, 0};
    ui_parts::AddPicture(row, "Track", "Sprites/Card/PropertyTrack", at, bar);
    PropertyBar& handles = *bars[i];
    // The creation order is the drawing order: the faint maximum lies at the back, the present
    // points over it and the basic points in front. With basic 4, present 6 and maximum 9, all
    // three lengths stay visible.
    handles.max = &ui_parts::AddPicture(row, "Max", "Sprites/Card/PropertyFill", at, bar);
    handles.max->SetColor(engine::Color{1, 1, 1, 0.22f});
    handles.value = &ui_parts::AddPicture(row, "Value", "Sprites/Card/PropertyFill", at, bar);
    handles.basic = &ui_parts::AddPicture(row, "Basic", "Sprites/Card/PropertyBasic", at, bar);
    for (engine::Image* fill : {handles.max, handles.value, handles.basic}) fill->SetFill(engine::FillMethod::Horizontal);
  }
  return info;
}

void InfoPanel::SetData() {
  const Stats& stats = GameData::stats();
  totalWinnings->SetText(std::to_string(stats.winnings));
  totalGames->SetText(std::to_string(stats.played));
  gamesWon->SetText(std::to_string(stats.won));
  winRate->SetText(profile_stats::WinRateText(stats.won, stats.played));
  winStreak->SetText(std::to_string(stats.winStreak));
  bestWinStreak->SetText(std::to_string(stats.bestWinStreak));

  const int boardIndex = GameData::BoardIndex();
  // The board's picture path is made from the item's name, so the file must carry that name; the
  // other three kinds ask GetIcon.
  board->SetPath("Sprites/BoardProfile/" + GameData::GetName(ItemKind::Board, boardIndex));
  boardName->SetText(GameData::GetName(ItemKind::Board, boardIndex));
  ShowQuality(*boardQuality, GameData::GetQuality(ItemKind::Board, boardIndex));

  const int haloIndex = GameData::HaloIndex();
  halo->SetPath(GameData::GetIcon(ItemKind::Halo, haloIndex, "Sprites"));
  haloName->SetText(GameData::GetName(ItemKind::Halo, haloIndex));

  const int puckIndex = GameData::PuckIndex();
  puck->SetPath(GameData::GetIcon(ItemKind::Puck, puckIndex, "Sprites"));
  puckName->SetText(GameData::GetName(ItemKind::Puck, puckIndex));
  ShowQuality(*puckQuality, GameData::GetQuality(ItemKind::Puck, puckIndex));

  const int strikerIndex = GameData::StrikerIndex();
  const Quality strikerQualityValue = GameData::GetQuality(ItemKind::Striker, strikerIndex);
  strikerName->SetText(GameData::GetName(ItemKind::Striker, strikerIndex));
  ShowQuality(*strikerQuality, strikerQualityValue);
  striker->SetPath(GameData::GetIcon(ItemKind::Striker, strikerIndex, "Sprites"));
  // A display made for another striker is dropped first. While the striker stays the same it is
  // kept, so refreshing the figures does not restart its motion. legendFor_ is -1 whenever legend_
  // is null.
  if (legend_ != nullptr && legendFor_ != strikerIndex) {
    legend_->Destroy();
    legend_ = nullptr;
    legendFor_ = -1;
  }
  if (legend_ == nullptr && strikerQualityValue == Quality::Legend) {
    // BuildPrefab reports only success, so the new display is found as the last child, and the
    // count confirms that one was added. If it fails, legend_ stays null, the still picture is
    // shown and the next SetData tries again.
    const std::size_t before = strikerHolder_->ChildCount();
    if (BuildPrefab(GameData::GetLegendDisplay(strikerIndex), *strikerHolder_) &&
        strikerHolder_->ChildCount() > before) {
      legend_ = &strikerHolder_->Child(strikerHolder_->ChildCount() - 1);
      // Drawn at 256; it takes the picture's place, just over the plate.
      legend_->SetLocalPosition({10, 50});
      // 150 / 256 is about 0.59, which brings the display down to the 150 units of the still
      // picture.
      legend_->SetLocalScale(150.0f / 256.0f);
      // The holder's children are the picture, the name and the quality; index 1 puts the display
      // before both texts, so they are drawn over it.
      legend_->SetSiblingIndex(1);
      legendFor_ = strikerIndex;
    }
  }
  // Exactly one of the two is seen: the still picture returns as soon as there is no display.
  striker->GetNode().SetActive(legend_ == nullptr);

  const DynamicConfig::Striker* mine = nullptr;
  const auto& strikers = GameData::equipData().strikers;
  // An index outside the player's list leaves `mine` null, and all three bars are then drawn
  // empty.
  if (strikerIndex >= 0 && static_cast<std::size_t>(strikerIndex) < strikers.size())
    mine = &strikers[static_cast<std::size_t>(strikerIndex)];
  const StaticConfig::Striker* config = mine != nullptr ? GameData::GetStriker(*mine) : nullptr;
  PropertyBar* bars[] = {&force, &aim, &time};
  for (int i = 0; i < 3; ++i) {
    // Without a catalogue entry the limits stay null and the basic and maximum fills go to 0,
    // while the present points are still shown if the player's striker was found.
    const StaticConfig::Property* limits[] = {nullptr, nullptr, nullptr};
    if (config != nullptr) {
      limits[0] = &config->force;
      limits[1] = &config->aim;
      limits[2] = &config->time;
    }
    // Must keep the order force, aim, time used by `bars` and `limits`, or a bar would show
    // another property's points.
    const int now[] = {mine ? mine->force : 0, mine ? mine->aim : 0, mine ? mine->time : 0};
    // Points run on a scale of 10.
    bars[i]->basic->SetFillAmount(limits[i] ? static_cast<float>(limits[i]->basic) / 10.0f : 0.0f);
    bars[i]->max->SetFillAmount(limits[i] ? static_cast<float>(limits[i]->max) / 10.0f : 0.0f);
    // The cast comes before the division: 6 points give 0.6, where whole-number division would
    // give 0.
    bars[i]->value->SetFillAmount(static_cast<float>(now[i]) / 10.0f);
  }
}
