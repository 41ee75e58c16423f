/*
 * Exercises the application-wide manager and the settings it reads by running simulated frames and
 * checking what comes out: events, opened addresses, log lines and network states. Time passes
 * only as frames are stepped, 60 to the second, so timing is checked by counting frames. The
 * network probe is the exception: it runs in real time against a local server, and its outcome
 * arrives while frames are being stepped. The settings tests need no frames; they write a file,
 * load it and compare each entry with a default-built object.
 */
#include "services/ApplicationManager.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "LocalHttpServer.h"
#include "ServicesFixture.h"
#include "core/EventManager.h"
#include "engine/platform/Connectivity.h"
#include "engine/platform/DeviceInfo.h"
#include "services/AppSettings.h"
#include "services/SupportMail.h"

namespace {

using namespace std::chrono_literals;

class ApplicationManagerTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // Subscribed before the manager is fetched, so a tick raised from its very start would be
    // counted too.
    EventManager::StartListening(ApplicationManager::kTiktok, EventCallback<>(this, "tiktok", [this] { ++ticks_; }));
    app_ = ApplicationManager::Instance();
    ASSERT_NE(app_, nullptr);
  }
  engine::SceneTree& tree() { return engine::SceneTree::Instance(); }

  ApplicationManager* app_ = nullptr;
  int ticks_ = 0;
};

// The machine's own answer is not the test's: make test runs offline.
class FixedConnectivity final : public engine::Connectivity {
 public:
  explicit FixedConnectivity(bool reachable) : reachable_(reachable) {}
  bool IsReachable() override { return reachable_; }

 private:
  bool reachable_;
};

// Replaces the answer for the whole process, so a test can call it again to go on or off line
// midway.
void SetOnline(bool online) { engine::SetNetworkConnectivity(std::make_unique<FixedConnectivity>(online)); }

TEST_F(ApplicationManagerTest, TicksOncePerRealSecondAlsoWhileGameTimeStandsStill) {
  EXPECT_EQ(app_->GetNode().Parent(), &tree().PersistentRoot()) << "lives across scenes";
  // 59 frames are 59/60 s, just short of a tick; the next frame completes the second.
  Frames(59);
  EXPECT_EQ(ticks_, 0);
  Frames(1);
  EXPECT_EQ(ticks_, 1);
  // A popup over the table stops the game clock; countdowns go on.
  engine::GameTime().SetTimeScale(0.0f);
  // 120 frames are two real seconds, so the count goes from 1 to 3 although the game clock's scale
  // is zero.
  Frames(120);
  EXPECT_EQ(ticks_, 3);
  engine::GameTime().SetTimeScale(1.0f);
  tree().LoadScene("Nowhere");  // an unknown scene: nothing changes
  Frames(60);
  EXPECT_EQ(ticks_, 4);
  EXPECT_EQ(ApplicationManager::Instance(), app_) << "one manager for the whole run";
}

TEST_F(ApplicationManagerTest, EachFrameRunsTheRelayThenTheBackKeyHandler) {
  std::vector<std::string> calls;
  const int relay = ApplicationManager::AddFrameCallback([&] { calls.push_back("relay"); });
  ApplicationManager::SetBackKeyHandler([&] { calls.push_back("back"); });
  Frames(1);
  tree().EndFrame();
  EXPECT_EQ(calls, (std::vector<std::string>{"relay"}));
  tree().BackKey();
  Frames(1);
  tree().EndFrame();
  Frames(1);
  // The first frame gives one relay, the frame with the key gives relay then back, and the frame
  // after it relay alone: one press reaches the handler once.
  EXPECT_EQ(calls, (std::vector<std::string>{"relay", "relay", "back", "relay"}));
  ApplicationManager::RemoveFrameCallback(relay);
  calls.clear();
  Frames(1);
  EXPECT_TRUE(calls.empty());
}

