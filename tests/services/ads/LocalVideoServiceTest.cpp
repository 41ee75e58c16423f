// The desktop's video service: its configuration, its loads, and a video
// shown as a card whose outcome comes back to the service's own thread.

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "FakeAdService.h"
#include "services/ads/AdSettings.h"
#include "services/ads/LocalVideoService.h"
#include "services/ads/ManualResetEvent.h"
#include "services/ads/RewardVideoAdListener.h"
#include "services/ads/VideoScreen.h"

namespace {

const char* kConfig = R"({"ad": {"_rewarded": {"type": "priority", "ad": [
    {"type": "max", "id": "0123456789abcdef"}, {"type": "admob", "id": "ca-app-pub-1/2"}]}}})";

// What the listener heard, and on which thread.
struct Heard {
  std::mutex mutex;
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;
  ManualResetEvent dismissed;
  // Set by success and by failure alike, so a test waiting for a load wakes on either outcome and
  // reads Events() to learn which it was. It stays set until Reset().
  ManualResetEvent loadedOrFailed;

  // The callbacks keep a raw pointer to this object, so it must outlive the last event the
  // listener can raise.
  void Attach(RewardVideoAdListener& listener) {
    auto on = [this](const char* name, ManualResetEvent* signal) {
      return [this, name, signal] {
        {
          std::lock_guard lock(mutex);
          events.push_back(name);
          threads.push_back(std::this_thread::get_id());
        }
        // Signalled only after the event is stored and the lock released, so a test woken by
        // Wait() finds that event in Events().
        if (signal) signal->Set();
      };
    };
    listener.OnSuccess.Subscribe(on("success", &loadedOrFailed));
    listener.OnFailure.Subscribe(on("failure", &loadedOrFailed));
    listener.OnShow.Subscribe(on("show", nullptr));
    listener.OnFinishWithReward.Subscribe(on("reward", nullptr));
    listener.OnDismiss.Subscribe(on("dismiss", &dismissed));
  }
  std::vector<std::string> Events() {
    std::lock_guard lock(mutex);
    return events;
  }
};

class LocalServiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    VideoScreen::Clear();
    VideoScreen::SetPresenter({});
    heard.Attach(*listener);
  }
  void TearDown() override {
    // The service goes first: its destructor joins the thread that raises the listener's events,
    // so none can reach `heard` while the fixture is taken down.
    service.reset();
    VideoScreen::SetPresenter({});
    VideoScreen::Clear();
  }
  void Make(LocalVideoOptions options, const std::string& config = kConfig) {
    service = std::make_unique<LocalVideoService>(options);
    service->initialize("example.com", config);
    // This waits for loadRewardAd to return, not for the load to finish; tests wait on
    // loadedOrFailed for that. With the hour-long delay used below, a loadRewardAd that blocked
    // would hang here.
    RunOnService([&] { service->loadRewardAd(listener); });
  }
  // Runs f on the service's thread and blocks until it is done, which is why capturing locals by
  // reference works. It needs a live service, and calling it from the service's own thread would
  // deadlock, since that thread would wait for itself.
  template <class F>
  void RunOnService(F f) {
    ManualResetEvent done;
    service->runOnUiThread([&] {
      f();
      done.Set();
    });
    done.Wait();
  }
  bool Loaded() {
    bool loaded = false;
    RunOnService([&] { loaded = service->isRewardAdLoaded(); });
    return loaded;
  }
  bool Show() {
    bool shown = false;
    RunOnService([&] { shown = service->showReward(); });
    return shown;
  }

  LogCapture log;
  std::shared_ptr<RewardVideoAdListener> listener = std::make_shared<RewardVideoAdListener>();
  Heard heard;
  std::unique_ptr<LocalVideoService> service;
};

TEST_F(LocalServiceTest, LoadsAVideoAndCallsBackFromItsOwnThread) {
  Make({std::chrono::milliseconds(0), false});
  heard.loadedOrFailed.Wait();
  EXPECT_EQ(heard.Events(), std::vector<std::string>{"success"});
  EXPECT_TRUE(Loaded());
  EXPECT_NE(heard.threads.front(), std::this_thread::get_id());
}

TEST_F(LocalServiceTest, NoVideosWithAdsNoneOrABadConfiguration) {
  struct Case {
    const char* name;
    bool none;
    const char* config;
  };
  for (const Case& c : {Case{"none", true, kConfig}, Case{"not json", false, "{\"ad\": "},
                        Case{"no rewarded group", false, R"({"ad": {"banner": {}}})"},
                        Case{"bad max id", false, R"({"ad": {"_rewarded": {"ad": [{"type": "max", "id": "xyz"}]}}})"},
                        Case{"empty list", false, R"({"ad": {"_rewarded": {"ad": []}}})"}}) {
    // The event is still set from the previous case; without the reset, Wait() would return before
    // the new service had answered.
    heard.loadedOrFailed.Reset();
    Make({std::chrono::milliseconds(0), c.none}, c.config);
    heard.loadedOrFailed.Wait();
    EXPECT_FALSE(Loaded()) << c.name;
    EXPECT_FALSE(Show()) << c.name;
  }
  // `heard` collects across all five cases, so a single "success" in any of them fails here.
  for (const auto& e : heard.Events()) EXPECT_EQ(e, "failure");
}

