// A stand-in for the shot coach until its search is built: it suggests
// striking the nearest piece the mover may score, straight from the
// baseline, at a steady power, after a short pause on a worker thread of its
// own (so the table shows its "thinking" state as it will with the real
// search). It is built only while no `coach` library exists; delete this
// file, and its lines in src/ui/CMakeLists.txt, once the coach lands.

#include <algorithm>
#include <cmath>
#include <mutex>
#include <thread>

#include "coach/Coach.h"
#include "core/ShareClass.h"
#include "game/GameLogic.h"

namespace {

constexpr float kBaselineHalf = 2.8f;
constexpr float kPower = 0.6f;
constexpr auto kThinking = std::chrono::milliseconds(250);
constexpr auto kPoll = std::chrono::milliseconds(5);

bool Scores(const CoachBoard& board, BallType type) {
  if (board.mode == Mode::Freestyle) return true;
  return type == board.moverColour;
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

Coach::~Coach() {
  Cancel();
}

void Coach::Start(const CoachBoard& board) {
  Cancel();
  auto search = std::make_shared<Search>();
  const CoachOptions options = options_;
  search->worker = std::thread([search, board, options] {
    const auto until = std::chrono::steady_clock::now() + std::min<std::chrono::milliseconds>(kThinking, options.budget);
    while (std::chrono::steady_clock::now() < until) {
      if (search->cancelled) return;
      std::this_thread::sleep_for(kPoll);
    }
    CoachShot shot = Decide(board, options);
    std::lock_guard<std::mutex> lock(search->mutex);
    if (!search->cancelled) search->result = std::move(shot);
    search->done = true;
  });
  search_ = std::move(search);
}

void Coach::Cancel() {
  if (!search_) return;
  search_->cancelled = true;
  // The worker notices within one poll; detached, it never holds up the frame.
  if (search_->worker.joinable()) search_->worker.detach();
  search_.reset();
}

bool Coach::Running() const { return search_ && !search_->done; }

std::optional<CoachShot> Coach::TakeResult() {
  if (!search_ || !search_->done) return std::nullopt;
  std::optional<CoachShot> shot;
  {
    std::lock_guard<std::mutex> lock(search_->mutex);
    shot = std::move(search_->result);
  }
  if (search_->worker.joinable()) search_->worker.join();
  search_.reset();
  return shot;
}

CoachShot Coach::Decide(const CoachBoard& board, const CoachOptions& options) {
  (void)options;
  const float baselineY = board.moverIsBottom ? -3.5f : 3.5f;
  const CoachPiece* target = nullptr;
  float best = 0.0f;
  for (const CoachPiece& piece : board.pieces) {
    if (!Scores(board, piece.type)) continue;
    // Only pieces ahead of the baseline can be struck directly.
    const float ahead = board.moverIsBottom ? piece.position.y - baselineY : baselineY - piece.position.y;
    if (ahead <= 0.5f) continue;
    const float distance = std::abs(piece.position.x) + ahead;
    if (target == nullptr || distance < best) {
      target = &piece;
      best = distance;
    }
  }
  CoachShot shot;
  shot.candidatesTried = 1;
  shot.power = kPower;
  shot.summaryKey = "Aims at the nearest piece";
  if (target == nullptr) {
    shot.direction = {0.0f, board.moverIsBottom ? 1.0f : -1.0f};
    return shot;
  }
  shot.strikerX = std::clamp(target->position.x, -kBaselineHalf, kBaselineHalf);
  const engine::Vector2 to = target->position - engine::Vector2{shot.strikerX, baselineY};
  shot.direction = to / to.Magnitude();
  return shot;
}

CoachBoard CoachBoard::FromTable() {
  CoachBoard board;
  board.mode = ShareClass::mode;
  board.moverIsBottom = GameLogic::cue == nullptr || GameLogic::cue == GameLogic::playerCue;
  board.moverColour = GameLogic::OwnType(board.moverIsBottom ? RoleType::Player : RoleType::AI);
  for (const Ball* ball : GameLogic::balls) board.pieces.push_back({ball->type, ball->LocalPosition().XY()});
  return board;
}
