#pragma once
// How the local video service puts a video on the game's screen. The
// service asks from its own thread (Request); the game thread hands each
// waiting showing to the installed presenter once a frame (Present, run by
// AdManager's frame step). The presenter (the full-screen video card of the
// interface layer) reports back through the showing: Shown() once the card
// is up, Closed(earned) when it goes. Both are passed on to the service's
// thread by the callbacks the service gave.
//
// A showing that is dropped without being closed (the card destroyed with
// its scene, no presenter installed) closes itself as not earned, so the
// service always hears the end of every video it started.

#include <functional>
#include <memory>
#include <mutex>

class VideoShowing {
 public:
  VideoShowing(std::function<void()> onShown, std::function<void()> onEarned, std::function<void()> onClosed);
  ~VideoShowing();
  VideoShowing(const VideoShowing&) = delete;
  VideoShowing& operator=(const VideoShowing&) = delete;

  // Each reports once, in this order; later calls do nothing, and nothing
  // is reported after Closed. Closed(true) reports Earned first if it was
  // not yet.
  void Shown();
  void Earned();
  void Closed(bool earned = false);
  bool IsClosed() const;

 private:
  mutable std::mutex mutex_;
  std::function<void()> onShown_;
  std::function<void()> onEarned_;
  std::function<void()> onClosed_;
  bool shown_ = false;
  bool earned_ = false;
  bool closed_ = false;
};

class VideoScreen {
 public:
  using Presenter = std::function<void(std::shared_ptr<VideoShowing>)>;

  // Any thread.
  static void Request(std::shared_ptr<VideoShowing> showing);
  // Game thread.
  static void SetPresenter(Presenter presenter);
  static bool HasPresenter();
  static void Present();
  // Empties the queue (each dropped showing closes as not earned).
  static void Clear();
};
