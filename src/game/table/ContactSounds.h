#pragma once
// Collects the contact sounds of one physics step and plays the few that
// matter. A break starts dozens of contacts within a few steps and both
// bodies of a touch report it; playing them all would only flood the
// one-shot player and stack identical clicks into one clipped clack. So:
// - both reports of a touch sound once, and a pair of bodies at most once
//   per kPairInterval;
// - a step plays at most its kMaxPerStep loudest contacts;
// - one kind of contact (one clip) starts at most every kKindInterval and at
//   most kVoicesPerKind times within kVoiceWindow (about a clip's length),
//   so a kind never stacks more copies of itself than that; only a contact
//   at least kLouder times as loud as each recent start of its kind passes
//   anyway (a soft touch must not swallow the clack that follows it, and
//   the quieter copies then add little to it).

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/PhysicsListener.h"

class ContactSounds {
 public:
  static constexpr int kMaxPerStep = 4;
  static constexpr double kPairInterval = 0.05;
  static constexpr double kKindInterval = 0.03;
  static constexpr int kVoicesPerKind = 3;
  static constexpr double kVoiceWindow = 0.15;
  static constexpr float kLouder = 2.0f;

  // a and b are the two bodies' listeners (null for a cushion), in any
  // order; a body reports itself by the same listener the other side names
  // as its otherOwner, so both reports of a touch meet.
  void Request(const char* clip, float volume, const engine::PhysicsListener* a, const engine::PhysicsListener* b);
  // Plays what this step asked for; `now` is the table's simulated time.
  void Flush(double now);
  // Forgets pending requests and the timers (a new layout).
  void Clear();

 private:
  using Pair = std::pair<const engine::PhysicsListener*, const engine::PhysicsListener*>;
  struct Pending {
    const char* clip;
    float volume;
    Pair pair;
  };
  struct Start {
    double time;
    float volume;
  };
  bool KindMayStart(const std::string& clip, float volume, double now) const;

  std::vector<Pending> pending_;
  std::map<Pair, double> lastPlayed_;
  std::map<std::string, std::vector<Start>> kindStarts_;  // recent starts per clip, oldest first
};
