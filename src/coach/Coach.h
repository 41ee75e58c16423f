#pragma once
// The shot coach: a planner for the player's side that tries its candidate
// shots on a copy of the table's physics and ranks them by what the rules
// make of each outcome. It sees only what the player sees (CoachBoard).
//
//   Coach coach;                       // one per table
//   coach.Start(CoachBoard::FromTable());  // on the main thread; returns at once
//   ... each frame: if (auto shot = coach.TakeResult()) show it
//   coach.Cancel();                    // the board changed: drop the search
//
// The search runs away from the frame (engine::BackgroundWork: a worker
// thread, or slices between frames where there is one thread) and never
// blocks a frame; it returns its best shot within the time budget. Cancel
// returns at once (the work stops within one candidate and its result is
// dropped).

#include <atomic>
#include <cstdint>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "coach/CoachBoard.h"
#include "engine/base/Vector.h"

// What the coach suggests: where to put the striker, where to aim and how
// hard, with a short line saying what it does.
struct CoachShot {
  float strikerX = 0.0f;       // on the mover's baseline, board-local
  engine::Vector2 direction;   // unit, board-local, away from the mover's baseline
  float power = 0.0f;          // 0..1, as the slingshot's pull sets it
  std::string summaryKey;      // localisation key, e.g. "Pots the {0} into the {1} pocket"
  std::vector<std::string> summaryArgs;  // its arguments (keys themselves: "white", "top-left", ...)
  float value = 0.0f;          // the coach's score of the expected outcome
  int candidatesTried = 0;
};

struct CoachOptions {
  std::chrono::milliseconds budget{150};  // wall time for one decision
  std::uint64_t seed = 1;
  // At most this many candidates (0: as many as the budget allows); tools
  // and tests set it for a search that ends the same on any machine.
  int maxCandidates = 0;
};

class Coach {
 public:
  explicit Coach(CoachOptions options = {});
  ~Coach();  // cancels and joins
  Coach(const Coach&) = delete;
  Coach& operator=(const Coach&) = delete;

  // Starts a search of `board` (a running one is cancelled first).
  void Start(const CoachBoard& board);
  void Cancel();
  bool Running() const;
  // The finished search's shot, once; nothing while running or after Cancel.
  std::optional<CoachShot> TakeResult();

  // The same search on the calling thread (tools, tests).
  static CoachShot Decide(const CoachBoard& board, const CoachOptions& options = {});

 private:
  struct Search;
  CoachOptions options_;
  std::shared_ptr<Search> search_;
};
