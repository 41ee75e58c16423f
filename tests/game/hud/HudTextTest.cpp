/*
 * Runs the text formatter over a table of patterns, values and expected results, including marks
 * that have to stay as written.
 */
#include "game/hud/HudText.h"

#include <gtest/gtest.h>

namespace {

TEST(HudText, FormatFillsNumberedMarksOnce) {
  struct Case {
    const char* text;
    std::initializer_list<std::string> args;
    const char* expected;
  } cases[] = {
      {"{0}/{1}", {"3", "160"}, "3/160"},
      {"Player {0} wins this game!", {"2"}, "Player 2 wins this game!"},
      {"{1} before {0}, {0} again", {"a", "b"}, "b before a, a again"},
      {"{2} has no value", {"a"}, "{2} has no value"},
      {"{0}", {"{1}"}, "{1}"},  // a value is not expanded again
      {"{x} {} {", {"a"}, "{x} {} {"},
  };
  for (const auto& c : cases) EXPECT_EQ(hud_text::Format(c.text, c.args), c.expected) << c.text;
}

}  // namespace
