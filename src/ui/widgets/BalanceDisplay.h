#pragma once
// A coin or gem balance with its icon, following "CoinChange" or
// "GemChange" while it is enabled. Tapping it asks for the store
// ("CoinJump" / "GemJump").

#include "engine/base/Vector.h"
#include "engine/node/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class BalanceDisplay : public engine::Component {
 public:
  enum class Kind { Coin, Gem };

  static BalanceDisplay& Build(engine::Node& parent, Kind kind, engine::Vector2 position, float width);

  explicit BalanceDisplay(Kind shown) : kind(shown) {}

  const Kind kind;
  engine::Text* amount = nullptr;

  void OnBalanceChange(int value);
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  const char* EventName() const { return kind == Kind::Coin ? "CoinChange" : "GemChange"; }
};
