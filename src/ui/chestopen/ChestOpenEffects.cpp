/*
 * Plays the lights, sparks, halos and burst around a chest and its cards, and offers a shake for
 * any node. BuildChestParts and BuildCardParts create the pictures and must both have run before
 * Reset, which uses parts from each. Tweens are held in two lists: running_ for lights, sparks and
 * burst, halo_ for the halo. OpenFlash and StopLight clear the first list before they start their
 * own tweens, so a halo keeps turning through them.
 */
#include "ui/chestopen/ChestOpenEffects.h"

#include <cmath>
#include <string>

#include "engine/base/Random.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/scene/NodeTweens.h"
#include "engine/tween/Sequence.h"
#include "game/hud/HudBuild.h"

using engine::Color;
using engine::Node;
using engine::Vector2;

namespace {

constexpr int kSparkCount = 14;
constexpr float kPi = 3.14159265f;
const char* const kHaloNames[] = {"Standard", "Rare", "Epic", "Legend"};

Color Clear() { return Color{1, 1, 1, 0}; }

}  // namespace

engine::TweenPtr ShakeNode(Node& node, float duration, float strength) {
  // The position at the call is taken as the resting place and restored at the end, so start a
  // shake while the node is at rest.
  const Vector2 home = node.LocalPosition();
  const float phase = engine::GameRandom().Range(0.0f, 2.0f * kPi);
  Node* shaken = &node;
  // A damped wobble on both axes at unrelated rates, so it reads as a shake
  // and not as a circle.
  return engine::DOValue(node, 0.0f, 1.0f, duration, [shaken, home, strength, phase](float t) {
           // The swing shrinks evenly to nothing: a strength of 20 gives 10 halfway through. Over
           // the whole duration x swings 9 times and y 7 times, and the random phase makes each
           // shake start differently.
           const float fade = strength * (1.0f - t);
           shaken->SetLocalPosition(home + Vector2{fade * std::sin(phase + t * 2.0f * kPi * 9.0f),
                                                   fade * std::cos(phase * 1.7f + t * 2.0f * kPi * 7.0f)});
         })
      ->SetEase(engine::Ease::Linear)
      ->OnComplete([shaken, home] { shaken->SetLocalPosition(home); });
}

void ChestOpenEffects::BuildChestParts(Node& parent, Vector2 chestPosition) {
  Node& parts = parent.AddChild("ChestLights");
  parts.SetLocalPosition(chestPosition);
  parts.SetSize({10, 10});
  chestParts_ = &parts;
  backLight_ = &hud_build::AddImage(parts, "BackLight", "Sprites/ChestOpen/BackLight", {0, 120}, {1080, 1080});
  light_ = &hud_build::AddImage(parts, "Light", "Sprites/ChestOpen/Light", {0, 60}, {640, 640});
  for (int i = 0; i < kSparkCount; ++i) {
    // Each third spark is a star: numbers 0, 3, 6, 9 and 12 of the 14.
    engine::Image& spark = hud_build::AddImage(parts, ("Spark" + std::to_string(i)).c_str(),
                                               i % 3 == 0 ? "Sprites/ChestOpen/Star" : "Sprites/ChestOpen/Spark",
                                               {0, 40}, {56, 56});
    sparks_.push_back(&spark);
  }
}

void ChestOpenEffects::BuildCardParts(Node& parent) {
  for (int q = 0; q < 4; ++q) {
    // The names stand in the order of the Quality values, as StartHalo and HaloOn use the value as
    // the index.
    halos_[static_cast<std::size_t>(q)] = &hud_build::AddImage(
        parent, (std::string("Halo") + kHaloNames[q]).c_str(),
        std::string("Sprites/ChestOpen/Halo") + kHaloNames[q], {0, 0}, {900, 900});
  }
  burst_ = &hud_build::AddImage(parent, "Burst", "Sprites/ChestOpen/Burst", {0, 0}, {420, 1900});
}

void ChestOpenEffects::KillTracked() {
  // Killing is what ends the light's pulse, which loops without end.
  for (auto& tween : running_)
    if (tween) tween->Kill();
  running_.clear();
}

void ChestOpenEffects::Reset() {
  KillTracked();
  StopHalos();
  light_->SetColor(Clear());
  backLight_->SetColor(Clear());
  for (engine::Image* spark : sparks_) spark->GetNode().SetActive(false);
  burst_->GetNode().SetActive(false);
}

void ChestOpenEffects::StopLight() {
  KillTracked();
  light_->SetColor(Clear());
  // The front light goes dark at once, while the back light fades from whatever brightness it has.
  Track(engine::DOFade(*backLight_, 0.0f, 0.3f));
}

