/*
 * Checks that FormatPrefsDate and ParsePrefsDate agree on one strict form, and that any other text
 * is refused.
 */
#include "data/PrefsDate.h"

#include <gtest/gtest.h>

namespace {

TEST(PrefsDate, ReadsWhatItWritesAndNothingElse) {
  const engine::DateTime day{2026, 3, 5, 0, 0, 0};
  EXPECT_EQ(FormatPrefsDate(day), "03/05/2026 00:00:00");
  engine::DateTime read;
  ASSERT_TRUE(ParsePrefsDate(FormatPrefsDate(day), read));
  EXPECT_EQ(read, day);

  const std::string rejected[] = {
      "",
      "yesterday",
      "02/30/2026 00:00:00",
      "13/01/2026 00:00:00",
      "03/05/2026 24:00:00",
      "03/05/2026 00:00:00x",
      "03/05/2026",
      std::string("03/05/2026 00:00:00\0junk", 24),  // sscanf would stop at the NUL
  };
  for (const auto& text : rejected) {
    // Starts as a real date, so a parser that stored some fields before refusing the text would be
    // caught.
    engine::DateTime untouched = day;
    EXPECT_FALSE(ParsePrefsDate(text, untouched)) << testing::PrintToString(text);
    EXPECT_EQ(untouched, day);
  }
}

}  // namespace
