/*
 * Checks playback in two ways. AudioTest starts short generated clips and asks the players what is
 * still sounding, while AudioRecordingTest sends the mix to a file and measures its samples. Sound
 * advances on its own in real time, so ends are waited for with Eventually instead of being
 * checked at once. SDL picks its driver from the environment when audio starts, so the variables
 * must be set before an Audio is built.
 */
#include "engine/audio/Audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "../assets/TempAssetsDir.h"
#include "soundgen/Levels.h"

namespace engine {
namespace {

using testing::LogCatcher;
using testing::TempAssetsDir;

// Waits (generously, for slow sanitizer runs) until the condition holds.
template <typename Condition>
bool Eventually(Condition condition) {
  // Up to 500 waits of 10 ms, about 5 seconds, ending as soon as the condition holds. The
  // condition is asked once more for the result, so it must be harmless to repeat.
  for (int i = 0; i < 500 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return condition();
}

// Sets an environment variable for one scope.
class ScopedEnv {
 public:
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    const char* previous = std::getenv(name);
    had_ = previous != nullptr;
    // Copied into a string, because the setenv below may invalidate the pointer that getenv
    // returned.
    if (had_) previous_ = previous;
    setenv(name, value.c_str(), 1);
  }
  ~ScopedEnv() {
    if (had_)
      setenv(name_, previous_.c_str(), 1);
    else
      unsetenv(name_);
  }
  ScopedEnv(const ScopedEnv&) = delete;
  ScopedEnv& operator=(const ScopedEnv&) = delete;

 private:
  // Only the pointer is kept, so the name must outlive this object, as a string literal does.
  const char* name_;
  // Tells a variable that was unset from one that was set to an empty string, so that the
  // destructor restores the right state.
  bool had_ = false;
  std::string previous_;
};

// A table clack as loud as our clips get (−1 dBFS): a 2 kHz tone that dies
// within about 20 ms, as a mono 16-bit WAV at 44.1 kHz.
std::string ClackWav() {
  constexpr int kRate = 44100;
  std::vector<std::int16_t> samples;
  for (int i = 0; i < kRate / 10; ++i) {
    const double t = static_cast<double>(i) / kRate;
    // The cosine starts at 1, so the first sample is the peak: 29205 / 32768 is about 0.89, or −1
    // dBFS. After 20 ms the decay has brought it down to about 4 percent of that.
    samples.push_back(
        static_cast<std::int16_t>(std::lround(29205.0 * std::exp(-t / 0.006) * std::cos(2.0 * M_PI * 2000.0 * t))));
  }
  return testing::MonoWav16(samples, kRate);
}

// What SDL's disk driver wrote, as samples in -1..1, read in the format the
// mixer was opened with.
std::vector<float> ReadRecording(const std::string& path, Uint16 format) {
  if (format != AUDIO_F32SYS && format != AUDIO_S16SYS) {
    // ADD_FAILURE is used because ASSERT macros cannot return from a function that has a result;
    // the caller gets an empty recording.
    ADD_FAILURE() << "unexpected sample format " << format;
    return {};
  }
  return soundgen::ReadRawRecording(
      path, format == AUDIO_F32SYS ? soundgen::RawFormat::Float32 : soundgen::RawFormat::Signed16);
}

class AudioTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir.WriteWav("AudioClip/click.wav", 0.05);
    dir.WriteWav("AudioClip/tick.wav", 0.1);
  }
  TempAssetsDir dir;
  Assets assets{dir.Root()};
};

TEST_F(AudioTest, OneShotsOverlapAndNeverCutTheLoopingEffect) {
  Audio audio(assets, 3);
  ASSERT_TRUE(audio.Available()) << "SDL_AUDIODRIVER=dummy is expected";

  audio.Effect().Play("AudioClip/tick", true);
  audio.PlayOneShot("AudioClip/click", 0.5f);
  audio.PlayOneShot("AudioClip/click");
  EXPECT_EQ(audio.PlayingOneShots(), 2);
  for (int i = 0; i < 6; ++i) audio.PlayOneShot("AudioClip/click");
  // Eight one-shots were started on three channels, so the count stays at three, and the looping
  // effect is not counted among them.
  EXPECT_EQ(audio.PlayingOneShots(), 3) << "extra one-shots take over the oldest one-shot";
  EXPECT_TRUE(audio.Effect().IsPlaying());

  audio.Ui().Play("AudioClip/click");
  EXPECT_TRUE(audio.Ui().IsPlaying());

  EXPECT_TRUE(Eventually([&] { return audio.PlayingOneShots() == 0 && !audio.Ui().IsPlaying(); }));
  EXPECT_TRUE(audio.Effect().IsPlaying()) << "the loop outlives the short clips";
  audio.Effect().Stop();
  EXPECT_FALSE(audio.Effect().IsPlaying());

  audio.Effect().Play("AudioClip/tick", false);
  EXPECT_TRUE(Eventually([&] { return !audio.Effect().IsPlaying(); })) << "a non-looping effect ends";
}