void ChestOpenEffects::OpenFlash(bool pulse) {
  KillTracked();
  // Sparks: thrown up and out from the lid, falling as they fade.
  engine::Random& random = engine::GameRandom();
  for (engine::Image* spark : sparks_) {
    Node& node = spark->GetNode();
    node.SetActive(true);
    node.SetLocalPosition({random.Range(-60.0f, 60.0f), 40});
    node.SetLocalScale(random.Range(0.6f, 1.2f));
    spark->SetColor(Color::White());
    // Between 27 and 153 degrees, so each spark goes upwards. Straight up with a reach of 400 it
    // ends at y = 40 + 400 * 0.9 = 400.
    const float angle = random.Range(0.15f * kPi, 0.85f * kPi);
    const float reach = random.Range(220.0f, 420.0f);
    const float time = random.Range(0.6f, 1.0f);
    Track(engine::DOLocalMove(node, {std::cos(angle) * reach, 40 + std::sin(angle) * reach * 0.9f}, time)
              ->SetEase(engine::Ease::OutQuad));
    // The fade fills the second half of the flight: with a time of 0.8 s the spark stays opaque
    // for 0.4 s and fades over the next 0.4 s, then its node is switched off.
    Track(engine::DOFade(*spark, 0.0f, time * 0.5f)->SetDelay(time * 0.5f)->OnComplete([&node] {
      node.SetActive(false);
    }));
  }
  // The light: a flash, then a slow pulse while cards remain, or dark.
  light_->SetColor(Clear());
  auto flash = engine::Sequence::Create();
  flash->Append(engine::DOFade(*light_, 1.0f, 0.1f))->Append(engine::DOFade(*light_, 0.0f, 1.5f));
  if (pulse) {
    engine::Image* light = light_;
    // The pulse starts when the flash is over, after 0.1 + 1.5 s, and swings between 0 and 0.3. It
    // is tracked on its own, so KillTracked can stop it after the flash has ended.
    flash->AppendCallback([this, light] {
      Track(engine::DOFade(*light, 0.3f, 1.5f)->SetEase(engine::Ease::InOutSine)->SetLoops(-1, engine::LoopType::Yoyo));
    });
  }
  Track(flash);
  // The background light swells after the flash and dies away.
  backLight_->SetColor(Clear());
  backLight_->GetNode().SetLocalScale(1.0f);
  auto back = engine::Sequence::Create();
  // Join runs a tween alongside the one appended before it, so brightness and size change
  // together. After the 0.15 s wait come 0.15 s of swelling and 3 s of dying away, 3.3 s in all.
  back->AppendInterval(0.15f)
      ->Append(engine::DOFade(*backLight_, 1.0f, 0.15f))
      ->Join(engine::DOScale(backLight_->GetNode(), 1.25f, 0.15f))
      ->Append(engine::DOFade(*backLight_, 0.0f, 3.0f))
      ->Join(engine::DOScale(backLight_->GetNode(), 1.0f, 3.0f));
  Track(back);
}

void ChestOpenEffects::StartHalo(Quality quality) {
  // Stopping the old halo first leaves at most one on. A quality outside 0 to 3 therefore ends
  // with none.
  StopHalos();
  const int q = static_cast<int>(quality);
  if (q < 0 || q > 3) return;
  engine::Image& halo = *halos_[static_cast<std::size_t>(q)];
  Node& node = halo.GetNode();
  node.SetActive(true);
  node.SetLocalScale(0.6f);
  node.SetLocalRotation(0);
  halo.SetColor(Clear());
  halo_.push_back(engine::DOFade(halo, 1.0f, 0.3f));
  halo_.push_back(engine::DOScale(node, 1.0f, 0.3f)->SetEase(engine::Ease::OutBack));
  // A full turn in 12 s ends at the angle it began with, so the endless loop shows no jump.
  halo_.push_back(engine::DOLocalRotate(node, -360.0f, 12.0f)->SetEase(engine::Ease::Linear)->SetLoops(-1));
}

void ChestOpenEffects::StopHalos() {
  for (auto& tween : halo_)
    if (tween) tween->Kill();
  halo_.clear();
  for (engine::Image* halo : halos_)
    if (halo != nullptr) halo->GetNode().SetActive(false);
}

bool ChestOpenEffects::HaloOn(Quality quality) const {
  const int q = static_cast<int>(quality);
  return q >= 0 && q < 4 && halos_[static_cast<std::size_t>(q)]->GetNode().ActiveSelf();
}

void ChestOpenEffects::PlayBurst() {
  Node& node = burst_->GetNode();
  node.SetActive(true);
  // Starts narrow and without height, then shoots up to full size in 0.35 s. The fade waits for
  // that and takes 0.6 s, so the burst is gone after 0.95 s.
  node.SetLocalScale(Vector2{0.3f, 0.0f});
  burst_->SetColor(Color::White());
  // Both tweens go into the list that OpenFlash and StopLight clear, so start the burst after
  // those calls.
  Track(engine::DOScale(node, Vector2{1.0f, 1.0f}, 0.35f)->SetEase(engine::Ease::OutQuad));
  Track(engine::DOFade(*burst_, 0.0f, 0.6f)->SetDelay(0.35f)->OnComplete([&node] { node.SetActive(false); }));
}
