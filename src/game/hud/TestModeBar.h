#pragma once
// The row of test-mode buttons over the table: declare the match won, copy,
// save and load the layout, reset the table, and the auto-save switch. The
// row carries a TestObj, so it shows only in test mode. The owner of the
// table supplies what each button does and wires the switch.

#include <functional>

namespace engine {
class Node;
class Toggle;
}  // namespace engine

struct TestModeActions {
  std::function<void()> win;
  std::function<void()> copy;
  std::function<void()> save;
  std::function<void()> load;
  std::function<void()> reset;
};

class TestModeBar {
 public:
  TestModeBar() = delete;

  // Builds the row under `parent` at height y; returns the auto-save switch,
  // which the owner sets from and writes to the stored setting.
  static engine::Toggle& Build(engine::Node& parent, float y, TestModeActions actions);
};
