// Which contact sounds the table lets through: one per touch, the loudest
// few per step, and never a pile of copies of one clip.

#include "game/table/ContactSounds.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "TableFixture.h"
#include "game/TableSound.h"
#include "game/table/StandardLayout.h"

namespace {

struct Played {
  double time;
  std::string clip;
  float volume;
};

class Recorder {
 public:
  // The player is shared by the whole program, and this one keeps a pointer to the recorder. The
  // clock is read at the moment a clip plays, so each entry carries the time of the Flush that let
  // it through.
  explicit Recorder(std::function<double()> clock) {
    TableSound::SetPlayer([this, clock = std::move(clock)](const std::string& name, float volume) {
      plays.push_back({clock(), name, volume});
    });
  }
  // Removing the player here keeps a later sound from writing into a destroyed recorder.
  ~Recorder() { TableSound::SetPlayer({}); }
  // A copy would not be the object the player writes to, and its destructor would unhook the
  // player of the original.
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;
  std::vector<Played> plays;
};

// Any object will do as a body's listener.
struct Body : engine::PhysicsListener {};

// Two bodies form one pair whichever is named first, so a,b and b,a merge into a single play at
// the larger volume, 0.6.
TEST(ContactSoundsTest, BothReportsOfATouchSoundOnceAndAPairWaitsBeforeSoundingAgain) {
  double now = 0.0;
  Recorder rec([&now] { return now; });
  ContactSounds sounds;
  Body a, b;
  sounds.Request("puck2puck", 0.4f, &a, &b);
  sounds.Request("puck2puck", 0.6f, &b, &a);
  sounds.Flush(now);
  ASSERT_EQ(rec.plays.size(), 1u);
  EXPECT_FLOAT_EQ(rec.plays[0].volume, 0.6f) << "the louder report wins";

  // The recorder holds now by reference, so advancing the loop also advances its clock. Requests
  // at 0.02 and 0.04 fall inside the pair's wait and are dropped; 0.06, 0.12 and 0.18 play, which
  // with the first makes four.
  for (now = 0.02; now < 0.2; now += 0.02) {
    sounds.Request("puck2puck", 0.5f, &a, &b);
    sounds.Flush(now);
  }
  // 0.0, then every 0.06 s (the first step past the pair's 0.05 s).
  ASSERT_EQ(rec.plays.size(), 4u);
  EXPECT_NEAR(rec.plays[1].time, 0.06, 1e-9);

  sounds.Clear();
  rec.plays.clear();
  sounds.Request("puck2board", 0.5f, &a, nullptr);
  sounds.Flush(now);
  EXPECT_EQ(rec.plays.size(), 1u) << "a cushion is a body like any other; Clear forgets the timers";
}

TEST(ContactSoundsTest, AStepPlaysItsLoudestContactsAndAKindNeverStacksUp) {
  double now = 0.0;
  Recorder rec([&now] { return now; });
  ContactSounds sounds;
  // Sized once and never grown, because the requests hold pointers to the elements.
  std::vector<Body> bodies(40);
  // Every step, ten fresh pairs touch with each of two clips.
  int next = 0;
  for (int step = 0; step < 12; ++step, now += 0.02) {
    for (int i = 0; i < 10; ++i) {
      const char* clip = i % 2 == 0 ? "puck2puck" : "striker2puck";
      // Ten pairs use 20 of the 40 bodies in a step, so the index wraps after two steps.
      Body* x = &bodies[static_cast<std::size_t>(next++ % 40)];
      Body* y = &bodies[static_cast<std::size_t>(next++ % 40)];
      // Volumes run from 0.1 to 0.55. The last request, i = 9, is the loudest and has the odd
      // clip, so playing in request order would fail the final check.
      sounds.Request(clip, 0.1f + 0.05f * static_cast<float>(i), x, y);
    }
    sounds.Flush(now);
  }
  std::map<std::string, std::vector<double>> starts;
  std::map<double, int> perStep;
  for (const Played& p : rec.plays) {
    starts[p.clip].push_back(p.time);
    // A double works as a key here because every play of one Flush is stamped with the same
    // unchanged value of now.
    ++perStep[p.time];
  }
  for (const auto& [time, count] : perStep) EXPECT_LE(count, ContactSounds::kMaxPerStep) << time;
  ASSERT_EQ(starts.size(), 2u);
  for (const auto& [clip, times] : starts) {
    SCOPED_TRACE(clip);
    for (std::size_t i = 1; i < times.size(); ++i)
      EXPECT_GE(times[i] - times[i - 1], ContactSounds::kKindInterval - 1e-6) << "two copies of one clip too close";
    // Comparing each start with the one kVoicesPerKind places earlier bounds the number of copies
    // in a window: if those two are at least kVoiceWindow apart, no shorter span can hold more
    // than kVoicesPerKind starts.
    for (std::size_t i = ContactSounds::kVoicesPerKind; i < times.size(); ++i)
      EXPECT_GE(times[i] - times[i - ContactSounds::kVoicesPerKind], ContactSounds::kVoiceWindow - 1e-6)
          << "more copies of one clip than voices within a clip's length";
    // The checks above only set upper limits, so a gate that fell silent after its first play
    // would pass them without this one.
    EXPECT_GE(times.size(), 4u) << "the kind keeps sounding as its voices free up";
  }
  EXPECT_FLOAT_EQ(rec.plays[0].volume, 0.55f) << "the step's loudest contact goes first";
}

TEST(ContactSoundsTest, ASoftTouchDoesNotSwallowTheClackThatFollowsIt) {
  double now = 0.0;
  Recorder rec([&now] { return now; });
  ContactSounds sounds;
  Body striker, a, b, c;
  sounds.Request("striker2puck", 0.15f, &striker, &a);
  sounds.Flush(now);
  now = 0.02;
  sounds.Request("striker2puck", 0.9f, &striker, &b);
  sounds.Flush(now);
  now = 0.04;  // within the clip's interval again, and not louder: stays quiet
  sounds.Request("striker2puck", 0.9f, &striker, &c);
  sounds.Flush(now);
  ASSERT_EQ(rec.plays.size(), 2u);
  EXPECT_FLOAT_EQ(rec.plays[1].volume, 0.9f);
}

class BreakSoundsTest : public TableFixture {};

TEST_F(BreakSoundsTest, AFullBreakSoundsEachTouchOnceAndKeepsEachClipWithinItsVoices) {
  // Timing comes from the simulated world, so the gaps measured below do not depend on how fast
  // the test runs.
  Recorder rec([this] { return world().Time(); });
  board().Init(StandardLayout(Mode::Carrom, false), GameConfig::CuePos);
  Strike({0.0f, -3.5f}, {0.0f, 1.0f}, 1.0f);
  ASSERT_GT(RunToRest(), 0.0);

  ASSERT_FALSE(rec.plays.empty());
  EXPECT_EQ(rec.plays[0].clip, "striker2puck");
  EXPECT_FLOAT_EQ(rec.plays[0].volume, 1.0f) << "a full break is a full-volume clack";
  std::map<std::string, std::vector<Played>> starts;
  for (const Played& p : rec.plays) starts[p.clip].push_back(p);
  for (const auto& [clip, plays] : starts) {
    SCOPED_TRACE(clip);
    for (std::size_t i = 1; i < plays.size(); ++i)
      EXPECT_GT(plays[i].time - plays[i - 1].time, 0.01) << "the same clip started twice at " << plays[i].time;
    // Within a clip's length, its copies add up to no more than its voices
    // at the loudest copy's volume.
    for (std::size_t i = 0; i < plays.size(); ++i) {
      // Each play in turn opens a window, so the densest group of copies is examined wherever it
      // falls. Several quiet copies may exceed the voice count as long as their summed volume
      // stays within that many copies of the loudest.
      float sum = 0.0f, loudest = 0.0f;
      for (std::size_t j = i; j < plays.size() && plays[j].time - plays[i].time < ContactSounds::kVoiceWindow; ++j) {
        sum += plays[j].volume;
        loudest = std::max(loudest, plays[j].volume);
      }
      EXPECT_LE(sum, ContactSounds::kVoicesPerKind * loudest + 1e-4f) << "copies pile up from " << plays[i].time;
    }
  }
  // Indexing the map adds an empty list for a clip that never played, so a missing cushion sound
  // fails the check and does not crash.
  EXPECT_GT(starts["puck2board"].size(), 0u) << "pieces reach the frame after the break";
}

TEST(ContactVolumeTest, GrowsWithImpactSpeedFromAFloorToFull) {
  struct Case {
    float speed;
    float low, high;
  };
  // A straight line from 0.12 at speed 0.3 to 1.0 at 15 would give only about 0.22 at speed 2,
  // below the band asked for, so the curve has to climb faster at low speeds.
  const Case cases[] = {
      {0.0f, 0.0f, 0.0f},   {0.29f, 0.0f, 0.0f},  // resting and sliding contacts: silent
      {0.3f, 0.12f, 0.12f},                       // the softest audible touch
      {2.0f, 0.25f, 0.35f},                       // a piece rolling into the frame after a break
      {5.0f, 0.45f, 0.55f},  {15.0f, 1.0f, 1.0f}, {40.0f, 1.0f, 1.0f},
  };
  // Carries the last volume forward to check that loudness never falls; this needs the cases
  // listed in order of rising speed.
  float previous = 0.0f;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.speed);
    const float v = TableSound::ContactVolume(c.speed);
    EXPECT_GE(v, c.low - 1e-6f);
    EXPECT_LE(v, c.high + 1e-6f);
    EXPECT_GE(v, previous);
    previous = v;
  }
}

}  // namespace
