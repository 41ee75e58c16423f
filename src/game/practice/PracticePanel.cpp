/*
 * Builds the two-person practice table on a canvas and keeps its controls in step with the side to
 * move. Build creates the parts and stores pointers to them in the panel, so it has to run before
 * the other methods, which use most of those pointers unchecked. Start then fills in the texts
 * that depend on the rule set and gives the bottom side the first turn. Init picks puck and
 * striker designs and lays out the board, and ChangeTurn hands slider, baseline and striker skin
 * to the mover. The strikers live in GameLogic's static pointers, which ChangeTurn shares with the
 * setup callback installed by Init.
 */
#include "game/practice/PracticePanel.h"

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Slider.h"
#include "engine/node/Text.h"
#include "game/Ball.h"
#include "game/GameLogic.h"
#include "game/TableEvents.h"
#include "game/hud/GameTip.h"
#include "game/hud/HudBuild.h"
#include "game/hud/HudText.h"
#include "game/hud/Notify.h"
#include "game/hud/PlayerInfoView.h"
#include "game/shot/Aim.h"
#include "game/shot/ShotInput.h"
#include "game/table/TableBoard.h"

using engine::Node;
using engine::Vector2;
using engine::Vector3;
using hud_build::AddImage;
using hud_build::AddText;

using table_screen::kBottomPanelY;
using table_screen::kTopBarY;
using table_screen::kTopPanelY;

namespace {

constexpr int kClassicWhite = 0;
constexpr int kClassicBlack = 1;

std::string StrikerPicture(int index) { return "Game/Striker/" + GameData::GetName(ItemKind::Striker, index); }

// The practice table is the player's: the board selected for the table.
engine::Slider& AddSlider(Node& canvas, const std::string& name, float y) {
  // Both sliders start with the player's equipped striker on the handle; Init later gives the top
  // one its own picture.
  return table_screen::AddStrikerSlider(canvas, name, y, TableBoard::BoardPicture("Slider"),
                                        StrikerPicture(GameData::StrikerIndex()));
}

// Does nothing without a slider, a "Handle" node or an image on it, so a differently built slider
// just keeps its picture.
void ShowStriker(engine::Slider* slider, int index) {
  if (slider == nullptr) return;
  if (Node* grip = slider->GetNode().Find("Handle"))
    if (auto* picture = grip->GetComponent<engine::Image>()) picture->SetPath(StrikerPicture(index));
}

}  // namespace

// The result always differs from the player's design, so the two sides can be told apart: 1 gives
// 0, while 0 or 5 gives 1.
int PracticePanel::TopPuckDesign(int playerPuck) {
  return playerPuck == kClassicBlack ? kClassicWhite : kClassicBlack;
}

PracticePanel& PracticePanel::Build(Node& canvas) {
  AddImage(canvas, "Background", TableBoard::BoardPicture("BG"), {0, 0}, {1200, 2140});

  TableBoard& board = table_screen::AddBoard(canvas);
  board.ShowEquippedBoard();
  ShotInput& shot = board.PieceRoot().AddComponent<ShotInput>();

  engine::Slider& bottom = AddSlider(canvas, "BottomSlider", kBottomSliderY);
  engine::Slider& top = AddSlider(canvas, "TopSlider", kTopSliderY);
  // Both people slide freely: practice has no opponent to lock out.
  shot.BindSlider(bottom, -3.5f, false);
  shot.BindSlider(top, 3.5f, false);

  PlayerInfoView& playerInfo = PlayerInfoView::Build(canvas, "PlayerInfo", false);
  playerInfo.GetNode().SetLocalPosition({0, kBottomPanelY});
  PlayerInfoView& aiInfo = PlayerInfoView::Build(canvas, "AIInfo", true);
  aiInfo.GetNode().SetLocalPosition({0, kTopPanelY});

  // The top bar: settings on the left, the rule set's name, Freestyle's points.
  engine::Button& settingButton = table_screen::AddSettingButton(canvas);
  engine::Text& title = AddText(canvas, "Title", "", {-130, kTopBarY}, {520, 70}, 44, hud_build::kCream);
  title.SetFont("Bold");
  title.SetOutline(hud_build::kInk);
  title.SetFit(true);
  table_screen::AddScoreRule(canvas, 290);

  Notify& notify = Notify::Build(canvas);
  // Centres the notice on the board rather than the canvas: -0.5 × 1000/12 is about -41.7 layout
  // units.
  notify.GetNode().SetLocalPosition({0, kBoardY * kUnit});
  GameTip& tip = GameTip::Build(canvas);
  tip.GetNode().SetLocalPosition({0, table_screen::kTipY});

  // The panel sits directly under the canvas because Start looks up "Title" through its parent
  // node.
  PracticePanel& panel = canvas.AddChild("PracticePanel").AddComponent<PracticePanel>();
  panel.board = &board;
  panel.shot = &shot;
  panel.bottomSlider = &bottom;
  panel.topSlider = &top;
  // The track pictures are nodes of their own, found by slider name plus "Bg". ChangeTurn uses
  // both without a null check, so renaming a slider means changing these lookups too.
  panel.bottomSliderBg = canvas.Find("BottomSliderBg");
  panel.topSliderBg = canvas.Find("TopSliderBg");
  panel.playerInfo = &playerInfo;
  panel.aiInfo = &aiInfo;
  panel.playerScore = playerInfo.score;
  panel.oppenontScore = aiInfo.score;
  panel.scoreRule = canvas.Find("ScoreRule");
  panel.scoreRuleRedRt = canvas.Find("ScoreRule/Red");
  panel.notify = &notify;
  panel.gameTip = &tip;
  settingButton.onClick.AddListener([&panel] { panel.OnSettingClick(); });
  return panel;
}

