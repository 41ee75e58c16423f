// The bridge's start-up timings, its one-time set-up and its reward calls,
// against a scripted service on a real thread and a hand-driven clock.

#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "FakeAdService.h"
#include "engine/routine/RoutineRunner.h"
#include "engine/time/GameClock.h"
#include "services/ads/ConfigUtilityClient.h"

namespace {

constexpr float kFrame = 0.1f;

class BridgeTest : public ::testing::Test {
 protected:
  BridgeTest() {
    settings.publisherDomain = "example.com";
    settings.testDevices = {"d1", "d2", "d3", "d4", "d5"};
  }
  ~BridgeTest() override {
    // Routines first (they use the bridge), then the bridge, then the thread.
    runner->StopAll();
    client.reset();
    service->StopThread();
  }

  void Start() {
    client = std::make_unique<ConfigUtilityClient>(service, settings, clock);
    client->initialize(runner, [this] { ++callbacks; });
  }
  // One frame of `kFrame` seconds; the service's answers to this frame's
  // requests are in before the next.
  void Frame() {
    clock.Advance(kFrame);
    runner->Step(clock);
    service->Drain();
  }
  // Frames until `done`, at most `seconds`; the time it became true.
  template <class Done>
  std::optional<double> TimeUntil(Done done, double seconds) {
    while (clock.UnscaledTime() < seconds + 1e-6) {
      if (done()) return clock.UnscaledTime();
      Frame();
    }
    return done() ? std::optional<double>(clock.UnscaledTime()) : std::nullopt;
  }

