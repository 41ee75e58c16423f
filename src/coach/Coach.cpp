#include "coach/Coach.h"

#include <algorithm>
#include <cstddef>
#include <mutex>
#include <thread>

#include "coach/CoachCandidates.h"
#include "coach/CoachRules.h"
#include "coach/CoachTable.h"
#include "game/shot/ShotMath.h"

namespace {

const char* PieceKey(BallType type) {
  switch (type) {
    case BallType::White: return "white";
    case BallType::Black: return "black";
    case BallType::Queen: return "queen";
    case BallType::Cue: return "striker";
  }
  return "white";
}

constexpr const char* kPocketKeys[] = {"top-left", "top-right", "bottom-right", "bottom-left"};

// Once every candidate has been tried, what is left of the budget goes to
// the best few: a pattern search over aim and power around each, which
// finds the cut that also drops a second piece, or the power that leaves
// the next pot open. Each move must score strictly better; the steps halve
// when no neighbour does, kHalvings times, and a leader is done when the
// finest steps find nothing better either (or after kRefineTries shots), so
// the search ends early once nothing improves.
constexpr std::size_t kLeaders = 8;
constexpr float kAimStep = 0.012f;   // radians: about 0.1 across the board's width
constexpr float kPowerStep = 0.1f;
constexpr int kHalvings = 2;
constexpr int kRefineTries = 48;

struct Tried {
  CoachCandidate candidate;
  float value;
};

CoachShot RunSearch(const CoachBoard& board, const CoachOptions& options, const std::atomic<bool>& cancelled) {
  using Clock = std::chrono::steady_clock;
  const Clock::time_point deadline = Clock::now() + options.budget;
  CoachShot best;
  best.value = -1e9f;
  CoachTable table(board);
  const std::vector<CoachCandidate> candidates = CoachCandidates(board, options.seed);
  CoachVerdict bestVerdict;
  int bestPocket = CoachOutcome::kNoPocket;
  const auto stop = [&] {
    if (cancelled.load(std::memory_order_relaxed)) return true;
    // At least one shot is always tried, whatever the budget.
    if (best.candidatesTried > 0 && Clock::now() >= deadline) return true;
    return options.maxCandidates > 0 && best.candidatesTried >= options.maxCandidates;
  };
  const auto play = [&](const CoachCandidate& c) {
    const engine::Vector2 force = c.direction * (ShotMath::kForceScale * c.power * board.strikerForce);
    const CoachOutcome& outcome = table.Play(c.strikerX, force);
    const CoachVerdict verdict = CoachJudge(board, outcome);
    ++best.candidatesTried;
    if (verdict.value > best.value) {
      best.value = verdict.value;
      best.strikerX = c.strikerX;
      best.direction = c.direction;
      best.power = c.power;
      bestVerdict = verdict;
      bestPocket = verdict.firstScored >= 0 ? outcome.pocket[static_cast<std::size_t>(verdict.firstScored)]
                                            : CoachOutcome::kNoPocket;
    }
    return verdict.value;
  };

  std::vector<Tried> leaders;  // best first
  bool allTried = true;
  for (const CoachCandidate& c : candidates) {
    if (stop()) {
      allTried = false;
      break;
    }
    const Tried tried{c, play(c)};
    const auto at = std::find_if(leaders.begin(), leaders.end(), [&](const Tried& l) { return tried.value > l.value; });
    if (at != leaders.end() || leaders.size() < kLeaders) leaders.insert(at, tried);
    if (leaders.size() > kLeaders) leaders.pop_back();
  }
  for (const Tried& leader : leaders) {
    if (!allTried) break;
    Tried at = leader;
    float aim = kAimStep;
    float power = kPowerStep;
    int tries = 0;
    for (int halvings = 0; halvings <= kHalvings && tries < kRefineTries && !stop();) {
      bool moved = false;
      for (const CoachCandidate& next : CoachNeighbours(at.candidate, aim, power)) {
        if (stop() || tries >= kRefineTries) break;
        ++tries;
        const float value = play(next);
        if (value > at.value) {
          at = {next, value};
          moved = true;
          break;
        }
      }
      if (!moved) {
        aim *= 0.5f;
        power *= 0.5f;
        ++halvings;
      }
    }
  }
  best.summaryArgs.clear();
  if (best.candidatesTried == 0) {
    best.summaryKey = "No shot found";
  } else if (bestVerdict.foul) {
    best.summaryKey = "Every shot fouls";
  } else if (bestVerdict.firstScored >= 0 && bestPocket != CoachOutcome::kNoPocket) {
    best.summaryKey = "Pots the {0} into the {1} pocket";
    best.summaryArgs = {PieceKey(board.pieces[static_cast<std::size_t>(bestVerdict.firstScored)].type),
                        kPocketKeys[bestPocket]};
  } else {
    best.summaryKey = "A safe shot";
  }
  return best;
}

}  // namespace

struct Coach::Search {
  std::atomic<bool> cancelled{false};
  std::atomic<bool> done{false};
  std::mutex mutex;
  std::optional<CoachShot> result;
  std::thread worker;
};

Coach::Coach(CoachOptions options) : options_(options) {}

Coach::~Coach() { Cancel(); }

void Coach::Start(const CoachBoard& board) {
  Cancel();
  auto search = std::make_shared<Search>();
  // The worker gets its own copies: the board may change under the caller.
  search->worker = std::thread([search = search.get(), board, options = options_] {
    CoachShot shot = RunSearch(board, options, search->cancelled);
    if (!search->cancelled.load()) {
      const std::lock_guard<std::mutex> lock(search->mutex);
      search->result = std::move(shot);
    }
    search->done.store(true);
  });
  search_ = std::move(search);
}

void Coach::Cancel() {
  if (!search_) return;
  search_->cancelled.store(true);
  // The worker checks the flag before every candidate (a fraction of a
  // millisecond each), so the join is immediate.
  if (search_->worker.joinable()) search_->worker.join();
  search_.reset();
}

bool Coach::Running() const { return search_ && !search_->done.load(); }

std::optional<CoachShot> Coach::TakeResult() {
  if (!search_ || !search_->done.load()) return std::nullopt;
  std::optional<CoachShot> result;
  {
    const std::lock_guard<std::mutex> lock(search_->mutex);
    result = std::move(search_->result);
    search_->result.reset();
  }
  if (search_->worker.joinable()) search_->worker.join();
  return result;
}

CoachShot Coach::Decide(const CoachBoard& board, const CoachOptions& options) {
  const std::atomic<bool> never{false};
  return RunSearch(board, options, never);
}
