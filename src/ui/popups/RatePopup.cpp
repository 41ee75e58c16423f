/*
 * Lays out the star prompt and carries the player's choice from the stars to the report. Build
 * creates the nodes by name, and Awake looks them up under the same names, so a renamed node must
 * change in both places. The choice lives in rateIndex, the zero-based index of the last lit star
 * or -1 for none, and the star pictures are redrawn from it after each change.
 */
#include "ui/popups/RatePopup.h"

#include <cmath>

#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/Text.h"
#include "engine/scene/NodeTweens.h"
#include "ui/AppServices.h"
#include "ui/popup/PopupManager.h"
#include "ui/widgets/UiParts.h"

using popup_widgets::ButtonStyle;

namespace {
constexpr const char* kFilled = "Sprites/Home/StarFilled";
constexpr const char* kEmpty = "Sprites/Home/StarEmpty";
}  // namespace

Popup& RatePopup::Build(engine::Node& parent) {
  engine::Node& panel = popup_widgets::AddPanel(parent, "Rate", {880, 720}, "");
  app_services::BindText(*panel.Find("Title")->GetComponent<engine::Text>(), "Enjoying Carrom?");
  ui_parts::AddLabel(panel, "Body", "RateBody", {0, 150}, {740, 90}, 36).SetWrap(true);
  engine::Node& row = panel.AddChild("Stars");
  row.SetLocalPosition({0, 10});
  row.SetSize({760, 140});
  // Centres lie 150 apart around the middle star: i = 0 gives x = -300, i = 2 gives 0 and i = 4
  // gives 300.
  for (int i = 0; i < 5; ++i)
    ui_parts::AddPictureButton(row, "Star" + std::to_string(i), kEmpty, {150.0f * static_cast<float>(i - 2), 0},
                               {130, 130});
  ui_parts::AddTextButton(panel, "Later", "Not now", {-190, -210}, {330, 130}, ButtonStyle::Red);
  ui_parts::AddTextButton(panel, "RateBtn", "Rate", {190, -210}, {330, 130}, ButtonStyle::Green);
  return panel.AddComponent<RatePopup>();
}

bool RatePopup::Open() {
  PopupManager* popups = PopupManager::Instance();
  // The template is checked before the turn is taken, because taking it marks the prompt as
  // offered; a missing template must not use up the one offer.
  if (popups == nullptr || !PopupManager::HasTemplate(PopupType::Rate)) return false;
  if (!app_services::TakeRatingTurn()) return false;
  popups->Show(PopupType::Rate);
  return true;
}

void RatePopup::Awake() {
  engine::Node& node = GetNode();
  for (int i = 0; i < 5; ++i) {
    engine::Node& star = *node.Find("Stars/Star" + std::to_string(i));
    stars[static_cast<std::size_t>(i)] = star.GetComponent<engine::Image>();
    star.GetComponent<engine::Button>()->onClick.AddListener([this, i] { OnStarBtnClick(i); });
  }
  node.Find("RateBtn")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnRateBtnClick(); });
  node.Find("Later")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnLaterClick(); });
}

void RatePopup::Show() {
  // Clears the choice of an earlier showing before the panel appears.
  rateIndex = -1;
  ShowStars();
  Popup::Show();
}

void RatePopup::ShowStars() {
  // With rateIndex 2, stars 0 to 2 are filled and 3 and 4 empty; with -1 none is filled.
  for (int i = 0; i < 5; ++i) stars[static_cast<std::size_t>(i)]->SetPath(i <= rateIndex ? kFilled : kEmpty);
}

void RatePopup::OnStarBtnClick(int index) {
  app_services::PlayUiClick(1);
  rateIndex = index;
  ShowStars();
}

void RatePopup::OnRateBtnClick() {
  app_services::PlayUiClick(0);
  if (rateIndex < 0) {
    // A press during the wobble is ignored, so two sets of tweens never turn the same stars.
    if (wobbling_) return;
    wobbling_ = true;
    for (std::size_t i = 0; i < stars.size(); ++i) {
      engine::Node* star = &stars[i]->GetNode();
      const float phase = static_cast<float>(i) * 0.6f;
      // 18.85 is about six pi, so each star makes three full swings, and the factor 1 - t brings
      // them to rest. The phase makes neighbours swing out of step.
      engine::DOValue(*star, 0.0f, 1.0f, kWobbleTime, [star, phase](float t) {
                        star->SetLocalRotation(14.0f * std::sin(t * 18.85f + phase) * (1.0f - t));
                      })
          ->SetUpdate(true)
          ->OnComplete([this, star, i] {
            star->SetLocalRotation(0.0f);
            // All five tweens last equally long, so the last star alone ends the wobble.
            if (i + 1 == stars.size()) wobbling_ = false;
          });
    }
    return;
  }
  const int starsChosen = rateIndex + 1;
  Hide();
  if (starsChosen == 5) app_services::OpenStorePage();
  app_services::ReportRating(starsChosen);
}

void RatePopup::OnLaterClick() {
  app_services::PlayUiClick(2);
  Hide();
}
