#include "engine/app/VisibleText.h"

#include <algorithm>
#include <cmath>
#include <sstream>
#include <optional>

#include "engine/node/ClipMask.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "engine/node/Text.h"
#include "engine/node/Transform2D.h"

namespace engine {
namespace {

bool HasEnabledClipMask(const Node& node) {
  for (ClipMask* mask : node.GetComponents<ClipMask>())
    if (mask->Enabled()) return true;
  return false;
}

// The part of `r` inside `area`; nothing when they do not meet. A box of
// no width or height (a label placed by its pivot alone) meets the area
// when it lies within it.
std::optional<Rect> Overlap(const Rect& r, const Rect& area) {
  const float left = std::max(r.x, area.x), right = std::min(r.x + r.w, area.x + area.w);
  const float top = std::max(r.y, area.y), bottom = std::min(r.y + r.h, area.y + area.h);
  const bool across = right > left || (r.w <= 0.0f && right >= left);
  const bool down = bottom > top || (r.h <= 0.0f && bottom >= top);
  if (!across || !down) return std::nullopt;
  return Rect{left, top, std::max(0.0f, right - left), std::max(0.0f, bottom - top)};
}

// Whether some of the node's box is drawn: on the canvas, and inside every
// clip mask that reaches it. The masks above a node drawn in a layer of its
// own (a sorting order) do not reach into that layer.
bool OnScreen(const Node& node) {
  std::optional<Rect> shown = Overlap(node.CanvasBounds(), Rect{0.0f, 0.0f, kCanvasWidth, kCanvasHeight});
  for (const Node* n = &node; n != nullptr && shown; n = n->Parent()) {
    if (HasEnabledClipMask(*n)) shown = Overlap(*shown, n->CanvasBounds());
    if (n->SortingOrder() && n->Parent() != nullptr) break;
  }
  return shown.has_value();
}

bool Visible(const Text& text) {
  const Node& node = text.GetNode();
  if (!node.ActiveInHierarchy() || node.EffectiveAlpha() <= 0.0f) return false;
  if ((text.GetColor() * text.StateTint()).a <= 0.0f) return false;
  return OnScreen(node);
}

}  // namespace

std::string ComparableText(const std::string& text) {
  std::string out;
  out.reserve(text.size());
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
    out.push_back(c == '\n' || c == '\r' ? ' ' : c);
  }
  constexpr const char* kBlank = " \t\r\n\f\v";
  const auto first = out.find_first_not_of(kBlank);
  if (first == std::string::npos) return {};
  return out.substr(first, out.find_last_not_of(kBlank) - first + 1);
}

std::vector<const Text*> VisibleTextComponents(SceneTree& tree) {
  std::vector<const Text*> texts;
  for (const Text* text : tree.FindComponents<Text>(false))
    if (Visible(*text) && !ComparableText(text->String()).empty()) texts.push_back(text);
  return texts;
}

std::vector<std::string> VisibleTexts(SceneTree& tree) {
  std::vector<std::string> texts;
  for (const Text* text : VisibleTextComponents(tree)) texts.push_back(ComparableText(text->String()));
  return texts;
}

std::string Overflow(const Text& text) {
  const Vector2 box = text.GetNode().Size();
  if (box.x <= 0.0f || box.y <= 0.0f) return {};
  auto size = [](Vector2 v) {
    std::ostringstream out;
    out << std::lround(v.x) << " x " << std::lround(v.y);
    return out.str();
  };
  if (text.Fit()) return text.Fitted().shortened ? "cut to fit its " + size(box) + " box" : std::string();
  const Vector2 needs = text.PreferredSize();
  constexpr float kSlack = 0.5f;
  // One line is drawn centred on its box whatever its font's line spacing,
  // so only the lines of a wrapping label can run past the box's height.
  if (needs.x <= box.x + kSlack && (!text.Wrap() || needs.y <= box.y + kSlack)) return {};
  return "needs " + size(needs) + ", its box is " + size(box);
}

}  // namespace engine
