/*
 * Builds one side's panel as a tree of named nodes, then drives it through pointers that Awake
 * finds by those same names, so a renamed node must be changed in both places. A turn runs a ring
 * tween and a ticking routine side by side; CountDown starts the pair and StopCountDown ends it.
 * The message bubble has its own fade and timed sequence, independent of the turn. The score
 * format and the badge follow the rule set in ShareClass, which has to be chosen before Init.
 */
#include "game/hud/PlayerInfoView.h"

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/routine/Routine.h"
#include "engine/scene/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "game/TableEvents.h"
#include "game/TableSound.h"
#include "game/hud/HudBuild.h"

using engine::Node;
using hud_build::AddImage;
using hud_build::AddText;

int PlayerInfoView::FreestyleTarget() { return ShareClass::sixBall ? 120 : 160; }

// Level 0 gives the plain 30 s, level 1 gives 31.5 s and level 10 gives (0.5 + 1) × 30 = 45 s.
float PlayerInfoView::CountDownSeconds(int timeLevel) {
  return (static_cast<float>(timeLevel) * 0.05f + 1.0f) * 30.0f;
}

PlayerInfoView& PlayerInfoView::Build(Node& parent, const std::string& name, bool bubbleBelow) {
  Node& panel = parent.AddChild(name);
  panel.SetSize({1000, 140});
  AddImage(panel, "Background", "Sprites/Table/PlayerPanel", {0, 0}, {1000, 140});

  // The ring runs around the avatar; the frame sits between them.
  Node& avatar = panel.AddChild("Avatar");
  avatar.SetLocalPosition({-420, 0});
  avatar.SetSize({150, 150});
  // The square portrait is cut to the round frame it sits in.
  AddImage(avatar, "Picture", "Sprites/Avatar/0", {0, 0}, {104, 104}).SetFill(engine::FillMethod::Disc);
  AddImage(avatar, "Frame", "Sprites/Frame/0", {0, 0}, {122, 122});
  engine::Image& ring = AddImage(avatar, "CountDown", "Sprites/Table/CountDownRing", {0, 0}, {150, 150});
  ring.SetFill(engine::FillMethod::Radial360);

  engine::Text& nameText = AddText(panel, "Name", "", {-170, 0}, {320, 56}, 40, hud_build::kCream);
  nameText.SetFont("Bold");
  nameText.SetAlign(engine::HorizontalAlign::Left);
  nameText.SetFit(true);

  AddImage(panel, "Queen", "Game/Puck/Red", {150, 0}, {64, 64});
  AddImage(panel, "BallIcon", "Sprites/Table/ScoreBadge", {300, 0}, {150, 96});
  AddImage(*panel.Find("BallIcon"), "Puck", "Game/Puck/Ivory Classic", {-40, 0}, {62, 62});

  engine::Text& score = AddText(panel, "Score", "0", {410, 0}, {170, 70}, 44, hud_build::kGold);
  score.SetFont("Bold");
  score.SetOutline(hud_build::kInk);
  score.SetFit(true);

  // The bubble lies on the board's frame rail between the two pockets of
  // its side (the rail is about 75 units high, the pockets' rims start 346
  // units from the centre), clear of the field and the slider, so a message
  // never hides a pocket or a control.
  Node& bubble = panel.AddChild("Message");
  // The two offsets differ because the panels sit at different distances from the board. The top
  // panel at 700 puts its bubble at 421, the bottom one at -790 puts it at -504; with the board's
  // centre near -42, both end up about 462 units from it.
  bubble.SetLocalPosition({0, bubbleBelow ? -279.0f : 286.0f});
  bubble.SetSize({600, 76});
  AddImage(bubble, "Background", "Sprites/Table/Bubble", {0, 0}, {600, 76});
  engine::Text& msg = AddText(bubble, "Text", "", {0, 0}, {570, 66}, 28, hud_build::kInk);
  msg.SetWrap(true);
  msg.SetFit(true);
  // Added last, so the children that Awake looks up by path already exist.
  return panel.AddComponent<PlayerInfoView>();
}

// A part that is not found stays null, and the setters that use these pointers skip it. The queen
// icon, the ring and the bubble are built visible and are hidden here until they are needed.
void PlayerInfoView::Awake() {
  Node& node = GetNode();
  auto text = [&](const char* path) -> engine::Text* {
    Node* n = node.Find(path);
    return n == nullptr ? nullptr : n->GetComponent<engine::Text>();
  };
  auto image = [&](const char* path) -> engine::Image* {
    Node* n = node.Find(path);
    return n == nullptr ? nullptr : n->GetComponent<engine::Image>();
  };
  nameText = text("Name");
  score = text("Score");
  queen = node.Find("Queen");
  ballIcon = node.Find("BallIcon");
  countDown = image("Avatar/CountDown");
  msgCg = node.Find("Message");
  msgText = text("Message/Text");
  puckImg = image("BallIcon/Puck");
  if (queen != nullptr) queen->SetActive(false);
  if (countDown != nullptr) countDown->GetNode().SetActive(false);
  if (msgCg != nullptr) {
    msgCg->SetGroupAlpha(0.0f);
    msgCg->SetActive(false);
  }
}