TEST_F(ApplicationManagerTest, TheBackKeyQuitsOnlyWhenPressedTwiceWithinASecond) {
  int quits = 0;
  ApplicationManager::SetQuitFunction([&] { ++quits; });
  // Presses fall at 0, 1.5 and 2 s. The second comes too late to quit but opens a new one-second
  // window, and the third, 0.5 s after it, quits.
  app_->OnESCQuit();
  Frames(90);  // 1.5 s
  app_->OnESCQuit();
  EXPECT_EQ(quits, 0);
  Frames(30);  // 0.5 s
  app_->OnESCQuit();
  EXPECT_EQ(quits, 1);
}

TEST_F(ApplicationManagerTest, SupportMailCarriesTheMachineAndTheGame) {
  EXPECT_EQ(SupportMail::Body("Linux 6.1", "ThinkPad", 540, 960, "0.12.0"),
            "\n\n\n\n\n\n\n\n\n\nPlease don't delete the important info below!\n"
            "Version:Linux 6.1\nModel:ThinkPad\nResolution:540 * 960\nApp Version:0.12.0\n");

  engine::SetScreenPixelsSource([] { return engine::ScreenSize{1080, 1920}; });
  app_->Send();
  ASSERT_EQ(opened_.size(), 1u);
  const std::string& url = opened_[0];
  const std::string support = engine::PercentEncode(AppSettings::Current().supportMail, "@");
  // Finding the text at position 0 makes this a prefix test: the address must come directly after
  // the scheme, with the query behind it.
  EXPECT_EQ(url.rfind("mailto:" + support + "?", 0), 0u) << url;
  EXPECT_NE(url.find("subject=Game%20Support%20%28Carrom%29"), std::string::npos) << url;
  // The plain body ends its lines with \n alone; in the link each must appear as the pair %0D%0A.
  EXPECT_NE(url.find("Resolution%3A1080%20%2A%201920%0D%0A"), std::string::npos) << url;
  // The version is joined to the text at compile time, so the macro must be a string literal.
  EXPECT_NE(url.find("App%20Version%3A" CARROM_VERSION), std::string::npos) << url;
  EXPECT_TRUE(Logged("ContactWithImage: text:\n\n\n\n\n\n\n\n\n\nPlease don't delete"));
}

TEST_F(ApplicationManagerTest, StoreAndPrivacyPagesOpenTheirSettings) {
  app_->JumpToGoogle();
  app_->PrivacyPolicy();
  EXPECT_EQ(opened_, (std::vector<std::string>{AppSettings::Current().storePage, AppSettings::Current().privacyPage}));
}

TEST_F(ApplicationManagerTest, ProbeOutcomeIsReportedOnTheMainThread) {
  SetOnline(true);
  LocalHttpServer server(LocalHttpServer::Behaviour::Answer, 200);
  app_->PingGoogle(server.Url(), 2000ms);
  EXPECT_TRUE(app_->ProbeRunning());
  app_->PingGoogle(server.Url(), 2000ms);  // one at a time
  // Frames must keep running here, because the outcome is delivered in one of them. The 2000
  // rounds of 5 ms allow at least ten seconds, well beyond the two-second timeout, yet still end
  // if the probe never finishes.
  for (int i = 0; i < 2000 && app_->ProbeRunning(); ++i) {
    std::this_thread::sleep_for(5ms);
    Frames(1);
  }
  EXPECT_EQ(States("NetworkUseable"), (std::vector<std::string>{"on"}));
  // Two calls but one request: the call made while a probe was running was dropped, not queued.
  EXPECT_EQ(server.Requests(), 1);

  // Without a network, off at once and nothing is asked.
  SetOnline(false);
  EXPECT_FALSE(app_->IsInternetAvailable());
  app_->PingGoogle(server.Url(), 2000ms);
  EXPECT_FALSE(app_->ProbeRunning());
  // Nor is an address that is not a web page.
  SetOnline(true);
  app_->PingGoogle("file:///etc/passwd", 2000ms);
  EXPECT_FALSE(app_->ProbeRunning());
  // Both "off" reports came without a request, so the server's count stays at 1.
  EXPECT_EQ(States("NetworkUseable"), (std::vector<std::string>{"on", "off", "off"}));
  EXPECT_EQ(server.Requests(), 1);
}

