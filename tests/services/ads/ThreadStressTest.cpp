// Hundreds of videos through the real bridge and the local service, with
// the cards closed from the game thread and from others, while more
// threads ask for the screen at the same time. Built under the address
// sanitizer in `make test` and under the thread sanitizer by `make tsan`:
// no data race, and every earned video relayed exactly once, on the game
// thread, the way AdManager wires the flag.

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <random>
#include <thread>
#include <vector>

#include "FakeAdService.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/time/GameClock.h"
#include "services/ads/AdManager.h"
#include "services/ads/ConfigUtilityClient.h"
#include "services/ads/LocalVideoService.h"
#include "services/ads/VideoScreen.h"

namespace {

constexpr int kVideos = 300;

// Set by the stray showings' own "shown" report, which runs inside Shown().
thread_local bool strayShown = false;

TEST(BridgeThreads, EveryEarnedVideoIsRelayedOnceOnTheGameThread) {
  LogCapture log;  // keeps the informational lines quiet, from every thread
  VideoScreen::Clear();
  AdManager::rewardFinish = false;
  engine::GameClock clock;
  auto runner = std::make_shared<engine::RoutineRunner>(clock);
  AdSettings settings = AdSettings::Load();
  auto client = std::make_unique<ConfigUtilityClient>(
      std::make_shared<LocalVideoService>(LocalVideoOptions{std::chrono::milliseconds(0), false}), settings, clock);

  const std::thread::id gameThread = std::this_thread::get_id();
  std::atomic<int> earnedOnService{0};
  std::atomic<int> dismissed{0};
  std::atomic<bool> videoOpen{false};
  std::atomic<bool> listenerOnGameThread{false};
  client->rewardListener->OnFinishWithReward.Subscribe([&] {
    if (std::this_thread::get_id() == gameThread) listenerOnGameThread = true;
    ++earnedOnService;
    AdManager::rewardFinish = true;
  });
  client->rewardListener->OnDismiss.Subscribe([&] {
    ++dismissed;
    videoOpen = false;
  });
  bool ready = false;
  client->initialize(runner, [&] {
    ready = true;
    client->LoadRewardVideo();
  });

  // Cards: half closed on the game thread, half from a closer thread;
  // two thirds watched to the end.
  std::mt19937 random(7);
  std::vector<std::shared_ptr<VideoShowing>> cards;
  std::vector<std::thread> closers;
  int earnedCards = 0, shownCards = 0, relayed = 0;
  VideoScreen::SetPresenter([&](std::shared_ptr<VideoShowing> showing) {
    strayShown = false;
    showing->Shown();
    if (strayShown) return;  // dropped: it closes itself unearned
    const bool earned = random() % 3 != 0;
    earnedCards += earned;
    ++shownCards;
    if (random() % 2 == 0) {
      showing->Closed(earned);
    } else {
      closers.emplace_back([showing, earned] {
        if (earned) showing->Earned();
        showing->Closed();
      });
    }
  });
  // Other threads keep asking for the screen with cards nobody earns.
  std::atomic<bool> stop{false};
  std::vector<std::thread> askers;
  for (int i = 0; i < 2; ++i)
    askers.emplace_back([&] {
      while (!stop) {
        VideoScreen::Request(std::make_shared<VideoShowing>([] { strayShown = true; }, [] {}, [] {}));
        std::this_thread::sleep_for(std::chrono::microseconds(200));
      }
    });

  for (long frame = 0; frame < 2000000 && shownCards < kVideos; ++frame) {
    clock.Advance(1.0f / 60.0f);
    runner->Step(clock);
    VideoScreen::Present();
    if (AdManager::rewardFinish.exchange(false)) ++relayed;
    if (ready && !videoOpen && client->IsRewardLoaded()) {
      videoOpen = true;
      runner->Start(client->ShowRewardAdCo([&](bool shown) {
        if (!shown) videoOpen = false;
      }));
    }
  }
  stop = true;
  for (auto& t : askers) t.join();
  for (auto& t : closers) t.join();
  // The last video's end reaches the game thread.
  for (int i = 0; i < 100000 && dismissed < shownCards; ++i) std::this_thread::yield();
  while (dismissed < shownCards) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  if (AdManager::rewardFinish.exchange(false)) ++relayed;

  EXPECT_EQ(shownCards, kVideos);
  EXPECT_EQ(earnedOnService.load(), earnedCards);
  EXPECT_EQ(relayed, earnedCards);
  EXPECT_FALSE(listenerOnGameThread);

  runner->StopAll();
  client.reset();
  VideoScreen::SetPresenter({});
  VideoScreen::Clear();
}

}  // namespace
