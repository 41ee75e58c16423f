// The app's choices about sound: a headless run opens no device unless its
// environment names a real one, and without an ALSA device the drivers that
// cannot help are not tried.

#include "engine/app/App.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/app/AudioDriverChoice.h"
#include "engine/audio/Audio.h"

namespace engine {
namespace {

TEST(AudioDriverChoice, WithoutAnAlsaDeviceOnlyTheSoundServersAreTried) {
  const std::vector<std::string> compiledIn = {"pipewire", "pulseaudio", "alsa", "sndio", "dsp", "disk", "dummy"};
  EXPECT_EQ(ReachableAudioDrivers(compiledIn, false), (std::vector<std::string>{"pipewire", "pulseaudio", "dsp"}));
  EXPECT_TRUE(ReachableAudioDrivers(compiledIn, true).empty()) << "with a card SDL's own order stands";
}

TEST(AppSound, AHeadlessRunOpensADeviceOnlyWhenOneIsNamed) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  const std::string saved = before ? before : "";
  const std::string raw = (std::filesystem::temp_directory_path() / "carrom_app_test_audio.raw").string();
  setenv("SDL_DISKAUDIOFILE", raw.c_str(), 1);
  struct Case {
    const char* driver;
    bool opened;
  };
  for (const Case& c : {Case{"dummy", false}, Case{"", false}, Case{"disk", true}}) {
    SCOPED_TRACE(c.driver);
    setenv("SDL_AUDIODRIVER", c.driver, 1);
    AppConfig config;
    config.headless = true;
    App app(config);
    std::string error;
    ASSERT_TRUE(app.Init(error)) << error;
    EXPECT_EQ(app.GetAudio().Available(), c.opened);
  }
  if (before) setenv("SDL_AUDIODRIVER", saved.c_str(), 1);
  else unsetenv("SDL_AUDIODRIVER");
  std::filesystem::remove(raw);
}

}  // namespace
}  // namespace engine