TEST_F(ApplicationManagerTest, QuittingDuringAHangingProbeDoesNotWaitForIt) {
  SetOnline(true);
  LocalHttpServer silent(LocalHttpServer::Behaviour::Hang);
  // The loop below holds until the server has the request; otherwise the reset could come before
  // the probe was really under way.
  app_->PingGoogle(silent.Url(), NetworkProbe::kDefaultTimeout);
  while (silent.Requests() == 0) std::this_thread::sleep_for(5ms);
  tree().Reset();  // what the app does as it quits
  EXPECT_TRUE(States("NetworkUseable").empty()) << "a probe cut short by quitting reports nothing";
}

class AppSettingsTest : public ServicesTest {
 protected:
  void SetUp() override {
    ServicesTest::SetUp();
    // The process id keeps test processes running at the same time out of each other's files.
    root_ = std::filesystem::temp_directory_path() / ("appsettings-" + std::to_string(::getpid()));
    std::filesystem::create_directories(root_);
  }
  void TearDown() override {
    std::filesystem::remove_all(root_);
    ServicesTest::TearDown();
  }
  std::filesystem::path root_;
};

TEST_F(AppSettingsTest, MissingOrUnusableEntriesFallBackToTheBuiltInOnes) {
  const AppSettings builtIn;
  const AppSettings shipped = AppSettings::Load("");
  EXPECT_EQ(shipped.supportMail, builtIn.supportMail);
  // The streamed message is evaluated only when the check fails, that is when the list has an
  // entry, so front() is not called on an empty list.
  EXPECT_TRUE(logged_.empty()) << "the shipped file is complete: " << logged_.front();

  // The folder exists but holds no settings file yet.
  const AppSettings missing = AppSettings::Load(root_.string());
  EXPECT_EQ(missing.storePage, builtIn.storePage);
  EXPECT_TRUE(Logged("the built-in addresses are used"));

  // The temporary stream closes at the end of the statement, so the text is on disk before the
  // load. Entries are judged one by one: a file address and a number are refused while their two
  // valid neighbours are kept.
  std::ofstream(root_ / "AppSettings.json") << R"({"storePage": "file:///etc/passwd", "privacyPage": 7,
    "probeSite": "https://probe.example.org/", "supportMail": "help@example.org"})";
  const AppSettings mixed = AppSettings::Load(root_.string());
  EXPECT_EQ(mixed.storePage, builtIn.storePage);
  EXPECT_EQ(mixed.privacyPage, builtIn.privacyPage);
  EXPECT_EQ(mixed.probeSite, "https://probe.example.org/");
  EXPECT_EQ(mixed.supportMail, "help@example.org");
  EXPECT_TRUE(Logged("\"storePage\" is not usable"));

  // Opening the file again truncates it. The probe site must then be the built-in one, not the
  // value loaded a moment ago.
  std::ofstream(root_ / "AppSettings.json") << "{ half";
  EXPECT_EQ(AppSettings::Load(root_.string()).probeSite, builtIn.probeSite);

  // Nested too deep to be handled safely: as unreadable as the half file.
  std::ofstream(root_ / "AppSettings.json")
      << R"({"probeSite": "https://probe.example.org/", "x": )" << std::string(60000, '[') << std::string(60000, ']')
      << "}";
  // Cleared so that the message checked below can only come from this load.
  logged_.clear();
  // The probe site in this file is valid in itself, but the 60000 nested brackets make the whole
  // file refused, not just the entry that holds them.
  EXPECT_EQ(AppSettings::Load(root_.string()).probeSite, builtIn.probeSite);
  EXPECT_TRUE(Logged("nested deeper than 64 levels"));
}

}  // namespace
