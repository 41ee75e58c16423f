#pragma once
// A coin or gem balance with its icon, following the player's balance while
// it is enabled:
//   "CoinChange" / "GemChange" (int)  shows the new balance at once;
//   "RollCoinAnim" (int, coins)       counts the shown number up by it;
//   "FlyCoinAnim" / "FlyGemAnim"      flies pooled widgets from "start" to the
//                                     icon, counting up as they land;
//   "HighlightMG" (bool)              draws the display above the popups;
//   "BanJumpStore" (bool)             shows or hides the store shortcut.
// Tapping it asks for the store ("CoinJump" / "GemJump") while the
// shortcut shows.
//
// The sender changes the saved balance; the display only shows it. When
// the last flight lands the display shows exactly the saved balance.

#include <memory>
#include <vector>

#include "core/EventArgs.h"
#include "core/EventCallback.h"
#include "engine/base/Vector.h"
#include "engine/node/Component.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class FlyWidget;

class BalanceDisplay : public engine::Component {
 public:
  enum class Kind { Coin, Gem };

  // Above the popups (PopupManager::kSortingOrder) and below the flying
  // widgets (PopupManager::kFlySortingOrder).
  static constexpr int kHighlightOrder = 101;
  // Defaults of the flight's map.
  static constexpr int kDefaultCount = 10;
  static constexpr float kDefaultInterval = 0.01f;

  static BalanceDisplay& Build(engine::Node& parent, Kind kind, engine::Vector2 position, float width);

  explicit BalanceDisplay(Kind shown) : kind(shown) {}

  const Kind kind;
  engine::Text* text = nullptr;
  // Where the flying widgets land (the coinRt or gemRt of the display).
  engine::Node* iconRt = nullptr;
  // The store shortcut, the "+".
  engine::Node* add = nullptr;
  // The number the display is heading for; runs ahead of the text while
  // widgets fly.
  int showNum = 0;

  // The number the text shows.
  int Shown() const { return shown_; }
  bool Highlighted() const;
  std::size_t WidgetsInFlight() const { return inFlight_.size(); }

  void OnBalanceChange(int value);
  void OnRollCoinAnim(int amount);
  void OnFlyAnim(EventArgs args);
  void OnHighlightMG(bool highlight);
  void OnBanJumpStore(bool visible);
  void OnJumpClick();
  void Refresh();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  struct Flight {
    int share = 0;
    int left = 0;  // of the amount, not yet added to the text
    int widgetsLeft = 0;
  };

  int Balance() const;
  void Listen(bool on);
  void Arrive(const std::shared_ptr<Flight>& flight, FlyWidget* widget);
  void StopFlights();
  void Show(int value);
  void UpdateLayer();

  int shown_ = 0;
  bool highlightMG_ = false;
  bool listening_ = false;
  std::vector<std::shared_ptr<Flight>> flights_;
  struct Flying {
    FlyWidget* widget;
    std::weak_ptr<void> life;  // of the widget's node
  };
  std::vector<Flying> inFlight_;
};
