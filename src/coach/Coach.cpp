#include "coach/Coach.h"

#include <algorithm>
#include <cstddef>
#include <memory>
#include <mutex>
#include <vector>

#include "coach/CoachCandidates.h"
#include "coach/CoachRules.h"
#include "coach/CoachTable.h"
#include "engine/platform/BackgroundWork.h"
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

// Indexed by CoachOutcome's pocket number, which CoachTable takes from ShareClass::HolesPos, so
// both arrays must keep the same order: pocket 0 reads as top-left.
constexpr const char* kPocketKeys[] = {"top-left", "top-right", "bottom-right", "bottom-left"};

// Once every candidate has been tried, what is left of the budget goes to
// the best few: a pattern search over aim and power around each, which
// finds the cut that also drops a second piece, or the power that leaves
// the next pot open. Each move must score strictly better; the steps halve
// when no neighbour does, kHalvings times, and a leader is done when the
// finest steps find nothing better either (or after kRefineTries shots), so
// the search ends early once nothing improves.
constexpr std::size_t kLeaders = 8;
constexpr float kAimStep = 0.012f;  // radians: about 0.1 across the board's width
constexpr float kPowerStep = 0.1f;
constexpr int kHalvings = 2;
constexpr int kRefineTries = 48;

// One search, a shot per step, so that it can run on a thread of its own or
// a slice at a time between frames (engine::BackgroundWork): first every
// candidate, then the refinement of the leaders.
class SearchSteps {
 public:
  SearchSteps(const CoachBoard& board, const CoachOptions& options, const std::atomic<bool>& cancelled)
      : board_(board),
        options_(options),
        cancelled_(cancelled),
        deadline_(Clock::now() + options.budget),
        table_(board_),
        candidates_(CoachCandidates(board_, options.seed)) {
    best_.value = -1e9f;
  }

  // Plays the next shot; false once the search is over.
  bool Step() {
    if (Stopped()) return false;
    if (next_ < candidates_.size()) {
      const CoachCandidate& c = candidates_[next_++];
      const Tried tried{c, Play(c)};
      const auto at =
          std::find_if(leaders_.begin(), leaders_.end(), [&](const Tried& l) { return tried.value > l.value; });
      if (at != leaders_.end() || leaders_.size() < kLeaders) leaders_.insert(at, tried);
      if (leaders_.size() > kLeaders) leaders_.pop_back();
      if (next_ == candidates_.size()) StartLeader(0);
      return !Stopped();
    }
    return RefineStep() && !Stopped();
  }

  // The best shot found, with its summary.
  CoachShot Result() const {
    CoachShot best = best_;
    best.summaryArgs.clear();
    if (best.candidatesTried == 0) {
      best.summaryKey = "No shot found";
    } else if (bestVerdict_.foul) {
      best.summaryKey = "Every shot fouls";
    } else if (bestVerdict_.firstScored >= 0 && bestPocket_ != CoachOutcome::kNoPocket) {
      best.summaryKey = "Pots the {0} into the {1} pocket";
      best.summaryArgs = {PieceKey(board_.pieces[static_cast<std::size_t>(bestVerdict_.firstScored)].type),
                          kPocketKeys[bestPocket_]};
    } else {
      best.summaryKey = "A safe shot";
    }
    return best;
  }

 private:
  using Clock = std::chrono::steady_clock;
  struct Tried {
    CoachCandidate candidate;
    float value;
  };

  bool Stopped() const {
    if (cancelled_.load(std::memory_order_relaxed)) return true;
    // At least one shot is always tried, whatever the budget.
    if (best_.candidatesTried > 0 && Clock::now() >= deadline_) return true;
    return options_.maxCandidates > 0 && best_.candidatesTried >= options_.maxCandidates;
  }

  float Play(const CoachCandidate& c) {
    const engine::Vector2 force = c.direction * (ShotMath::kForceScale * c.power * board_.strikerForce);
    const CoachOutcome& outcome = table_.Play(c.strikerX, force);
    const CoachVerdict verdict = CoachJudge(board_, outcome);
    ++best_.candidatesTried;
    if (verdict.value > best_.value) {
      best_.value = verdict.value;
      best_.strikerX = c.strikerX;
      best_.direction = c.direction;
      best_.power = c.power;
      bestVerdict_ = verdict;
      bestPocket_ = verdict.firstScored >= 0 ? outcome.pocket[static_cast<std::size_t>(verdict.firstScored)]
                                             : CoachOutcome::kNoPocket;
    }
    return verdict.value;
  }

