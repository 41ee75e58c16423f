/*
 * Checks how a picture's natural size is read from the text of an SVG document, with each row
 * pairing a document with its expected size.
 */
#include "engine/assets/SvgSize.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(SvgNaturalSize, ReadsTheRootElement) {
  struct Case {
    const char* document;
    // Width and height in pixels come first, then the last two viewBox numbers, so "5 5 30 40"
    // gives 30 by 40. Names must match whole: "stroke-width" is not a width. The value 1e39 is
    // beyond the range of a float, and nullopt means that neither source gave a usable size.
    std::optional<Vector2> size;
  } cases[] = {
      {"<svg viewBox=\"0 0 120 80\"></svg>", Vector2{120, 80}},
      {"<?xml version=\"1.0\"?>\n<svg width=\"64px\" height='32' viewBox=\"0 0 1 1\">", Vector2{64, 32}},
      {"<svg width=\"50%\" height=\"50%\" viewBox=\"0,0,10,20\">", Vector2{10, 20}},
      {"<svg stroke-width=\"3\" viewBox=\"0 0 7 9\">", Vector2{7, 9}},
      {"<svgfoo/><svg\nviewBox=\"5 5 30 40\">", Vector2{30, 40}},
      {"<svg width=\"10\">", std::nullopt},
      {"<svg viewBox=\"0 0 0 10\">", std::nullopt},
      {"not svg at all", std::nullopt},
      {"<svg viewBox=\"0 0 10 10\"", std::nullopt},
      // Sizes that are no numbers of pixels, though strtof reads them.
      {"<svg viewBox=\"0 0 1e3 nan\">", std::nullopt},
      {"<svg viewBox=\"0 0 inf 10\">", std::nullopt},
      {"<svg viewBox=\"0 0 10 1e39\">", std::nullopt},
      {"<svg width=\"nan\" height=\"5\" viewBox=\"0 0 8 9\">", Vector2{8, 9}},
      {"<svg width=\"1e40px\" height=\"5\" viewBox=\"0 0 8 9\">", Vector2{8, 9}},
  };
  for (const auto& c : cases) EXPECT_EQ(SvgNaturalSize(c.document), c.size) << c.document;
}

}  // namespace
}  // namespace engine
