#pragma once
// What the profile offers: how many avatar and frame pictures there are,
// what unlocking one and renaming cost in gems, and the preference entry
// that marks the free first rename as used.

namespace profile_items {

inline constexpr int kAvatarCount = 21;  // "Sprites/Avatar/0" .. "/20"
inline constexpr int kFrameCount = 14;   // "Sprites/Frame/0" .. "/13"
inline constexpr int kUnlockPrice = 30;
inline constexpr int kRenamePrice = 15;
// Present (1) once the player has renamed for free; every later rename costs gems.
inline constexpr const char* kFirstChangeName = "FirstChangeName";

}  // namespace profile_items
