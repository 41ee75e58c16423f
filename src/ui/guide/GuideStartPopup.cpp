/*
 * Greets the player and hands over to the tutorial through an event. Build lays out the panel,
 * Awake connects its one button, and the button and the back key share OnContinueClick.
 */
#include "ui/guide/GuideStartPopup.h"

#include "core/EventManager.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "game/hud/HudBuild.h"
#include "ui/AppServices.h"
#include "ui/popup/UiSound.h"
#include "ui/popups/PopupWidgets.h"

using popup_widgets::ButtonStyle;

Popup& GuideStartPopup::Build(engine::Node& parent) {
  engine::Node& panel = popup_widgets::AddPanel(parent, "GuideStart", {860, 900}, "");
  app_services::BindText(*panel.Find("Title")->GetComponent<engine::Text>(), "Welcome to Carrom!");
  hud_build::AddImage(panel, "Picture", "Sprites/Guide/StartArt", {0, 150}, {420, 300});
  engine::Text& body = popup_widgets::AddBody(panel, "Content", "", {0, -120}, {720, 170}, 40);
  app_services::BindText(body, "Let's play your first shot together.");
  engine::Button& button =
      popup_widgets::AddButton(panel, "Continue", "", {0, -320}, {400, 130}, ButtonStyle::Green);
  app_services::BindText(*button.GetNode().Find("Label")->GetComponent<engine::Text>(), "Let's go");
  // Added last, since Awake finds the "Continue" button by name and uses it without a null test.
  return panel.AddComponent<GuideStartPopup>();
}

void GuideStartPopup::Awake() {
  GetNode().Find("Continue")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnContinueClick(); });
}

void GuideStartPopup::OnContinueClick() {
  // A press while the popup is not open must not trigger the event again.
  if (!IsOpen()) return;
  UiSound::Play("click");
  // The popup starts to close before the event goes out, so listeners run after the call to Hide.
  Hide();
  EventManager::TriggerEvent("GuideStart");
}