  LogCapture log;
  engine::GameClock clock;
  std::shared_ptr<engine::RoutineRunner> runner = std::make_shared<engine::RoutineRunner>(clock);
  std::shared_ptr<FakeAdService> service = std::make_shared<FakeAdService>();
  AdSettings settings;
  std::unique_ptr<ConfigUtilityClient> client;
  int callbacks = 0;
};

TEST_F(BridgeTest, StartsTheServiceWithTheSettings) {
  Start();
  service->Drain();
  EXPECT_EQ(service->Count("initialize example.com"), 1);
  for (const char* id : {"d1", "d2", "d3", "d4", "d5"}) EXPECT_EQ(service->Count(std::string("addTestDevices ") + id), 1);
  EXPECT_EQ(service->Count("attribution on"), 1);
  EXPECT_TRUE(client->IsInitialed());
}

struct Timing {
  const char* name;
  bool expectUpdate;
  std::optional<double> updateAt;  // when the remote configuration arrives
  bool mediationAnswers;
  double setUpBy;   // the set-up has run by then
  double readyBy;   // ready (and the callback called) by then
  double notReadyBefore;
  const char* setUpLog;  // the line that says who ran the set-up
};

class BridgeTiming : public BridgeTest, public ::testing::WithParamInterface<Timing> {};

TEST_P(BridgeTiming, SetsUpOnceAndIsReadyInTime) {
  const Timing& t = GetParam();
  service->expectUpdate = t.expectUpdate;
  service->mediationAnswers = t.mediationAnswers;
  Start();
  bool updateSent = false;
  const auto setUp = TimeUntil(
      [&] {
        if (t.updateAt && !updateSent && clock.UnscaledTime() >= *t.updateAt - 1e-6) {
          updateSent = true;
          service->SendUpdate();
          service->Drain();
        }
        return client->AdCreating();
      },
      10.0);
  ASSERT_TRUE(setUp.has_value());
  EXPECT_LE(*setUp, t.setUpBy + 1e-6);
  EXPECT_TRUE(log.Has(t.setUpLog));

  const auto ready = TimeUntil([&] { return callbacks > 0; }, 10.0);
  ASSERT_TRUE(ready.has_value()) << "never ready";
  EXPECT_LE(*ready, t.readyBy + 1e-6);
  EXPECT_GE(*ready, t.notReadyBefore - 1e-6);
  EXPECT_TRUE(client->AdCreatingFinished());

  // Whatever asked for it, and however often, the set-up ran once.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(log.Count("Enter initialAdManager"), 1);
  EXPECT_EQ(service->Count("onCreate"), 1);
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(runner->Count(), 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Waits, BridgeTiming,
    ::testing::Values(
        // No update expected: the wait is 0 s, so the first frame sets up.
        Timing{"NoUpdate", false, std::nullopt, true, kFrame, 3 * kFrame, 0.0, "timeout for wait config update"},
        // An update arrives at 1 s: its callback sets up; the wait's end at
        // 3 s changes nothing.
        Timing{"UpdateArrives", true, 1.0, true, 1.0, 1.0 + 3 * kFrame, 1.0, "call initial Admanager in callback"},
        // An update is expected and never comes: the 3 s wait sets up.
        Timing{"UpdateNeverComes", true, std::nullopt, true, 3.0 + kFrame, 3.0 + 3 * kFrame, 3.0,
               "timeout for wait config update"},
        // Nothing ever answers (no update, no mediation): ready at 6 s all
        // the same, by the final time-out.
        Timing{"ServiceSilent", true, std::nullopt, false, 3.0 + kFrame, 6.0 + kFrame, 6.0,
               "timeout for wait config update"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BridgeTest, TheFinalTimeOutIsLogged) {
  service->expectUpdate = true;
  service->mediationAnswers = false;
  Start();
  ASSERT_TRUE(TimeUntil([&] { return callbacks > 0; }, 8.0).has_value());
  EXPECT_EQ(log.Count("final timeout for wait initialAdManager"), 1);
  EXPECT_TRUE(client->MediationReady());
  EXPECT_FALSE(log.Has("max finished"));
}

TEST_F(BridgeTest, MediationReadyIsLogged) {
  Start();
  ASSERT_TRUE(TimeUntil([&] { return callbacks > 0; }, 2.0).has_value());
  EXPECT_EQ(log.Count("max finished"), 1);
  EXPECT_EQ(log.Count("final timeout for wait initialAdManager"), 0);
}

TEST_F(BridgeTest, AnOwnerAlreadyGoneSetsUpAtOnce) {
  client = std::make_unique<ConfigUtilityClient>(service, settings, clock);
  client->initialize(std::weak_ptr<engine::RoutineRunner>(), [this] { ++callbacks; });
  EXPECT_EQ(callbacks, 1);
  EXPECT_TRUE(client->AdCreating());
  service->Drain();
  EXPECT_TRUE(client->AdCreatingFinished());
}

TEST_F(BridgeTest, AFailingSetUpIsLoggedWithItsStackAndStillFinishes) {
  service->throwOnCreate = true;
  Start();
  ASSERT_TRUE(TimeUntil([&] { return client->AdCreatingFinished(); }, 1.0).has_value());
  EXPECT_TRUE(log.Has("initialAdManager failed: no activity\n  at "));
  EXPECT_EQ(service->Count("onStart"), 0);
}

TEST_F(BridgeTest, RewardCallsWaitForReadiness) {
  service->expectUpdate = true;
  service->mediationAnswers = false;
  service->loaded = true;
  Start();
  Frame();
  EXPECT_FALSE(client->IsRewardLoaded());
  client->LoadRewardVideo();
  bool reported = false, shown = true;
  runner->Start(client->ShowRewardAdCo([&](bool s) {
    reported = true;
    shown = s;
  }));
  EXPECT_TRUE(reported);
  EXPECT_FALSE(shown);
  service->Drain();
  EXPECT_EQ(service->Count("loadRewardAd"), 0);
  EXPECT_EQ(service->Count("showReward"), 0);
}

TEST_F(BridgeTest, RewardCallsGoThroughTheServiceThread) {
  Start();
  ASSERT_TRUE(TimeUntil([&] { return callbacks > 0; }, 1.0).has_value());

  EXPECT_FALSE(client->IsRewardLoaded());
  service->loaded = true;
  EXPECT_TRUE(client->IsRewardLoaded());
  EXPECT_TRUE(service->uiThreadAnswered);

  client->LoadRewardVideo();
  service->Drain();
  EXPECT_EQ(service->Count("loadRewardAd"), 1);

  for (bool answer : {true, false}) {
    service->showAnswer = answer;
    std::optional<bool> reported;
    runner->Start(client->ShowRewardAdCo([&](bool s) { reported = s; }));
    for (int i = 0; i < 3 && !reported; ++i) Frame();
    ASSERT_TRUE(reported.has_value());
    EXPECT_EQ(*reported, answer);
  }
  EXPECT_EQ(service->Count("showReward"), 2);
}

TEST_F(BridgeTest, AStoppedServiceThreadNeverHangsTheGame) {
  Start();
  ASSERT_TRUE(TimeUntil([&] { return callbacks > 0; }, 1.0).has_value());
  service->loaded = true;
  service->StopThread();
  EXPECT_FALSE(client->IsRewardLoaded());
  std::optional<bool> reported;
  runner->Start(client->ShowRewardAdCo([&](bool s) { reported = s; }));
  runner->Step(clock);
  ASSERT_TRUE(reported.has_value());
  EXPECT_FALSE(*reported);
}

TEST_F(BridgeTest, IsRewardLoadedOnTheServiceThreadAnswersFalseInsteadOfDeadlocking) {
  Start();
  ASSERT_TRUE(TimeUntil([&] { return callbacks > 0; }, 1.0).has_value());
  service->loaded = true;
  std::atomic<int> answer{-1};
  service->runOnUiThread([&] { answer = client->IsRewardLoaded() ? 1 : 0; });
  service->Drain();
  EXPECT_EQ(answer, 0);
  EXPECT_TRUE(log.Has("IsRewardLoaded asked on the service's own thread"));
}

}  // namespace
