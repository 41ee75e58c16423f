/*
 * Shows a promo card over the current scene and reports its course through a VideoShowing. Install
 * registers Show as the presenter; Show finds a parent node and Build creates the card there. From
 * then on Update runs the card in two phases, first the countdown to the reward, then a short
 * linger before it closes itself. The close button and the back key both lead to OnCloseClick,
 * which can end the card in either phase.
 */
#include "ui/ads/RewardVideoCard.h"

#include <cmath>
#include <string>
#include <utility>

#include "engine/base/Log.h"
#include "engine/node/Button.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Text.h"
#include "engine/time/GameClock.h"
#include "services/ApplicationManager.h"
#include "services/ads/VideoScreen.h"
#include "ui/AppServices.h"
#include "ui/widgets/UiParts.h"

using engine::Node;
using engine::Vector2;

namespace {

constexpr Vector2 kBoardPosition{0, 120};
constexpr float kBoardSize = 800.0f;
constexpr float kPuckSize = 50.0f;

// The gliding pieces: picture, orbit radii and speeds (rad/s), phase.
struct Glide {
  // The x and y swings have their own radius and speed. Equal values draw a circle, as for the
  // first puck; unequal ones give a wandering loop. The largest radius is 260 and the board
  // reaches 400 from its centre, so the pieces stay on it.
  const char* picture;
  float size;
  Vector2 radius;
  Vector2 speed;
  float phase;
};
constexpr std::array<Glide, 7> kGlides{{
    {"Sprites/Ads/PuckRed", kPuckSize, {40, 40}, {1.1f, 1.1f}, 0.0f},
    {"Sprites/Ads/PuckWhite", kPuckSize, {230, 180}, {0.9f, 1.3f}, 0.4f},
    {"Sprites/Ads/PuckBlack", kPuckSize, {200, 240}, {1.2f, 0.8f}, 1.9f},
    {"Sprites/Ads/PuckWhite", kPuckSize, {150, 260}, {0.7f, 1.0f}, 3.1f},
    {"Sprites/Ads/PuckBlack", kPuckSize, {260, 140}, {1.0f, 0.6f}, 4.2f},
    {"Sprites/Ads/PuckWhite", kPuckSize, {110, 110}, {1.5f, 1.2f}, 5.0f},
    {"Sprites/Ads/Striker", 66.0f, {250, 250}, {0.5f, 0.75f}, 2.5f},
}};

}  // namespace

void RewardVideoCard::Install() {
  VideoScreen::SetPresenter([](std::shared_ptr<VideoShowing> showing) { Show(std::move(showing)); });
}

RewardVideoCard* RewardVideoCard::Show(std::shared_ptr<VideoShowing> showing) {
  engine::SceneTree& tree = engine::SceneTree::Instance();
  Node* root = tree.SceneRoot();
  if (root == nullptr) {
    engine::LogWarning("ads: no scene to show the video over; it counts as closed");
    // Nothing will be built that could answer later, so the showing gets its close here.
    showing->Closed(false);
    return nullptr;
  }
  Node* canvas = root->Find("Canvas");
  return &Build(canvas != nullptr ? *canvas : *root, std::move(showing));
}

RewardVideoCard& RewardVideoCard::Build(Node& canvas, std::shared_ptr<VideoShowing> showing) {
  Node& card = canvas.AddChild(kNodeName);
  card.SetSize({1080, 1920});
  card.SetSortingOrder(kSortingOrder);
  // Opaque and a raycast target: nothing beneath sees a touch.
  Node& backdrop = card.AddChild("Backdrop");
  backdrop.SetSize({1080, 1920});
  backdrop.AddComponent<engine::Image>("Sprites/Ads/Backdrop");

  ui_parts::AddLabel(card, "Title", "Pot them all. Win them all.", {0, 700}, {960, 110}, 64, ui_parts::kGold, true);
  ui_parts::AddLabel(card, "Caption", "Watch to the end for your reward", {0, 600}, {960, 60}, 36);

  Node& board = card.AddChild("Board");
  board.SetLocalPosition(kBoardPosition);
  board.SetSize({kBoardSize, kBoardSize});
  ui_parts::AddPicture(board, "Picture", "Sprites/Ads/PromoBoard", {0, 0}, {kBoardSize, kBoardSize});
  Node& pucks = board.AddChild("Pucks");
  pucks.SetSize({kBoardSize, kBoardSize});
  for (std::size_t i = 0; i < kGlides.size(); ++i)
    ui_parts::AddPicture(pucks, "Puck" + std::to_string(i), kGlides[i].picture, {0, 0},
                         {kGlides[i].size, kGlides[i].size});

  Node& pill = card.AddChild("Countdown");
  pill.SetLocalPosition({0, -470});
  pill.SetSize({600, 120});
  ui_parts::AddPicture(pill, "Pill", "Sprites/Ads/Pill", {0, 0}, {600, 120});
  ui_parts::AddPlainLabel(pill, "Text", "", {0, 0}, {540, 80}, 48, ui_parts::kCream, true);

  ui_parts::AddPictureButton(card, "Close", "Sprites/Ads/Close", {440, 860}, {110, 110});

  // Added after the children, because Awake looks up the countdown, the pucks and the close button
  // by name.
  auto& component = card.AddComponent<RewardVideoCard>();
  component.showing_ = std::move(showing);
  // Reported once the card is complete and holds the showing.
  component.showing_->Shown();
  return component;
}

