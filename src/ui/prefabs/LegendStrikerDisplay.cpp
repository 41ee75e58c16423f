/*
 * Composes a layered, endlessly moving picture of one striker from four stacked images.
 * LegendMotionFor picks the motion from the name, and BuildLegendStrikerDisplay creates the layers
 * and starts their loops, leaving the motion-specific part to StartStrikerMotion. The loops run on
 * separate nodes or separate properties, and keeping them apart is what lets them play together.
 */
#include "ui/prefabs/LegendStrikerDisplay.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/scene/NodeTweens.h"
#include "engine/tween/Tween.h"

using engine::Ease;
using engine::Image;
using engine::LoopType;
using engine::Node;
using engine::Vector2;

namespace {

constexpr float kDisplaySize = 256.0f;
// The striker fills the same share of the display as of its card picture.
constexpr float kStrikerSize = 176.0f;

// Adds a centred picture that keeps its proportions and lets the pointer through, so the display
// does not block a button beneath it.
Node& AddPicture(Node& parent, const char* name, std::string path, Vector2 size) {
  Node& node = parent.AddChild(name);
  node.SetSize(size);
  auto& image = node.AddComponent<Image>(std::move(path));
  image.SetRaycastTarget(false);
  image.SetPreserveAspect(true);
  return node;
}

// Looks for the words anywhere in the name, ignoring the name's case; the words themselves must be
// given in lower case. Taking each character as unsigned keeps tolower defined for bytes above
// 127.
bool NameHasWord(const std::string& name, std::initializer_list<const char*> words) {
  std::string lower = name;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  return std::any_of(words.begin(), words.end(), [&](const char* w) { return lower.find(w) != std::string::npos; });
}

void StartStrikerMotion(Node& striker, Node& glow, LegendMotion motion) {
  switch (motion) {
    case LegendMotion::Spin:
      // A full turn ends where it began, so the restart of the loop is not seen.
      engine::DOLocalRotate(striker, -360.0f, 6.0f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Restart);
      break;
    case LegendMotion::Flash:
      // A quick double flicker of the glow, then a rest, like lightning behind clouds.
      engine::DOScale(glow, 1.22f, 0.12f)->SetEase(Ease::OutQuad)->SetLoops(4, LoopType::Yoyo)->OnComplete([&glow] {
        engine::DOScale(glow, 1.22f, 0.12f)
            ->SetEase(Ease::OutQuad)
            ->SetDelay(1.4f)
            ->SetLoops(-1, LoopType::Yoyo);
      });
      engine::DOScale(striker, 1.03f, 0.9f)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
      break;
    case LegendMotion::Sway:
      // Starting at -7 makes the back-and-forth loop swing evenly between -7 and 7 degrees.
      striker.SetLocalRotation(-7.0f);
      engine::DOLocalRotate(striker, 7.0f, 1.6f)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
      break;
    case LegendMotion::Pulse:
      engine::DOScale(striker, 1.06f, 1.1f)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
      break;
  }
}

}  // namespace

// The spinning words are tested first, so a name with words of both groups, such as "Storm
// Cyclone", spins. Names with neither go by position: 0 sways, 1 pulses, 2 sways again.
LegendMotion LegendMotionFor(const std::string& strikerName, int position) {
  if (NameHasWord(strikerName, {"maelstrom", "cyclone", "typhoon", "tornado", "whirl", "vortex"}))
    return LegendMotion::Spin;
  if (NameHasWord(strikerName, {"thunder", "lightning", "storm", "tempest"})) return LegendMotion::Flash;
  return position % 2 == 0 ? LegendMotion::Sway : LegendMotion::Pulse;
}

Node& BuildLegendStrikerDisplay(Node& parent, const std::string& strikerName, LegendMotion motion) {
  Node& root = parent.AddChild(strikerName);
  root.SetSize({kDisplaySize, kDisplaySize});

  // Later children are drawn over earlier ones, so the order of these four calls is the stacking
  // from back to front.
  Node& rays = AddPicture(root, "Rays", "Sprites/Striker/Legend/Rays", {kDisplaySize, kDisplaySize});
  Node& glow = AddPicture(root, "Glow", "Sprites/Striker/Legend/Glow", {kDisplaySize * 0.9f, kDisplaySize * 0.9f});
  Node& striker = AddPicture(root, "Striker", "Game/Striker/" + strikerName, {kStrikerSize, kStrikerSize});
  Node& sparkle = AddPicture(root, "Sparkle", "Sprites/Striker/Legend/Sparkle", {56, 56});
  // Upper left of the rim, where the light falls.
  sparkle.SetLocalPosition({-kStrikerSize * 0.3f, kStrikerSize * 0.3f});

  engine::DOLocalRotate(rays, -360.0f, 14.0f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Restart);
  engine::DOFade(*glow.GetComponent<Image>(), 0.55f, 1.3f)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
  // Flash scales the glow itself; a second loop on the same scale would fight with it. The fade
  // above touches only the alpha and suits every motion.
  if (motion != LegendMotion::Flash)
    engine::DOScale(glow, 1.1f, 1.3f)->SetEase(Ease::InOutSine)->SetLoops(-1, LoopType::Yoyo);
  StartStrikerMotion(striker, glow, motion);

  sparkle.SetLocalScale(0.2f);
  // After the delay, growing and shrinking take 0.45 seconds each, so one wink lasts 0.9 seconds,
  // as long as one round of the rotation below.
  engine::DOScale(sparkle, 1.0f, 0.45f)->SetEase(Ease::OutQuad)->SetDelay(0.6f)->SetLoops(-1, LoopType::Yoyo);
  engine::DOLocalRotate(sparkle, 90.0f, 0.9f)->SetEase(Ease::Linear)->SetLoops(-1, LoopType::Restart);
  return root;
}
