// Reading the catalogue's striker properties from outside JSON.

#include "data/EquipCatalogue.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

// Points outside the scale of 10 once reached MaxLv's sums unchecked: a
// max of 2^31 - 1 over a basic of -1 overflowed.
TEST(EquipCatalogueProperties, AreBroughtOntoTheScaleOfTen) {
  struct Case {
    nlohmann::json force;
    int max;
    int basic;
    std::size_t problems;
  } cases[] = {
      {{{"max", 7}, {"basic", 1}}, 7, 1, 0},
      {{{"max", INT_MAX}, {"basic", -1}}, 10, 0, 2},
      {{{"max", INT_MIN}, {"basic", INT_MIN}}, 0, 0, 2},
      {{{"max", 4}, {"basic", 9}}, 4, 4, 1},
      {{{"max", 11}, {"basic", 10}}, 10, 10, 1},
      {{{"max", "7"}, {"basic", 2}}, 0, 0, 2},  // a wrong type keeps 0, and 2 > 0
  };
  for (const auto& c : cases) {
    const nlohmann::json document = {{"strikers", {{{"name", "S"}, {"force", c.force}, {"aim", {{"max", 3}}},
                                                    {"time", {{"max", 2}}}}}},
                                     {"pucks", nlohmann::json::array()},
                                     {"boards", nlohmann::json::array()},
                                     {"halos", nlohmann::json::array()}};
    std::vector<std::string> problems;
    const StaticConfig::EquipData catalogue = EquipCatalogue::Parse(document, problems);
    ASSERT_EQ(catalogue.strikers.size(), 1u);
    const StaticConfig::Striker& striker = catalogue.strikers[0];
    EXPECT_EQ(striker.force.max, c.max) << c.force;
    EXPECT_EQ(striker.force.basic, c.basic) << c.force;
    EXPECT_EQ(problems.size(), c.problems) << c.force << ": " << (problems.empty() ? "" : problems.front());
    EXPECT_EQ(striker.MaxLv(), c.max - c.basic + 5);
  }
}

}  // namespace
