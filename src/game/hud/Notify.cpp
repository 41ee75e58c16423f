/*
 * Shows the central notice for the opening, a foul or the result. Each of these calls runs the
 * same steps: Prepare sets the layout, the text is filled in, Show starts the fade-in and Hide
 * schedules the fade-out. Show has to come before Hide, because it kills all pending fades,
 * including the one Hide creates.
 */
#include "game/hud/Notify.h"

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "game/TableEvents.h"
#include "game/hud/HudBuild.h"
#include "game/hud/HudText.h"
#include "game/hud/PlayerInfoView.h"

using engine::Node;

Notify& Notify::Build(Node& parent) {
  Node& notice = parent.AddChild("Notify");
  notice.SetSize({940, kHeight});
  hud_build::AddImage(notice, "Background", "Sprites/Table/Notice", {0, 0}, {940, kHeight});
  engine::Text& text = hud_build::AddText(notice, "Content", "", {0, 0}, {820, kHeight - 60.0f}, kTextSize,
                                          hud_build::kCream);
  text.SetFont("Bold");
  text.SetWrap(true);
  text.SetFit(true);
  text.SetOutline(hud_build::kInk);
  // The opening's puck sits at the end of "Pot the", right of the text.
  Node& puckRoot = notice.AddChild("PuckRoot");
  puckRoot.SetLocalPosition({330, 0});
  puckRoot.SetSize({90, 90});
  hud_build::AddImage(puckRoot, "Puck", "Game/Puck/Ivory Classic", {0, 0}, {84, 84});
  // Added last, since Awake looks up the text and the puck by their paths.
  return notice.AddComponent<Notify>();
}

void Notify::Awake() {
  rt = &GetNode();
  content = rt->Find("Content")->GetComponent<engine::Text>();
  puck = rt->Find("PuckRoot/Puck")->GetComponent<engine::Image>();
  rt->SetGroupAlpha(0.0f);
  EventManager::StartListening(table_events::kFoul, EventCallback<std::string>(this, &Notify::OnFoul));
}

void Notify::OnDestroy() {
  EventManager::StopListening(table_events::kFoul, EventCallback<std::string>(this, &Notify::OnFoul));
  KillMotions();
}

void Notify::KillMotions() {
  // Loops over the members' addresses, so that reset clears the members themselves and not copies.
  for (engine::TweenPtr* tween : {&showFade_, &textFade_, &hideFade_}) {
    if (*tween) (*tween)->Kill();
    tween->reset();
  }
}

// Sets every layout value each time, since the notice before may have left another height, text
// size or puck state.
void Notify::Prepare(float height, bool showPuck, float textSize) {
  Node& background = *rt->Find("Background");
  rt->SetSize({rt->Size().x, height});
  background.SetSize({background.Size().x, height});
  // With the puck shown, the text is 180 narrower and moved 60 to the left: measured from the
  // middle, its right edge goes from 410 to 260, clear of the puck centred at 330.
  content->GetNode().SetSize({showPuck ? 640.0f : 820.0f, height - 60.0f});
  content->GetNode().SetLocalPosition({showPuck ? -60.0f : 0.0f, 0});
  content->SetFontSize(textSize);
  // Switches PuckRoot, the picture's parent.
  puck->GetNode().Parent()->SetActive(showPuck);
}

void Notify::Show() {
  KillMotions();
  rt->SetGroupAlpha(0.0f);
  content->SetAlpha(0.0f);
  showFade_ = engine::DOFade(*rt, 1.0f, 0.3f)->SetDelay(0.5f);
  // The text starts 0.15 s after the background and is fully shown at 1.15 s.
  textFade_ = engine::DOFade(*content, 1.0f, 0.5f)->SetDelay(0.65f);
}

// The delay counts from this call, not from the end of the fade-in; a newer call replaces the
// pending one.
void Notify::Hide(float delya) {
  if (hideFade_) hideFade_->Kill();
  hideFade_ = engine::DOFade(*rt, 0.0f, 0.5f)->SetDelay(delya);
}

void Notify::Openning(bool playerFirst) {
  if (ShareClass::IsFreestyle()) {
    Prepare(kHeight, false, kTextSize);
    const char* key = playerFirst ? "You Start!Score at least {0} first to win!"
                                  : "Opponent starts!Score at least {0} first to win!";
    content->SetText(hud_text::Localize(key, {std::to_string(PlayerInfoView::FreestyleTarget())}));
  } else {
    Prepare(kHeight, true, kTextSize);
    // The puck shown is the design of whoever starts, so opponentPuck must be set before an
    // opening by the opponent.
    const int design = playerFirst ? GameData::PuckIndex() : opponentPuck;
    puck->SetPath(GameData::GetPuckSprite(design));
    content->SetText(hud_text::Localize(playerFirst ? "You Start!Pot the" : "Opponent starts!Pot the"));
  }
  Show();
  Hide(2.5f);
}

void Notify::OnFoul(std::string msg) {
  // The height is chosen from the message key, before it is localised.
  Prepare(FoulHeight(msg), false, kTextSize);
  content->SetText(hud_text::Localize(msg));
  Show();
  // Leaves the text fully visible for about 0.6 s, from 1.15 s to 1.75 s.
  Hide(1.75f);
}

void Notify::WinOrLose(bool win) {
  Prepare(kHeight, false, kResultTextSize);
  content->SetText(hud_text::Localize(win ? "YOU WIN" : "YOU LOSE"));
  Show();
  Hide(2.5f);
}