void PlayerInfoView::OnDestroy() {
  if (countDownTween_) countDownTween_->Kill();
  if (msgFade_) msgFade_->Kill();
  if (msgSequence_) msgSequence_->Kill();
}

// Hiding the badge in Freestyle hides the puck picture too, since that is its child. The score
// goes back to "0", or to "0/160" in Freestyle without sixBall.
void PlayerInfoView::Init(int puckIndex) {
  if (ballIcon != nullptr) ballIcon->SetActive(!ShareClass::IsFreestyle());
  SetScore(0);
  if (puckImg != nullptr) puckImg->SetPath(GameData::GetPuckSprite(puckIndex));
  StopCountDown();
}

void PlayerInfoView::SetPortrait(const std::string& avatar, const std::string& frame) {
  if (auto* picture = GetNode().Find("Avatar/Picture")) picture->GetComponent<engine::Image>()->SetPath(avatar);
  if (auto* ring = GetNode().Find("Avatar/Frame")) ring->GetComponent<engine::Image>()->SetPath(frame);
}

void PlayerInfoView::SetName(const std::string& name) {
  if (nameText != nullptr) nameText->SetText(name);
}

void PlayerInfoView::SetScore(int value) {
  if (score == nullptr) return;
  if (ShareClass::IsFreestyle()) {
    score->SetText(std::to_string(value) + "/" + std::to_string(FreestyleTarget()));
  } else {
    score->SetText(std::to_string(value));
  }
}

void PlayerInfoView::QueenLock() {
  if (queen != nullptr) queen->SetActive(true);
}

void PlayerInfoView::QueenUnlock() {
  if (queen != nullptr) queen->SetActive(false);
}

// Restarting is allowed: the running countdown is ended first, so two tweens or two ticking
// routines never overlap. Without a ring nothing starts, and then neither the ticking nor the
// overtime event comes.
void PlayerInfoView::CountDown(float time) {
  StopCountDown();
  if (countDown == nullptr) return;
  countDown->GetNode().SetActive(true);
  countDown->SetFillAmount(1.0f);
  countDownTween_ = engine::DOFillAmount(*countDown, 0.0f, time)
                        ->SetEase(engine::Ease::Linear)
                        ->OnComplete([] { EventManager::TriggerEvent(table_events::kOvertime); });
  soundRoutine_ = StartRoutine(Tick(time), "PlayerInfoView.Tick");
}

// May be called when nothing is running. Dropping the handle makes CountingDown report false at
// once.
void PlayerInfoView::StopCountDown() {
  if (countDown != nullptr) countDown->GetNode().SetActive(false);
  if (countDownTween_) countDownTween_->Kill();
  countDownTween_.reset();
  StopRoutine(soundRoutine_);
}

bool PlayerInfoView::CountingDown() const { return countDownTween_ && countDownTween_->IsActive(); }

// Waits in silence until at most kTickSeconds are left, then plays one sound a second. From 30 s
// that is 22 silent waits and 8 ticks; from 31.5 s it is 24 silent waits down to 7.5, then again 8
// ticks, the last with 0.5 s left.
engine::Routine PlayerInfoView::Tick(float time) {
  float remaining = time;
  while (remaining > static_cast<float>(kTickSeconds)) {
    remaining -= 1.0f;
    co_await engine::Wait(1.0f);
  }
  while (remaining > 0.0f) {
    remaining -= 1.0f;
    TableSound::Play("tiktok");
    co_await engine::Wait(1.0f);
  }
}

void PlayerInfoView::SendMsg(const std::string& msg) {
  if (msgText == nullptr || msgCg == nullptr) return;
  msgText->SetText(msg);
  // Both leftovers of an earlier message go first; otherwise its sequence would fade out and hide
  // the bubble while the new text is still being read.
  if (msgFade_) msgFade_->Kill();
  if (msgSequence_) msgSequence_->Kill();
  msgCg->SetActive(true);
  Node* bubble = msgCg;
  msgFade_ = engine::DOFade(*bubble, 1.0f, kBubbleFadeIn);
  auto sequence = engine::Sequence::Create();
  // The interval includes the fade-in, because that runs as a separate tween from the same moment:
  // fading out starts at 5.2 s and the node is switched off at 5.7 s.
  sequence->AppendInterval(kBubbleFadeIn + kBubbleShown)
      ->Append(engine::DOFade(*bubble, 0.0f, kBubbleFadeOut))
      ->AppendCallback([bubble] { bubble->SetActive(false); });
  // The callback holds a bare node pointer, so the sequence is tied to the bubble's life.
  sequence->SetLink(bubble->LifeToken());
  msgSequence_ = sequence;
}