void RewardVideoCard::Awake() {
  Node& card = GetNode();
  countdown_ = card.Find("Countdown/Text")->GetComponent<engine::Text>();
  pucks_ = card.Find("Board/Pucks");
  card.Find("Close")->GetComponent<engine::Button>()->onClick.AddListener([this] { OnCloseClick(); });
  backKeyTaker_ = ApplicationManager::AddBackKeyTaker([this] {
    OnCloseClick();
    // True tells the caller that the key was taken.
    return true;
  });
  ShowRemaining();
  MovePucks();
}

void RewardVideoCard::Update(float) {
  if (closed_) return;
  // Unscaled time keeps the card running when the game clock's scale is 0, as it is while a table
  // is paused. The deltaTime argument is left unused for that reason.
  const float dt = engine::GameTime().UnscaledDeltaTime();
  time_ += dt;
  MovePucks();
  if (!earned_) {
    remaining_ -= dt;
    if (remaining_ <= 0.0f) Earn();
    else ShowRemaining();
    // The linger begins on the frame after the reward is earned, so a card left alone stays up for
    // about 5 + 1 seconds.
    return;
  }
  linger_ -= dt;
  if (linger_ <= 0.0f) Close();
}

void RewardVideoCard::ShowRemaining() {
  // Rounded up, so 4.2 s left reads 5 and the text doesn't show 0 while time remains. The small
  // subtraction keeps a float error from adding a second: 4.00005 reads 4, not 5.
  const int seconds = static_cast<int>(std::ceil(remaining_ - 1e-4f));
  // The text is rebuilt when the whole second changes, not on each frame. The starting value of -1
  // matches no countdown second, so the first call writes it.
  if (seconds == shownSeconds_) return;
  shownSeconds_ = seconds;
  countdown_->SetText(app_services::Text("Reward in {0}", {std::to_string(seconds)}));
}

void RewardVideoCard::Earn() {
  // From here Update counts the linger down, and a close reports the reward as earned.
  earned_ = true;
  remaining_ = 0.0f;
  countdown_->SetText(app_services::Text("Reward earned"));
  app_services::PlaySound("coindone");
  if (showing_) showing_->Earned();
}

void RewardVideoCard::MovePucks() {
  for (std::size_t i = 0; i < kGlides.size(); ++i) {
    const Glide& g = kGlides[i];
    Node* puck = pucks_->Find("Puck" + std::to_string(i));
    if (puck == nullptr) continue;
    // The position comes from the total time, not from the last position, so frame length causes
    // no drift. The first puck has phase 0 and radius 40: it starts at (0, 40) and needs about 5.7
    // s for a round at 1.1 rad/s.
    puck->SetLocalPosition({g.radius.x * std::sin(g.speed.x * time_ + g.phase),
                            g.radius.y * std::cos(g.speed.y * time_ + g.phase)});
  }
}

void RewardVideoCard::OnCloseClick() {
  if (closed_) return;
  app_services::PlayUiClick(2);
  Close();
}

void RewardVideoCard::Close() {
  if (closed_) return;
  // Set before the calls below, so a close that comes in while they run returns at once.
  closed_ = true;
  ApplicationManager::RemoveBackKeyTaker(backKeyTaker_);
  // Zero means no taker is registered, which keeps OnDestroy from removing it a second time.
  backKeyTaker_ = 0;
  if (showing_) showing_->Closed(earned_);
  GetNode().Destroy();
}

void RewardVideoCard::OnDestroy() {
  if (backKeyTaker_ != 0) ApplicationManager::RemoveBackKeyTaker(backKeyTaker_);
  backKeyTaker_ = 0;
  // Gone with its scene before it closed: the video ends as far as it got.
  if (showing_) showing_->Closed(earned_);
}
