/*
 * Carries video requests from the service's thread to the game thread through a locked queue, and
 * reduces each showing's life to at most one shown, one earned and one closed report. Request
 * appends to the queue, Present takes all of it and feeds the installed presenter, and Clear
 * throws it away. Locks cover only the change of state: reports run after the lock is released, so
 * a callback may call back in here.
 */
#include "services/ads/VideoScreen.h"

#include <deque>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/ProcessReset.h"

namespace {

struct Queue {
  std::mutex mutex;
  std::deque<std::shared_ptr<VideoShowing>> waiting;
};

// Never destroyed: the ad manager, a static too, may empty it at exit.
Queue& Waiting() {
  static Queue& queue = *new Queue;
  return queue;
}

VideoScreen::Presenter& InstalledPresenter() {
  static VideoScreen::Presenter presenter;
  // The first call registers the reset step, once; it empties the queue before removing the
  // presenter.
  static const bool registered = [] {
    engine::RegisterProcessReset("services.ads.VideoScreen", [] {
      VideoScreen::Clear();
      presenter = nullptr;
    });
    return true;
  }();
  (void)registered;
  return presenter;
}

}  // namespace

VideoShowing::VideoShowing(std::function<void()> onShown, std::function<void()> onEarned,
                           std::function<void()> onClosed)
    : onShown_(std::move(onShown)), onEarned_(std::move(onEarned)), onClosed_(std::move(onClosed)) {}

VideoShowing::~VideoShowing() { Closed(false); }

void VideoShowing::Shown() {
  std::function<void()> report;
  {
    std::lock_guard lock(mutex_);
    if (shown_ || closed_) return;
    shown_ = true;
    report = std::move(onShown_);
  }
  if (report) report();
}

void VideoShowing::Earned() {
  std::function<void()> report;
  {
    std::lock_guard lock(mutex_);
    if (earned_ || closed_) return;
    earned_ = true;
    report = std::move(onEarned_);
  }
  if (report) report();
}

void VideoShowing::Closed(bool earned) {
  // Has to come before the lock below: Earned takes the same non-recursive mutex. It also puts the
  // earned report ahead of the closed one.
  if (earned) Earned();
  std::function<void()> report;
  {
    std::lock_guard lock(mutex_);
    if (closed_) return;
    closed_ = true;
    report = std::move(onClosed_);
    // Callbacks not yet reported are dropped, so their captures are freed even while someone still
    // holds the showing.
    onShown_ = nullptr;
    onEarned_ = nullptr;
  }
  if (report) report();
}

bool VideoShowing::IsClosed() const {
  std::lock_guard lock(mutex_);
  return closed_;
}

void VideoScreen::Request(std::shared_ptr<VideoShowing> showing) {
  Queue& queue = Waiting();
  std::lock_guard lock(queue.mutex);
  queue.waiting.push_back(std::move(showing));
}

void VideoScreen::SetPresenter(Presenter presenter) { InstalledPresenter() = std::move(presenter); }

bool VideoScreen::HasPresenter() { return static_cast<bool>(InstalledPresenter()); }

void VideoScreen::Present() {
  std::deque<std::shared_ptr<VideoShowing>> taken;
  {
    Queue& queue = Waiting();
    std::lock_guard lock(queue.mutex);
    // A request made while these are being presented lands in the emptied queue and waits for the
    // next call.
    taken.swap(queue.waiting);
  }
  // Calling a copy keeps the running presenter alive if it installs another one.
  const Presenter presenter = InstalledPresenter();
  for (auto& showing : taken) {
    if (!presenter) {
      engine::LogWarning("ads: a video was asked for but nothing can show it; it counts as closed");
      showing->Closed(false);
      continue;
    }
    presenter(std::move(showing));
  }
}

void VideoScreen::Clear() {
  std::deque<std::shared_ptr<VideoShowing>> dropped;
  Queue& queue = Waiting();
  {
    std::lock_guard lock(queue.mutex);
    // The showings are released when `dropped` goes, after the unlock, so a close callback may
    // request another video without deadlock.
    dropped.swap(queue.waiting);
  }
}