  // The refinement's place: which leader, where it stands, its step sizes
  // and the neighbours still to try at those sizes.
  void StartLeader(std::size_t index) {
    leader_ = index;
    if (leader_ >= leaders_.size()) return;
    at_ = leaders_[leader_];
    aim_ = kAimStep;
    power_ = kPowerStep;
    halvings_ = 0;
    tries_ = 0;
    NextRing();
  }

  void NextRing() {
    ring_ = CoachNeighbours(at_.candidate, aim_, power_);
    ringNext_ = 0;
  }

  // One shot of the refinement; false once every leader is done.
  bool RefineStep() {
    while (leader_ < leaders_.size()) {
      if (halvings_ > kHalvings || tries_ >= kRefineTries) {
        StartLeader(leader_ + 1);
        continue;
      }
      if (ringNext_ >= ring_.size()) {  // no neighbour scored better: finer steps
        aim_ *= 0.5f;
        power_ *= 0.5f;
        ++halvings_;
        NextRing();
        continue;
      }
      const CoachCandidate next = ring_[ringNext_++];
      ++tries_;
      const float value = Play(next);
      if (value > at_.value) {
        at_ = {next, value};
        NextRing();
      }
      return true;
    }
    return false;
  }

  const CoachBoard board_;  // a copy: the table may change under the caller
  const CoachOptions options_;
  const std::atomic<bool>& cancelled_;
  const Clock::time_point deadline_;
  CoachTable table_;
  const std::vector<CoachCandidate> candidates_;
  std::size_t next_ = 0;
  CoachShot best_;
  CoachVerdict bestVerdict_;
  int bestPocket_ = CoachOutcome::kNoPocket;

  std::vector<Tried> leaders_;  // best first
  std::size_t leader_ = 0;
  Tried at_{};
  float aim_ = kAimStep;
  float power_ = kPowerStep;
  int halvings_ = 0;
  int tries_ = 0;
  std::vector<CoachCandidate> ring_;
  std::size_t ringNext_ = 0;
};

}  // namespace

struct Coach::Search {
  Search(const CoachBoard& board, const CoachOptions& options) : steps(board, options, cancelled) {}

  std::atomic<bool> cancelled{false};
  SearchSteps steps;
  std::mutex mutex;
  std::optional<CoachShot> result;
  // Last: destroyed first, so the work stops before the steps it runs go.
  std::unique_ptr<engine::BackgroundWork> work;
};

Coach::Coach(CoachOptions options) : options_(options) {}

Coach::~Coach() { Cancel(); }

void Coach::Start(const CoachBoard& board) {
  Cancel();
  auto search = std::make_shared<Search>(board, options_);
  search->work = std::make_unique<engine::BackgroundWork>([search = search.get()] {
    if (search->steps.Step()) return true;
    if (!search->cancelled.load()) {
      const std::lock_guard<std::mutex> lock(search->mutex);
      search->result = search->steps.Result();
    }
    return false;
  });
  search_ = std::move(search);
}

void Coach::Cancel() {
  if (!search_) return;
  search_->cancelled.store(true);
  // A step is one candidate (a fraction of a millisecond), so stopping the
  // work is immediate.
  search_->work.reset();
  search_.reset();
}

bool Coach::Running() const { return search_ && !search_->work->Done(); }

std::optional<CoachShot> Coach::TakeResult() {
  if (!search_ || !search_->work->Done()) return std::nullopt;
  std::optional<CoachShot> result;
  {
    const std::lock_guard<std::mutex> lock(search_->mutex);
    result = std::move(search_->result);
    search_->result.reset();
  }
  return result;
}

CoachShot Coach::Decide(const CoachBoard& board, const CoachOptions& options) {
  const std::atomic<bool> never{false};
  SearchSteps steps(board, options, never);
  while (steps.Step()) {
  }
  return steps.Result();
}
