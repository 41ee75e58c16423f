/*
 * Checks the level figures and the raw file reader of soundgen against hand-made input. The
 * measuring test places a few known peaks in silence, so each expected figure can be worked out
 * from the sample indices.
 */
#include "soundgen/Levels.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <vector>

namespace soundgen {
namespace {

TEST(LevelsTest, CountsClippedSamplesAndFindsTheLoudest50Ms) {
  // One second of stereo at 1 kHz: a soft tick at 0.2 s, a clipped burst at 0.6 s.
  std::vector<float> samples(2000, 0.0f);
  // Samples are interleaved: frame 200 starts at index 400, and 200 / 1000 Hz is 0.2 s.
  samples[2 * 200] = 0.25f;
  // Six values from index 1220 fill both channels of frames 610 to 612, so the expected count of 6
  // is in samples, not frames.
  for (int i = 0; i < 6; ++i) samples[static_cast<std::size_t>(2 * 610 + i)] = i % 2 == 0 ? 1.0f : -1.0f;
  samples[2 * 620] = 0.9999f;  // just short of full scale in 16 bits: not clipped
  const RecordingLevels levels = MeasureRecording(samples, 2, 1000);
  EXPECT_DOUBLE_EQ(levels.seconds, 1.0);
  EXPECT_NEAR(levels.peakDb, 0.0, 1e-9);
  EXPECT_EQ(levels.fullScale, 6);
  // The burst begins at 0.61 s; the expected 0.6 is the start of the 50 ms stretch holding it.
  EXPECT_DOUBLE_EQ(levels.loudestAt, 0.6);
  EXPECT_EQ(levels.fullScaleThere, 6);

  const RecordingLevels silent = MeasureRecording(std::vector<float>(100, 0.0f), 2, 1000);
  EXPECT_LT(silent.peakDb, -299.0);
  EXPECT_EQ(silent.fullScale, 0);
}

TEST(LevelsTest, ReadsBothSampleFormatsAndNamesAMissingFile) {
  const auto dir = std::filesystem::temp_directory_path();
  const std::string f32 = (dir / "levels-test-f32.raw").string(), s16 = (dir / "levels-test-s16.raw").string();
  const float floats[] = {0.5f, -1.25f};
  const std::int16_t shorts[] = {16384, -32768};
  // The temporary stream closes at the end of the statement, so the bytes are on file before the
  // read below.
  std::ofstream(f32, std::ios::binary).write(reinterpret_cast<const char*>(floats), sizeof floats);
  std::ofstream(s16, std::ios::binary).write(reinterpret_cast<const char*>(shorts), sizeof shorts);
  EXPECT_EQ(ReadRawRecording(f32, RawFormat::Float32), (std::vector<float>{0.5f, -1.25f}));
  // 16384 / 32768 is 0.5 and -32768 maps to -1.0, while the float format above keeps -1.25
  // unclamped.
  EXPECT_EQ(ReadRawRecording(s16, RawFormat::Signed16), (std::vector<float>{0.5f, -1.0f}));
  std::remove(f32.c_str());
  std::remove(s16.c_str());
  EXPECT_THROW(ReadRawRecording((dir / "no-such-recording.raw").string(), RawFormat::Float32), std::runtime_error);
}

}  // namespace
}  // namespace soundgen
