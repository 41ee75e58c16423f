/*
 * Picks a shot by playing candidates one by one on a simulated copy of the board and keeping the
 * one CoachJudge scores highest. Decide does this on the calling thread; Start does it on a worker
 * that writes into a Search owned by the Coach. The worker stores its result first and raises done
 * last, and TakeResult checks them in the opposite order. search_ itself has no lock, so one
 * thread must make these calls.
 */
#include "coach/Coach.h"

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

// Indexed by CoachOutcome's pocket number, which CoachTable takes from ShareClass::HolesPos, so
// both arrays must keep the same order: pocket 0 reads as top-left.
constexpr const char* kPocketKeys[] = {"top-left", "top-right", "bottom-right", "bottom-left"};

CoachShot RunSearch(const CoachBoard& board, const CoachOptions& options, const std::atomic<bool>& cancelled) {
  using Clock = std::chrono::steady_clock;
  // Taken before the table and the candidates are built, so that setup counts against the budget
  // too.
  const Clock::time_point deadline = Clock::now() + options.budget;
  CoachShot best;
  best.value = -1e9f;
  CoachTable table(board);
  const std::vector<CoachCandidate> candidates = CoachCandidates(board, options.seed);
  CoachVerdict bestVerdict;
  int bestPocket = CoachOutcome::kNoPocket;
  for (const CoachCandidate& c : candidates) {
    if (cancelled.load(std::memory_order_relaxed)) break;
    // At least one shot is always tried, whatever the budget.
    if (best.candidatesTried > 0 && Clock::now() >= deadline) break;
    if (options.maxCandidates > 0 && best.candidatesTried >= options.maxCandidates) break;
    const engine::Vector2 force = c.direction * (ShotMath::kForceScale * c.power * board.strikerForce);
    const CoachOutcome& outcome = table.Play(c.strikerX, force);
    const CoachVerdict verdict = CoachJudge(board, outcome);
    ++best.candidatesTried;
    // Strictly greater: on a tie the earlier candidate stays.
    if (verdict.value > best.value) {
      best.value = verdict.value;
      best.strikerX = c.strikerX;
      best.direction = c.direction;
      best.power = c.power;
      bestVerdict = verdict;
      // Play returns a reference to the table's one outcome and overwrites it for the next
      // candidate, so the pocket is copied out now.
      bestPocket = verdict.firstScored >= 0 ? outcome.pocket[static_cast<std::size_t>(verdict.firstScored)]
                                            : CoachOutcome::kNoPocket;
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
  // The worker gets a bare pointer to this, so the thread must be joined before search_ lets go of
  // it.
  auto search = std::make_shared<Search>();
  // The worker gets its own copies: the board may change under the caller.
  search->worker = std::thread([search = search.get(), board, options = options_] {
    CoachShot shot = RunSearch(board, options, search->cancelled);
    if (!search->cancelled.load()) {
      const std::lock_guard<std::mutex> lock(search->mutex);
      search->result = std::move(shot);
    }
    // Raised after the result is stored, so a reader that sees it true finds the result in place.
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
    // A moved-from optional still holds a value; without this reset a second call would return an
    // emptied shot.
    search_->result.reset();
  }
  if (search_->worker.joinable()) search_->worker.join();
  return result;
}

CoachShot Coach::Decide(const CoachBoard& board, const CoachOptions& options) {
  const std::atomic<bool> never{false};
  return RunSearch(board, options, never);
}
