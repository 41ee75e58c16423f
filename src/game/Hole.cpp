/*
 * Turns a piece entering the pocket's trigger area into a "Goal" event, then a flash and a sound.
 * The piece is taken out of play before the event, and listeners run before the effect and the
 * sound. The flash reuses one hidden child node made in Awake, so pocketing creates no new nodes.
 */
#include "game/Hole.h"

#include "core/EventManager.h"
#include "core/ShareClass.h"
#include "data/GameData.h"
#include "engine/base/Log.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/scene/NodeTweens.h"
#include "engine/tween/Tween.h"
#include "game/Ball.h"
#include "game/TableEvents.h"
#include "game/TableSound.h"

namespace {
constexpr const char* kEffectPicture = "Game/Halo/Candle Glow";
constexpr float kEffectSize = 1.1f;  // board units, a little wider than the hole
}  // namespace

engine::Vector3 Hole::LocalPosition() const { return engine::Vector3(GetNode().LocalPosition(), 0.0f); }

engine::Vector3 Hole::WorldPosition() const { return LocalPosition() + ShareClass::BoardOffset; }

void Hole::Awake() {
  engine::Node& node = GetNode().AddChild("Effect");
  node.SetSize({kEffectSize, kEffectSize});
  auto& image = node.AddComponent<engine::Image>(kEffectPicture);
  image.SetRaycastTarget(false);
  node.SetActive(false);
  effect_ = &node;
}

void Hole::OnTriggerEnter(const engine::Trigger& trigger) {
  auto* ball = dynamic_cast<Ball*>(trigger.otherOwner);
  if (ball == nullptr) {
    engine::LogWarning("Pocket " + std::to_string(index) + ": '" + trigger.otherTag +
                       "' entered it but is no piece; ignored");
    return;
  }
  // Taken first, since the piece is pulled out of play next and a listener may have it destroyed.
  // A speed of 7 plays at volume 0.7, while 3 is raised to the minimum of 0.5.
  const float speed = ball->Velocity().Magnitude();
  // Out of play before anyone hears of it: the next step must not move or
  // collide it, whatever the listeners decide.
  ball->Pocketed();
  EventManager::TriggerEvent(table_events::kGoal, ball, this);
  PlayEffect();
  if (GameData::Sound()) TableSound::Play("goal", TableSound::GoalVolume(speed));
}

void Hole::PlayEffect() {
  if (effect_ == nullptr) return;
  effect_->SetActive(true);
  // The previous flash ended at full size and zero alpha, so both are set back before the tweens
  // start.
  effect_->SetLocalScale(0.4f);
  effect_->SetGroupAlpha(1.0f);
  engine::DOScale(*effect_, 1.0f, 0.35f)->SetEase(engine::Ease::OutQuad);
  engine::DOFade(*effect_, 0.0f, 0.35f)->OnComplete([node = effect_] { node->SetActive(false); });
}
