#pragma once
// Small helpers the screens share: lifting a node above the popups and
// back, first-letter case changes of a name, and random picks.

#include <string>
#include <utility>
#include <vector>

#include "engine/base/Random.h"

namespace engine {
class Node;
}

namespace script_expand {

// Draws `node` (with its subtree) on its own layer at sorting `order`, so a
// HUD element can stand above a popup's mask; Recover puts it back into
// its parent's drawing order. Null nodes are ignored.
void Highlight(engine::Node* node, int order);
void Recover(engine::Node* node);

// The text with its first character made upper case (only a to z) or lower
// case (only A to Z); blank text gives "".
std::string TitleToUpper(const std::string& text);
std::string UpperToTitle(const std::string& text);

// A uniformly drawn element from the game's random source, or T{} for an
// empty list.
template <class T>
T GetRandom(const std::vector<T>& list) {
  if (list.empty()) return T{};
  return list[static_cast<std::size_t>(engine::GameRandom().Range(0, static_cast<int>(list.size())))];
}

// Shuffles in place: the elements are drawn one by one at random from a copy.
template <class T>
void Disorganize(std::vector<T>& list) {
  std::vector<T> left = list;
  list.clear();
  while (!left.empty()) {
    const auto at = static_cast<std::size_t>(engine::GameRandom().Range(0, static_cast<int>(left.size())));
    list.push_back(std::move(left[at]));
    left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
  }
}

}  // namespace script_expand
