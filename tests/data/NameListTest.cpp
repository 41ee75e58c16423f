/*
 * Runs ParseNameList over a table of texts: \n, \r\n and a lone \r each end a name, and spaces are
 * kept.
 */
#include "data/NameList.h"

#include <gtest/gtest.h>

namespace {

TEST(NameList, OneNameALineEmptyLinesSkipped) {
  using Names = std::vector<std::string>;
  // The row with a NUL gives its length, since a plain literal would end there.
  struct Case {
    std::string text;
    Names names;
  } cases[] = {
      {"Minjun27\nAditi R.\nRajat\n", {"Minjun27", "Aditi R.", "Rajat"}},
      {"Ravi\r\nAsha\rLeela", {"Ravi", "Asha", "Leela"}},
      {"\n\nRavi\r\n\r\n", {"Ravi"}},
      {" Ravi \n", {" Ravi "}},
      {"", {}},
      {"\n\r\n", {}},
      {std::string("Ra\0vi\n", 6), {std::string("Ra\0vi", 5)}},
  };
  for (const auto& c : cases) EXPECT_EQ(ParseNameList(c.text), c.names) << testing::PrintToString(c.text);
}

}  // namespace
