/*
 * Builds the match screen under a canvas and then drives it from events. Build creates the visible
 * parts first and the panel component last, handing it pointers to them. Awake subscribes to the
 * events, Start fills in names, stake and the layout for the mode, Init sets out the board with
 * both strikers, and Openning introduces the first turn. The opponent's looks come from the static
 * AI fields and the player's from GameData, so both must be set before Start and Init read them.
 */
#include "match/GamePanel.h"

#include "ai/AI.h"
#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Slider.h"
#include "engine/node/Text.h"
#include "game/GameLogic.h"
#include "game/TableEvents.h"
#include "game/hud/GameTip.h"
#include "game/hud/HudBuild.h"
#include "game/hud/HudText.h"
#include "game/hud/Notify.h"
#include "game/hud/PlayerInfoView.h"
#include "match/AIInfo.h"
#include "match/AISwingPlayback.h"
#include "match/OpponentShot.h"
#include "game/shot/Aim.h"
#include "game/shot/ShotInput.h"
#include "game/Ball.h"
#include "game/table/TableBoard.h"

using engine::Node;
using engine::Vector2;
using engine::Vector3;
using hud_build::AddImage;
using hud_build::AddText;

using table_screen::kBottomPanelY;
using table_screen::kTopBarY;
using table_screen::kTopPanelY;

GamePanel& GamePanel::Build(Node& canvas) {
  AddImage(canvas, "Background", TableBoard::BoardPicture("BG"), {0, 0}, {1200, 2140});

  TableBoard& board = table_screen::AddBoard(canvas);
  board.ShowEquippedBoard();
  ShotInput& shot = board.PieceRoot().AddComponent<ShotInput>();

  engine::Slider& slider = table_screen::AddStrikerSlider(
      canvas, "Slider", kSliderY, TableBoard::BoardPicture("Slider"),
      "Game/Striker/" + GameData::GetName(2, GameData::StrikerIndex()));
  // The match's slider moves only while the player may act.
  shot.BindSlider(slider, -3.5f, true);
  shot.SetSlider(&slider);

  PlayerInfoView& playerInfo = PlayerInfoView::Build(canvas, "PlayerInfo", false);
  playerInfo.GetNode().SetLocalPosition({0, kBottomPanelY});
  PlayerInfoView& aiInfo = PlayerInfoView::Build(canvas, "AIInfo", true);
  aiInfo.GetNode().SetLocalPosition({0, kTopPanelY});
  AIInfo& opponent = aiInfo.GetNode().AddComponent<AIInfo>();
  // The results of Find are used unchecked, so the side panel must keep children at these two
  // paths.
  opponent.avatar = aiInfo.GetNode().Find("Avatar/Picture")->GetComponent<engine::Image>();
  opponent.frame = aiInfo.GetNode().Find("Avatar/Frame")->GetComponent<engine::Image>();
  opponent.name = aiInfo.nameText;

  engine::Button& settingButton = table_screen::AddSettingButton(canvas);

  // The stake pot in the top bar.
  Node& reward = canvas.AddChild("Reward");
  reward.SetLocalPosition({0, kTopBarY});
  reward.SetSize({360, 90});
  AddImage(reward, "Coin", "Sprites/Coin", {-120, 0}, {70, 70});
  engine::Text& rewardText = AddText(reward, "Text", "", {40, 0}, {240, 70}, 48, hud_build::kGold);
  rewardText.SetFont("Bold");
  rewardText.SetOutline(hud_build::kInk);
  rewardText.SetFit(true);

  // The legend is built in either mode; Start decides whether it shows.
  Node& scoreRule = table_screen::AddScoreRule(canvas, kScoreRuleX);

  Node& win = canvas.AddChild("WinEffect");
  win.SetLocalPosition({0, kBoardY * kUnit});
  AddImage(win, "Glow", "Sprites/Striker/Legend/Glow", {0, 0}, {1000, 1000});
  win.SetActive(false);

  Notify& notify = Notify::Build(canvas);
  notify.GetNode().SetLocalPosition({0, kBoardY * kUnit});
  GameTip& tip = GameTip::Build(canvas);
  tip.GetNode().SetLocalPosition({0, table_screen::kTipY});

  // The panel's node must stay a direct child of the canvas, because HideHud reaches the other
  // parts by name through its parent.
  GamePanel& panel = canvas.AddChild("GamePanel").AddComponent<GamePanel>();
  panel.board = &board;
  panel.shot = &shot;
  panel.slider = &slider;
  panel.playerInfo = &playerInfo;
  panel.aiInfo = &aiInfo;
  panel.playerName = playerInfo.nameText;
  panel.rewardText = &rewardText;
  panel.winEffect = &win;
  panel.scoreRule = &scoreRule;
  panel.scoreRuleRedRt = scoreRule.Find("Red");
  panel.notify = &notify;
  panel.gameTip = &tip;
  // The click handler holds a reference to the panel, so the panel has to live as long as the
  // button can be clicked.
  settingButton.onClick.AddListener([&panel] { panel.OnSettingClick(); });
  return panel;
}

