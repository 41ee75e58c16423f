/*
 * Closes the tutorial and sends the player to the home scene with the first match already chosen.
 * Build lays out the panel, Awake connects its one button, and the button and the back key share
 * OnNowClick.
 */
#include "ui/guide/GuideOverPopup.h"

#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "game/hud/HudBuild.h"
#include "ui/AppServices.h"
#include "ui/popup/UiSound.h"
#include "ui/popups/PopupWidgets.h"
#include "ui/scene/SceneManager.h"

using popup_widgets::ButtonStyle;

Popup& GuideOverPopup::Build(engine::Node& parent) {
  engine::Node& panel = popup_widgets::AddPanel(parent, "GuideOver", {860, 900}, "");
  app_services::BindText(*panel.Find("Title")->GetComponent<engine::Text>(), "Great shot!");
  hud_build::AddImage(panel, "Picture", "Sprites/Guide/OverArt", {0, 150}, {420, 300});
  engine::Text& body = popup_widgets::AddBody(panel, "Content", "", {0, -120}, {720, 170}, 40);
  app_services::BindText(body, "You are ready for your first match.");
  engine::Button& button = popup_widgets::AddButton(panel, "Now", "", {0, -320}, {400, 130}, ButtonStyle::Green);
  app_services::BindText(*button.GetNode().Find("Label")->GetComponent<engine::Text>(), "Play now");
  // Added last, when the "Now" button that Awake looks up by name already exists.
  return panel.AddComponent<GuideOverPopup>();
}

void GuideOverPopup::Awake() {
  GetNode().Find("Now")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnNowClick(); });
}

void GuideOverPopup::OnNowClick() {
  // Ignores a press while the popup is not open, so it cannot load the scene again.
  if (!IsOpen()) return;
  UiSound::Play("play");
  Hide();
  // The first real match: Disc Pool at the lowest stake.
  ShareClass::mode = Mode::DiscPool;
  // Mode and stake are set before the scene change, so both are in place when the home scene
  // loads.
  GameData::SetPledge(0);
  SceneManager::LoadScene("Home");
}
