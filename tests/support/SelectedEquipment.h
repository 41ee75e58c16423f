#pragma once
// A player who owns and has selected items other than the defaults, for
// the tests that check a table shows and plays the selection, and what
// they read off the built table.

#include <cstddef>
#include <functional>
#include <string>

#include "data/GameData.h"
#include "engine/node/Image.h"
#include "engine/node/Node.h"
#include "engine/node/SceneTree.h"
#include "game/hud/PlayerInfoView.h"

namespace selected_equipment {

// Catalogue entries, none of them the defaults.
inline constexpr int kStriker = 5;  // Sunforged Tempest: force 5, aim 5, time 4
inline constexpr int kPuck = 2;     // Imperial Jade
inline constexpr int kBoard = 3;    // Ebony Palace
inline constexpr int kHalo = 2;     // Moonbeam

// Owns the striker (at level 1), the puck set, the board and the halo, and
// selects them, as the equipment page leaves them.
inline void OwnAndSelect(int puck = kPuck) {
  DynamicConfig::EquipData& owned = GameData::equipData();
  owned.strikers[kStriker].unlock = true;
  owned.strikers[kStriker].level = 1;
  owned.pucks[static_cast<std::size_t>(puck)].unlock = true;
  owned.boards[kBoard].unlock = true;
  owned.halos[kHalo].unlock = true;
  GameData::SetStrikerIndex(kStriker);
  GameData::SetPuckIndex(puck);
  GameData::SetBoardIndex(kBoard);
  GameData::SetHaloIndex(kHalo);
}

// The picture path of the image at `path`, or what is missing.
inline std::string Picture(const char* path) {
  engine::Node* node = engine::SceneTree::Instance().Find(path);
  if (node == nullptr) return "no node " + std::string(path);
  return node->GetComponent<engine::Image>()->Path();
}

// The whole length of a running countdown, read off its ring while
// `runFor` lets two seconds pass.
inline float TurnSeconds(PlayerInfoView& view, const std::function<void(double)>& runFor) {
  const float before = view.countDown->FillAmount();
  runFor(2.0);
  return 2.0f / (before - view.countDown->FillAmount());
}

}  // namespace selected_equipment
