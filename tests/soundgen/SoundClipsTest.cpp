/*
 * Renders the whole sound catalogue and checks the result as files, as SDL_mixer chunks and
 * through the game's own resource lookup. The fixture writes the clips once into a temporary
 * folder, and its tests only read them, so they can run in any order. A table of expected names
 * and lengths ties the checks together: it drives the loops and fixes how many files may exist.
 * The last test leaves that folder aside and compares the build's clips with a fresh render in
 * memory.
 */
#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <numeric>
#include <string>

#include "WavReader.h"
#include "engine/resources/AssetPaths.h"
#include "soundgen/Catalogue.h"
#include "soundgen/Generate.h"

namespace soundgen {
namespace {

namespace fs = std::filesystem;
using testing::ParseWav;
using testing::ReadFile;

// Every clip the game plays, and how long it may last: contacts and clicks
// overlap in bursts, the roll's tick repeats every 0.1 s at its fastest,
// the countdown ticks once a second; only reward stingers may ring on.
struct Expected {
  const char* name;
  double maxSeconds;
};
// Must match the catalogue in both directions: a recipe without an entry here fails, and so does
// an entry without a file. Adding or removing a sound therefore means editing this table too.
constexpr Expected kClips[] = {
    {"puck2board", 0.4}, {"puck2puck", 0.4},  {"striker2puck", 0.4}, {"striker2board", 0.4}, {"goal", 0.5},
    {"tiktok", 0.4},     {"virtualCue", 0.4}, {"popup", 0.4},        {"click", 0.2},         {"play", 0.4},
    {"subpage", 0.2},    {"matched", 1.0},    {"matchCoin", 0.2},    {"matchTick", 0.09},    {"coindone", 0.5},
    {"notEnough", 0.5},  {"dailyFreePack", 1.0}, {"upgrade", 1.0},   {"openCard", 0.4},      {"openLegend", 1.5},
};

constexpr double kFullScale = 32768.0;
// The floor of 1e-9 keeps the logarithm finite: a level of 0 gives about -270 dB instead of minus
// infinity, and 32768 gives 0 dB.
double Db(double level) { return 20.0 * std::log10(std::max(level, 1e-9) / kFullScale); }
// Covers the half-open range from `from` up to but excluding `to`, counted in interleaved samples.
// The peak is held as an int because the magnitude of -32768 does not fit in 16 bits. An empty
// range reads as silence.
double PeakDb(const std::vector<std::int16_t>& s, std::size_t from, std::size_t to) {
  int peak = 0;
  for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(static_cast<int>(s[i])));
  return Db(peak);
}

// One generator run into a fresh folder, shared by the checks below.
class SoundClipsTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes running at the same time out of each other's folders.
    folder_ = new fs::path(fs::temp_directory_path() / ("carrom_soundgen_" + std::to_string(::getpid())));
    WriteAll(*folder_ / "AudioClip");
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    // The error_code overload reports a failed removal without throwing, so cleanup cannot fail
    // the suite.
    fs::remove_all(*folder_, ec);
    delete folder_;
  }
  static std::string File(const std::string& name) { return (*folder_ / "AudioClip" / (name + ".wav")).string(); }

  // Static because the suite's set-up runs before a fixture object exists; File() may be used only
  // after that.
  static fs::path* folder_;
};
fs::path* SoundClipsTest::folder_ = nullptr;

TEST_F(SoundClipsTest, EveryClipIsShortCleanAndStartsAndEndsInSilence) {
  for (const Expected& clip : kClips) {
    SCOPED_TRACE(clip.name);
    ASSERT_TRUE(fs::is_regular_file(File(clip.name)));
    auto wav = ParseWav(ReadFile(File(clip.name)));
    // An assertion rather than an expectation, since the lines below dereference the clip.
    ASSERT_TRUE(wav.has_value()) << "not a 16-bit PCM WAV";
    EXPECT_EQ(wav->sampleRate, 44100);
    EXPECT_TRUE(wav->channels == 1 || wav->channels == 2);
    const auto& s = wav->samples;
    ASSERT_FALSE(s.empty());

    EXPECT_LE(wav->Seconds(), clip.maxSeconds);
    // The peak must lie between about 3277 (-20 dB) and 29204 (-1 dB) of 32768.
    EXPECT_LE(PeakDb(s, 0, s.size()), -1.0) << "no clipping headroom";
    EXPECT_GE(PeakDb(s, 0, s.size()), -20.0) << "too quiet to hear over the others";
    const double mean = std::accumulate(s.begin(), s.end(), 0.0) / static_cast<double>(s.size());
    // Allows an average of about 33 sample units away from zero.
    EXPECT_LE(std::abs(mean) / kFullScale, 0.001) << "DC offset";
    // A clip that starts or stops away from zero pops on every play.
    const std::size_t edge = 44100 / 1000;
    // With edge at 44, this looks at the first 4 samples and the next line at the last 44; -40 dB
    // is a magnitude of about 327.
    EXPECT_LE(PeakDb(s, 0, edge / 10), -40.0) << "first 0.1 ms";
    EXPECT_LE(PeakDb(s, s.size() - edge, s.size()), -40.0) << "last 1 ms";
  }
}

