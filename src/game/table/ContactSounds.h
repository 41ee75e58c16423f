#pragma once
// Collects the contact sounds of one physics step and plays the few that
// matter. A break starts dozens of contacts within a few steps and both
// bodies of a touch report it; playing them all would only flood the
// one-shot player, so each pair of bodies sounds at most once per 0.05 s and
// a step plays at most its four loudest contacts.

#include <map>
#include <utility>
#include <vector>

class ContactSounds {
 public:
  static constexpr int kMaxPerStep = 4;
  static constexpr double kPairInterval = 0.05;

  // a and b name the two bodies (their owners; null for a cushion), in any order.
  void Request(const char* clip, float volume, const void* a, const void* b);
  // Plays what this step asked for; `now` is the table's simulated time.
  void Flush(double now);
  // Forgets pending requests and the pair timers (a new layout).
  void Clear();

 private:
  struct Pending {
    const char* clip;
    float volume;
    std::pair<const void*, const void*> pair;
  };
  std::vector<Pending> pending_;
  std::map<std::pair<const void*, const void*>, double> lastPlayed_;
};
