#pragma once
// Tweens of node properties. Each is linked to its node's life: when the
// node is destroyed the tween dies with it, silently, so a tween never
// writes into a dead node.

#include <memory>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/tween/ValueTween.h"

namespace engine {

class Node;
class Graphic;
class Image;

using FloatTweenPtr = std::shared_ptr<ValueTween<float>>;
using Vector2TweenPtr = std::shared_ptr<ValueTween<Vector2>>;
using ColorTweenPtr = std::shared_ptr<ValueTween<Color>>;

Vector2TweenPtr DOLocalMove(Node& node, Vector2 to, float duration);
FloatTweenPtr DOLocalMoveX(Node& node, float to, float duration);
FloatTweenPtr DOLocalMoveY(Node& node, float to, float duration);
Vector2TweenPtr DOScale(Node& node, Vector2 to, float duration);
inline Vector2TweenPtr DOScale(Node& node, float to, float duration) { return DOScale(node, Vector2{to, to}, duration); }
FloatTweenPtr DOLocalRotate(Node& node, float degrees, float duration);
// The node's opacity group (it multiplies through the subtree).
FloatTweenPtr DOFade(Node& node, float to, float duration);
// A picture's or text's colour, or only its alpha.
ColorTweenPtr DOColor(Graphic& graphic, Color to, float duration);
FloatTweenPtr DOFade(Graphic& graphic, float to, float duration);
FloatTweenPtr DOFillAmount(Image& image, float to, float duration);
// A plain number, tied to a node's life.
FloatTweenPtr DOValue(Node& owner, float from, float to, float duration, std::function<void(float)> apply);

}  // namespace engine
