// The portable shortest-number routine (the browser build's) must write
// exactly what std::to_chars writes on the desktop: saved files, layout
// texts and shown numbers are compared as text.
#include "engine/base/ShortestNumber.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

// Gives the reference text. With no format argument std::to_chars picks fixed or scientific,
// whichever is shorter; with one it keeps to that form. It writes no terminating zero, so the
// string is built from the range up to result.ptr.
template <typename T, typename... Format>
std::string ToChars(T value, Format... format) {
  char text[512];
  const auto result = std::to_chars(text, text + sizeof text, value, format...);
  return std::string(text, result.ptr);
}

// Holds both zeros, both infinities, the ends of the float range and the edge of exact whole
// numbers: 16777217 needs 25 bits, one more than a float has, and becomes 16777216.
const std::vector<float> kFloats = {
    0.0f, -0.0f, 0.1f, -0.1f, 0.5f, 1.0f, 2.5f, 3.5f, 10.0f, 100.0f, 250.0f, 1234567.0f, 12345678.0f,
    1e7f, 1e8f, 1e10f, 1.5e20f, 1e-4f, 1e-5f, 0.001f, 0.0001234f, 5.095f, -5.065f, 0.28f, 0.37f, 1.0f / 3.0f,
    29.0f * 0.7f, 16777216.0f, 16777217.0f, 123456.7f,
    std::numeric_limits<float>::max(), std::numeric_limits<float>::min(), std::numeric_limits<float>::denorm_min(),
    std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity()};

// 9007199254740993 is 2^53 + 1, which a double rounds to 9007199254740992; 5e-324 is the smallest
// subnormal and 1.7976931348623157e308 the largest finite value.
const std::vector<double> kDoubles = {0.0, -0.0, 0.1, 0.3, 1.0 / 3.0, 2.0 / 3.0, 100.0, 1e15, 1e16, 1e17,
                                      1e21, 1e22, 1e-7, 123456789012.5, 5e-324, 1.7976931348623157e308,
                                      9007199254740993.0, -42.125};

TEST(ShortestNumber, PortableMatchesToCharsOnEdgeValues) {
  for (const float value : kFloats) {
    EXPECT_EQ(engine::portable::ShortestText(value), ToChars(value)) << "float " << ToChars(value);
    EXPECT_EQ(engine::portable::ShortestFixedText(value), ToChars(value, std::chars_format::fixed))
        << "fixed float " << ToChars(value);
  }
  for (const double value : kDoubles) EXPECT_EQ(engine::portable::ShortestText(value), ToChars(value));
}

// Random bit patterns cover every exponent and digit count.
TEST(ShortestNumber, PortableMatchesToCharsOnRandomNumbers) {
  // The fixed seed gives the same numbers on every run, so a mismatch can be reproduced.
  std::mt19937_64 random(20270105);
  int floatMismatches = 0, doubleMismatches = 0;
  for (int i = 0; i < 200000; ++i) {
    const std::uint64_t bits = random();
    float f;
    // One draw serves both types: its low 32 bits become the float, all 64 the double. NaN
    // patterns can turn up too, and comparing texts instead of values lets them match.
    const auto low = static_cast<std::uint32_t>(bits);
    std::memcpy(&f, &low, sizeof f);
    double d;
    std::memcpy(&d, &bits, sizeof d);
    // The counter goes up only on a mismatch and the first four are printed; later ones still
    // count toward the totals checked below.
    if (engine::portable::ShortestText(f) != ToChars(f) && ++floatMismatches < 5)
      ADD_FAILURE() << "float " << ToChars(f) << " written as " << engine::portable::ShortestText(f);
    if (engine::portable::ShortestText(d) != ToChars(d) && ++doubleMismatches < 5)
      ADD_FAILURE() << "double " << ToChars(d) << " written as " << engine::portable::ShortestText(d);
  }
  EXPECT_EQ(floatMismatches, 0);
  EXPECT_EQ(doubleMismatches, 0);
}

TEST(ShortestNumber, ChosenImplementationIsToCharsHere) {
  for (const float value : kFloats) {
    EXPECT_EQ(engine::ShortestText(value), ToChars(value));
    EXPECT_EQ(engine::ShortestFixedText(value), ToChars(value, std::chars_format::fixed));
  }
}

}  // namespace
