#include "engine/audio/Audio.h"

#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "../assets/TempAssetsDir.h"

namespace engine {
namespace {

using testing::LogCatcher;
using testing::TempAssetsDir;

// Waits (generously, for slow sanitizer runs) until the condition holds.
template <typename Condition>
bool Eventually(Condition condition) {
  for (int i = 0; i < 500 && !condition(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  return condition();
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

TEST_F(AudioTest, MissingClipsAreSilentAndLoggedOnce) {
  Audio audio(assets);
  LogCatcher log;
  audio.Effect().Play("AudioClip/tick", true);
  audio.Effect().Play("AudioClip/nothing", true);
  EXPECT_FALSE(audio.Effect().IsPlaying()) << "the old clip was replaced";
  audio.PlayOneShot("AudioClip/nothing");
  audio.Ui().Play("AudioClip/nothing");
  EXPECT_EQ(log.CountContaining("AudioClip/nothing"), 1u);
}

TEST_F(AudioTest, WithoutADeviceEverythingIsASilentNoOp) {
  const char* previous = std::getenv("SDL_AUDIODRIVER");
  std::string saved = previous != nullptr ? previous : "";
  setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
  {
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
  if (previous != nullptr) {
    setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  } else {
    unsetenv("SDL_AUDIODRIVER");
  }
}

}  // namespace
}  // namespace engine