void GamePanel::Awake() {
  GamePanelBase::Awake();
  opponent_shot::UseCurveAsset();
  EventManager::StartListening("AISwing", EventCallback<EventArgs>(this, &GamePanel::OnAISwing));
  EventManager::StartListening(table_events::kGamePlay, EventCallback<>(this, &GamePanel::OnGamePlay));
  EventManager::StartListening(table_events::kGameOver, EventCallback<bool>(this, &GamePanel::OnGameOver));
}

// Each callback is built again from the same object and method as in Awake, so a subscription
// added there needs its counterpart here. A playback still running is killed too, as its timeline
// works on the shot input and would otherwise go on to strike.
void GamePanel::OnDestroy() {
  EventManager::StopListening("AISwing", EventCallback<EventArgs>(this, &GamePanel::OnAISwing));
  EventManager::StopListening(table_events::kGamePlay, EventCallback<>(this, &GamePanel::OnGamePlay));
  EventManager::StopListening(table_events::kGameOver, EventCallback<bool>(this, &GamePanel::OnGameOver));
  if (shot != nullptr) shot->KillAiSwing();
  GamePanelBase::OnDestroy();
}

void GamePanel::Start() {
  shot->aim->Hide();
  // Freestyle's points legend shares the top bar with the stake pot.
  const bool freestyle = ShareClass::IsFreestyle();
  if (scoreRule != nullptr) scoreRule->SetActive(freestyle);
  // The pot is moved as a whole through the text's parent: x is -150 in Freestyle, which leaves
  // room for the legend at 290, and 0 otherwise.
  if (Node* reward = rewardText->GetNode().Parent()) reward->SetLocalPosition({freestyle ? kRewardFreestyleX : 0.0f, kTopBarY});
  rewardText->SetText(ShareClass::pledgeStr);
  playerInfo->SetName(GameData::UserName());
  playerInfo->SetPortrait(GameData::Avatar(), GameData::Frame());
  // Build assigns the component's pictures and name only after adding it, so a refresh on becoming
  // visible could come before they are set; this one comes after.
  if (auto* opponent = aiInfo->GetNode().GetComponent<AIInfo>()) opponent->Refresh();
  board->UpdateBoardOffset();
}

// The striker setup is stored on the board before its Init runs. It captures playerFirst by value
// because the stored function outlives this call. Both strikers are created at the same position,
// and GameLogic::cue picks the one that moves first: with playerFirst false it is aiCue.
void GamePanel::Init(Vector3 cuePos, bool playerFirst) {
  board->strikerSetup = [playerFirst](TableBoard& table, Vector3 at) {
    GameLogic::playerCue = table.CreateStriker("Striker", at);
    GameLogic::playerCue->SetSkin(GameData::StrikerIndex());
    GameLogic::aiCue = table.CreateStriker("Striker", at);
    GameLogic::aiCue->SetSkin(AILogic::AI::striker);
    GameLogic::cue = playerFirst ? GameLogic::playerCue : GameLogic::aiCue;
  };
  // The opponent's pucks show its own set, as its panel does.
  Ball::opponentPuck = AILogic::AI::puck;
  board->Init(cuePos);
  shot->InitCues(GameData::StrikerIndex(), GameData::HaloIndex(), AILogic::AI::striker, AILogic::AI::halo);
  aiStrikerIndex = AILogic::AI::striker;
  notify->opponentPuck = AILogic::AI::puck;
  aiInfo->Init(AILogic::AI::puck);
  playerInfo->Init(GameData::PuckIndex());
}

// Any role other than Player gets the opponent's opening texts.
void GamePanel::Openning(RoleType type, std::function<void()> callback) {
  shot->Openning(type, std::move(callback));
  const bool playerFirst = type == RoleType::Player;
  notify->Openning(playerFirst);
  EventManager::TriggerEvent(table_events::kGameTip,
                             hud_text::Localize(playerFirst ? "You go first, it's your turn" : "Opponent goes first"));
  playerInfo->SendMsg(hud_text::Localize("Pot all your pucks to win the match"));
}

// AISwingPlayback::Play needs the top side's handle to be the current one, so a request that
// arrives while another handle is active is dropped with a warning. The strike itself is read from
// opponent_shot at this moment, not from the request.
void GamePanel::OnAISwing(EventArgs request) {
  if (shot->virtualCue != shot->aiVCue) {
    engine::LogWarning("GamePanel: \"AISwing\" outside the opponent's turn is ignored");
    return;
  }
  AISwingPlayback::Play(*shot, request, opponent_shot::Current());
}

void GamePanel::OnGamePlay() { winEffect->SetActive(false); }

// Parts are looked up by node name and absent ones are skipped, so a new part over the board must
// be added to this list, and a renamed one would silently stay visible.
void GamePanel::HideHud() {
  Node& canvas = *GetNode().Parent();
  for (const char* name : {"PlayerInfo", "AIInfo", "Reward", "ScoreRule", "SettingButton", "Slider", "SliderBg", "TestMode"})
    if (Node* node = canvas.Find(name)) node->SetActive(false);
  notify->GetNode().SetActive(false);
  gameTip->HideTip();
}

// A loss leaves the glow as it is; OnGamePlay is what switches it off again.
void GamePanel::OnGameOver(bool win) {
  notify->WinOrLose(win);
  if (win) winEffect->SetActive(true);
}

// The match shows every message in the player's bubble.
void GamePanel::OnSendMsg(RoleType role, std::string msg) {
  (void)role;
  playerInfo->SendMsg(msg);
}