TEST_F(SoundClipsTest, TheGeneratorMakesNoClipTheGameDoesNotPlay) {
  for (const SoundRecipe& recipe : Catalogue()) {
    const bool expected = std::any_of(std::begin(kClips), std::end(kClips),
                                      [&](const Expected& e) { return recipe.name == e.name; });
    EXPECT_TRUE(expected) << recipe.name << " is generated but no screen plays it";
  }
  // The first test finds a file for each name in the table, so an equal count here leaves no room
  // for extra ones.
  EXPECT_EQ(std::distance(fs::directory_iterator(*folder_ / "AudioClip"), fs::directory_iterator()),
            static_cast<std::ptrdiff_t>(std::size(kClips)))
      << "one file per clip, no temporary files left behind";
}

TEST_F(SoundClipsTest, SdlMixerLoadsEveryClip) {
  ASSERT_EQ(SDL_Init(SDL_INIT_AUDIO), 0) << SDL_GetError() << " (SDL_AUDIODRIVER=dummy is expected)";
  ASSERT_EQ(Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024), 0) << Mix_GetError();
  int frequency = 0, channels = 0;
  Uint16 format = 0;
  // The device may open with other settings than those requested, so the size check below works
  // from the actual ones.
  ASSERT_NE(Mix_QuerySpec(&frequency, &format, &channels), 0);
  for (const Expected& clip : kClips) {
    SCOPED_TRACE(clip.name);
    Mix_Chunk* chunk = Mix_LoadWAV(File(clip.name).c_str());
    ASSERT_NE(chunk, nullptr) << Mix_GetError();
    auto wav = ParseWav(ReadFile(File(clip.name)));
    ASSERT_TRUE(wav.has_value());
    // Loading converts a clip to the device's format, and the length is exactly predictable only
    // when no resampling takes place. For example, 4410 mono frames on a 16-bit stereo device
    // become 4410 * 2 * 16 / 8 = 17640 bytes.
    if (frequency == wav->sampleRate) {
      const auto frames = wav->samples.size() / static_cast<std::size_t>(wav->channels);
      EXPECT_EQ(chunk->alen, frames * static_cast<std::size_t>(channels) * SDL_AUDIO_BITSIZE(format) / 8)
          << "every sample decoded";
    }
    Mix_FreeChunk(chunk);
  }
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

// The build writes the clips beside its other outputs; the game's resource
// lookup must reach them, and a fresh render (another process, another run)
// must give the same bytes, or builds would differ from one another.
TEST(BuiltSoundsTest, GameLookupFindsTheBuildsClipsAndARenderMatchesThemByteForByte) {
  const engine::AssetPaths paths;
  for (const SoundRecipe& recipe : Catalogue()) {
    const std::string resource = "AudioClip/" + std::string(recipe.name);
    SCOPED_TRACE(resource);
    auto file = paths.Find(resource, {".wav", ".ogg"});
    ASSERT_TRUE(file.has_value()) << "not under " << paths.Root() << " nor " << paths.GeneratedRoot();
    // Going up twice strips the file name and the AudioClip folder, leaving the root the clip was
    // found under.
    EXPECT_EQ(fs::path(*file).parent_path().parent_path(), fs::path(paths.GeneratedRoot()))
        << "a packaged file shadows the generated clip";
    // Comparing inside EXPECT_TRUE keeps a mismatch from printing two whole binary files.
    EXPECT_TRUE(ReadFile(*file) == WavBytes(std::string(recipe.name))) << "rendering is not deterministic";
  }
  // An unknown name gives empty bytes rather than an exception.
  EXPECT_TRUE(WavBytes("no such clip").empty());
}

}  // namespace
}  // namespace soundgen