void PracticePanel::Start() {
  shot->aim->Hide();
  if (scoreRule != nullptr) scoreRule->SetActive(ShareClass::IsFreestyle());
  if (Node* title = GetNode().Parent()->Find("Title")) {
    auto* text = title->GetComponent<engine::Text>();
    // The text key is the mode's name followed by " Practice", so renaming a mode also changes the
    // key looked up here.
    text->SetText(hud_text::Localize(std::string(ModeName(ShareClass::mode)) + " Practice"));
    // Freestyle's points share the top bar with the title.
    if (ShareClass::IsFreestyle()) {
      // Measured from its centre, the title spans -390 to 130 as built and -390 to 60 here: the
      // left edge stays put and the right one draws back from the legend.
      title->SetLocalPosition({-165, kTopBarY});
      title->SetSize({450, 70});
      text->SetFontSize(38);
    }
  }
  playerInfo->SetName(hud_text::Localize("Player {0}", {"1"}));
  aiInfo->SetName(hud_text::Localize("Player {0}", {"2"}));
  // The device is the player's: the bottom seat wears their portrait; the
  // guest across the board keeps the plain one.
  playerInfo->SetPortrait(GameData::Avatar(), GameData::Frame());
  // The bottom side opens, so the top slider and its track are hidden from the start.
  ChangeTurn(RoleType::Player);
  board->UpdateBoardOffset();
}

void PracticePanel::Init(Vector3 cuePos) {
  // Freestyle scores by colour: its pucks keep the classic pair, as in a
  // match. Elsewhere the bottom side's pucks are the player's set.
  const int playerPuck = ShareClass::IsFreestyle() ? kClassicWhite : GameData::PuckIndex();
  const int topPuck = ShareClass::IsFreestyle() ? kClassicBlack : TopPuckDesign(playerPuck);
  // Stored ahead of board->Init, like the striker setup below, so both are in place when the board
  // is laid out.
  Ball::opponentPuck = topPuck;
  // Captured by value, so the callback doesn't depend on this panel; a later change of
  // aiStrikerIndex reaches it only through another Init.
  const int topStriker = aiStrikerIndex;
  board->strikerSetup = [topStriker](TableBoard& table, Vector3 at) {
    // Both sides shoot the one striker; it shows the mover's (ChangeTurn).
    GameLogic::playerCue = table.CreateStriker("Striker", at);
    GameLogic::playerCue->SetSkin(GameData::StrikerIndex());
    GameLogic::aiCue = table.CreateStriker("Striker", at);
    GameLogic::aiCue->SetSkin(topStriker);
    GameLogic::cue = GameLogic::playerCue;
  };
  board->Init(cuePos);
  shot->InitCues(GameData::StrikerIndex(), GameData::HaloIndex(), aiStrikerIndex, aiHaloIndex);
  ShowStriker(bottomSlider, GameData::StrikerIndex());
  ShowStriker(topSlider, aiStrikerIndex);
  aiInfo->Init(topPuck);
  playerInfo->Init(playerPuck);
  // Freestyle's "score/target" needs the wider box; a plain count sits
  // right of the puck badge. Both are placed in the side's own panel.
  const bool freestyle = ShareClass::IsFreestyle();
  for (engine::Text* score : {playerScore, oppenontScore}) {
    if (score == nullptr) continue;
    score->SetFontSize(freestyle ? 40.0f : 44.0f);
    // The wide box spans 312.5 to 487.5 around x = 400, the narrow one 400 to 450 around x = 425.
    score->GetNode().SetSize(freestyle ? Vector2{175, 60} : Vector2{50, 60});
    score->GetNode().SetLocalPosition(freestyle ? Vector2{400, 0} : Vector2{425, 0});
  }
}

// Any role other than AI counts as the bottom side. Exactly one slider stays active, and the shot
// input is pointed at that same one.
void PracticePanel::ChangeTurn(RoleType type) {
  sideToMove_ = type;
  const bool top = type == RoleType::AI;
  topSlider->GetNode().SetActive(top);
  topSliderBg->SetActive(top);
  bottomSlider->GetNode().SetActive(!top);
  bottomSliderBg->SetActive(!top);
  shot->SetSlider(top ? topSlider : bottomSlider);
  shot->SetBaseline(type);
  // The pointer can still be null when Start makes the opening call, as strikers come from the
  // setup callback. Only playerCue is reskinned, whichever side moves.
  if (GameLogic::playerCue != nullptr) GameLogic::playerCue->SetSkin(top ? aiStrikerIndex : GameData::StrikerIndex());
}

void PracticePanel::OnSendMsg(RoleType role, std::string msg) {
  if (PlayerInfoView* view = View(role)) view->SendMsg(msg);
}