TEST_F(AudioTest, VolumesCombinePerPlayAndMuteSilencesEverything) {
  Audio audio(assets);
  ASSERT_TRUE(audio.Available());
  audio.SetVolume(0.5f);
  audio.Effect().SetVolume(0.5f);
  audio.Effect().Play("AudioClip/tick", true);
  // Passing -1 reads the volume without changing it. Half of half of 128 is 32, and the SetVolume
  // that follows raises it to 64 on the channel that is already playing.
  EXPECT_EQ(Mix_Volume(Audio::kEffectChannel, -1), MIX_MAX_VOLUME / 4);
  audio.SetVolume(1.0f);
  EXPECT_EQ(Mix_Volume(Audio::kEffectChannel, -1), MIX_MAX_VOLUME / 2);

  audio.SetMuted(true);
  EXPECT_FALSE(audio.Effect().IsPlaying());
  audio.Effect().Play("AudioClip/tick", true);
  audio.PlayOneShot("AudioClip/click");
  audio.Ui().Play("AudioClip/click");
  EXPECT_FALSE(audio.Effect().IsPlaying());
  EXPECT_EQ(audio.PlayingOneShots(), 0);
  EXPECT_FALSE(audio.Ui().IsPlaying());

  audio.SetMuted(false);
  audio.Effect().Play("AudioClip/tick", true);
  EXPECT_TRUE(audio.Effect().IsPlaying());
}

// Records through SDL's disk driver: the mix as the device would play it.
class AudioRecordingTest : public AudioTest {
 protected:
  void SetUp() override {
    // The override replaces the base SetUp, so it has to be called for the click and tick clips to
    // exist.
    AudioTest::SetUp();
    dir.Write("AudioClip/clack.wav", ClackWav());
  }
  // Plays into a fresh device and returns what it wrote.
  template <typename Play>
  std::vector<float> Record(Play play) {
    const std::string file = dir.Root() + "/out.raw";
    ScopedEnv driver("SDL_AUDIODRIVER", "disk");
    ScopedEnv output("SDL_DISKAUDIOFILE", file);
    // Declared outside the block because it is needed to read the file after the Audio is gone.
    Uint16 format = 0;
    {
      Audio audio(assets);
      if (!audio.Available()) {
        ADD_FAILURE() << "the disk audio driver did not open";
        return {};
      }
      int rate = 0, channels = 0;
      // Asked while the device is open, since the mixer has no format to report once it is closed.
      Mix_QuerySpec(&rate, &format, &channels);
      play(audio);
      EXPECT_TRUE(Eventually([&] { return audio.PlayingOneShots() == 0; }));
      std::this_thread::sleep_for(std::chrono::milliseconds(100));  // the tail reaches the file
    }
    // Read after the block, when the Audio has been destroyed and is no longer writing to the
    // file.
    return ReadRecording(file, format);
  }
  static float Peak(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (float s : samples) peak = std::max(peak, std::fabs(s));
    return peak;
  }
  static long FullScale(const std::vector<float>& samples) {
    return soundgen::MeasureRecording(samples, 1, 44100).fullScale;
  }
};

TEST_F(AudioRecordingTest, ABreakOfLoudClacksIsLoudButNeverClips) {
  // Twelve full-volume clacks in three waves 10 ms apart, as a break starts them.
  const std::vector<float> burst = Record([](Audio& audio) {
    for (int wave = 0; wave < 3; ++wave) {
      // Four clacks started together can add up to about 4 x 0.89 = 3.6 times full scale, so the
      // mix would clip without limiting.
      for (int i = 0; i < 4; ++i) audio.PlayOneShot("AudioClip/clack", 1.0f);
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
  });
  // An empty recording has no samples at full scale and would pass the next check without proving
  // anything.
  ASSERT_FALSE(burst.empty());
  EXPECT_EQ(FullScale(burst), 0) << "samples at full scale";
  EXPECT_GT(Peak(burst), 0.8f) << "the break stays loud";

  // A clack alone keeps its own level: the limiter leaves it alone.
  const std::vector<float> lone = Record([](Audio& audio) { audio.PlayOneShot("AudioClip/clack", 0.5f); });
  // Half volume gives 0.5 x 0.89, about 0.45, and the small tolerance would reveal a limiter that
  // acts on quiet sound.
  EXPECT_NEAR(Peak(lone), 0.5f * 29205.0f / 32768.0f, 0.01f);
}

TEST_F(AudioTest, MissingClipsAreSilentAndLoggedOnce) {
  Audio audio(assets);
  LogCatcher log;
  // A good loop is started first, so that the check below can show that the failed request ended
  // it.
  audio.Effect().Play("AudioClip/tick", true);
  audio.Effect().Play("AudioClip/nothing", true);
  EXPECT_FALSE(audio.Effect().IsPlaying()) << "the old clip was replaced";
  audio.PlayOneShot("AudioClip/nothing");
  audio.Ui().Play("AudioClip/nothing");
  // Three requests through three different players share a single log line.
  EXPECT_EQ(log.CountContaining("AudioClip/nothing"), 1u);
}

TEST_F(AudioTest, WithoutADeviceEverythingIsASilentNoOp) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  // The text is saved before setenv changes the variable; later the old pointer is only compared
  // with null.
  std::string saved = previous != nullptr ? previous : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  {
    // Created before the Audio so that it also catches what the constructor logs. One line is
    // allowed for the whole block, however many calls follow.
    LogCatcher log;
    Audio audio(assets);
    EXPECT_FALSE(audio.Available());
    audio.PlayOneShot("AudioClip/click");
    audio.Effect().Play("AudioClip/tick", true);
    audio.Ui().Play("AudioClip/click");
    audio.SetVolume(0.3f);
    audio.SetMuted(true);
    EXPECT_FALSE(audio.Effect().IsPlaying());
    EXPECT_EQ(audio.PlayingOneShots(), 0);
    EXPECT_EQ(log.lines.size(), 1u);
  }
  // The checks above are EXPECTs, which do not return on failure, so this restore is still reached
  // and later tests get their driver back.
  if (previous != nullptr) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
}  // namespace engine