TEST_F(LocalServiceTest, AWatchedVideoEarnsItsRewardAndTheNextOneLoads) {
  std::vector<std::shared_ptr<VideoShowing>> cards;
  // The presenter only stores the card, leaving the test to play the viewer and decide when it is
  // shown and closed.
  VideoScreen::SetPresenter([&](std::shared_ptr<VideoShowing> s) { cards.push_back(std::move(s)); });
  Make({std::chrono::milliseconds(0), false});
  heard.loadedOrFailed.Wait();
  ASSERT_TRUE(Show());
  EXPECT_FALSE(Show()) << "one video at a time";
  EXPECT_FALSE(Loaded());

  VideoScreen::Present();  // the game thread's frame
  ASSERT_EQ(cards.size(), 1u);
  // Reset before closing, because the close leads to the next load. Resetting afterwards could
  // erase that load's signal and leave the last Wait() hanging.
  heard.loadedOrFailed.Reset();
  cards[0]->Shown();
  cards[0]->Closed(true);
  cards[0]->Closed(false);  // a second report changes nothing
  heard.dismissed.Wait();
  heard.loadedOrFailed.Wait();
  // The first "success" is Make's load; the last is a load the service starts itself once the
  // video is dismissed. The reward must come before the dismissal.
  EXPECT_EQ(heard.Events(), (std::vector<std::string>{"success", "show", "reward", "dismiss", "success"}));
  for (auto id : heard.threads) EXPECT_NE(id, std::this_thread::get_id());
  EXPECT_TRUE(Loaded());
  // Show() was called twice, but the refused call does not count.
  EXPECT_EQ(service->ShownCount(), 1);
}

TEST_F(LocalServiceTest, AVideoClosedEarlyOrDroppedEarnsNothing) {
  std::vector<std::shared_ptr<VideoShowing>> cards;
  VideoScreen::SetPresenter([&](std::shared_ptr<VideoShowing> s) { cards.push_back(std::move(s)); });
  Make({std::chrono::milliseconds(0), false});
  heard.loadedOrFailed.Wait();

  ASSERT_TRUE(Show());
  VideoScreen::Present();
  cards.at(0)->Shown();
  cards.at(0)->Closed(false);
  heard.dismissed.Wait();
  heard.dismissed.Reset();
  // The next video: its card goes without a word (destroyed with its scene).
  while (!Loaded()) std::this_thread::yield();
  ASSERT_TRUE(Show());
  VideoScreen::Present();
  // Releases both cards. The first has already reported its close; the second was neither shown
  // nor closed, so its destruction alone must bring the dismissal awaited next.
  cards.clear();
  heard.dismissed.Wait();
  for (const auto& e : heard.Events()) EXPECT_NE(e, "reward");
}

TEST_F(LocalServiceTest, WithoutAPresenterTheVideoEndsUnearned) {
  Make({std::chrono::milliseconds(0), false});
  heard.loadedOrFailed.Wait();
  ASSERT_TRUE(Show());
  // SetUp left the presenter empty, so nobody can take the card; the dismissal must still arrive,
  // or the Wait() below never returns.
  VideoScreen::Present();
  heard.dismissed.Wait();
  for (const auto& e : heard.Events()) EXPECT_NE(e, "reward");
}

TEST_F(LocalServiceTest, QuittingDuringALongLoadOrWithACardUpStopsAtOnce) {
  std::vector<std::shared_ptr<VideoShowing>> cards;
  VideoScreen::SetPresenter([&](std::shared_ptr<VideoShowing> s) { cards.push_back(std::move(s)); });
  Make({std::chrono::milliseconds(0), false});
  heard.loadedOrFailed.Wait();
  ASSERT_TRUE(Show());
  VideoScreen::Present();
  // A card still up when the service goes: its late outcome reaches nobody.
  service.reset();
  cards.at(0)->Closed(true);

  // The service's thread asleep in an hour-long load: the destructor wakes
  // and joins it (a hang here would stop the test).
  Make({std::chrono::hours(1), false});
  service.reset();
}

TEST(AdSettingsTest, ReadsTheShippedFileAndRejectsBadOnes) {
  const AdSettings shipped = AdSettings::Load();
  EXPECT_FALSE(shipped.publisherDomain.empty());
  EXPECT_EQ(shipped.testDevices.size(), 5u);
  std::string error;
  const auto placements = AdSettings::RewardedPlacements(shipped.localConfig, error);
  // ASSERT rather than EXPECT, since the checks below index both entries. They also pin the file's
  // order: "max" first, then "admob".
  ASSERT_EQ(placements.size(), 2u) << error;
  EXPECT_EQ(placements[0].network, "max");
  EXPECT_EQ(placements[0].id.size(), 16u);
  EXPECT_EQ(placements[1].network, "admob");

  // Created after the shipped file was read, so it holds only lines logged while parsing the bad
  // texts. One line naming the file is enough for the check after the loop.
  LogCapture log;
  for (const char* bad : {"", "[1, 2]", "{\"ad\": 3}", "not json"}) {
    const AdSettings settings = AdSettings::Parse(bad, "AdConfig.json");
    EXPECT_TRUE(settings.localConfig.empty()) << bad;
  }
  EXPECT_TRUE(log.Has("AdConfig.json"));
}

}  // namespace
