/*
 * Checks that text and JSON files load by a name without extension, and that failures return
 * nothing and leave a log line.
 */
#include "engine/resources/TextResources.h"

#include <gtest/gtest.h>

#include "TempAssetsDir.h"

namespace engine {
namespace {

using testing::LogCatcher;
using testing::TempAssetsDir;

TEST(TextResources, LoadsTextAndJsonByResourcePath) {
  TempAssetsDir dir;
  dir.Write("english_name.txt", "\xEF\xBB\xBFRavi\nसीमा\n");
  dir.Write("EquipConfig.json", R"({"strikers": [{"force": 1.5}]})");
  AssetPaths paths(dir.Root());
  TextResources texts(paths);

  // The three bytes of the UTF-8 byte order mark are dropped, while the final line break stays.
  EXPECT_EQ(texts.LoadText("english_name"), "Ravi\nसीमा\n");
  auto json = texts.LoadJson("EquipConfig");
  ASSERT_TRUE(json);
  EXPECT_DOUBLE_EQ((*json)["strikers"][0]["force"].get<double>(), 1.5);
  // LoadText finds .json files too and returns them unparsed.
  EXPECT_EQ(texts.LoadText("EquipConfig")->front(), '{');
}

TEST(TextResources, FailuresNameTheResourceAndGiveNothing) {
  TempAssetsDir dir;
  dir.Write("Bad.json", R"({"open": [1, 2)");
  AssetPaths paths(dir.Root());
  TextResources texts(paths);
  LogCatcher log;

  EXPECT_FALSE(texts.LoadText("Missing"));
  EXPECT_FALSE(texts.LoadJson("Missing"));
  EXPECT_FALSE(texts.LoadJson("Bad"));
  // Two lines, one from LoadText and one from LoadJson: a repeated failure is logged again here.
  EXPECT_EQ(log.CountContaining("\"Missing\" not found"), 2u);
  EXPECT_EQ(log.CountContaining("\"Bad\" is not valid JSON"), 1u);
}

}  // namespace
}  // namespace engine
