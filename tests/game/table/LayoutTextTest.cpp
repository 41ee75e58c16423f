// The layout text: format, parse, the malformed cases, and the test tools'
// save and load through the preference entry.

#include "TableFixture.h"
#include "engine/base/Log.h"
#include "engine/platform/Clipboard.h"
#include "engine/prefs/Preferences.h"
#include "game/table/LayoutText.h"
#include "game/table/LayoutTools.h"
#include "game/table/StandardLayout.h"

namespace {

// Each group is type;x;y;z, with no separator after the last one.
TEST(LayoutText, FormatsGroupsOfFourAndReadsThemBack) {
  EXPECT_EQ(FormatLayout(std::vector<BallConfig>{{BallType::Queen, {}}, {BallType::White, {0.5f, -1.25f, 0.0f}}}),
            "0;0;0;0;2;0.5;-1.25;0");
  const auto layout = StandardLayout(Mode::Carrom, false);
  const LayoutParseResult back = ParseLayout(FormatLayout(layout));
  ASSERT_TRUE(back.Ok()) << back.error;
  ASSERT_EQ(back.configs.size(), layout.size());
  for (std::size_t i = 0; i < layout.size(); ++i) {
    EXPECT_EQ(back.configs[i].type, layout[i].type);
    // The comparison has no tolerance, so the formatter must write enough digits for each float to
    // parse back to the same value. Shortening the output would make saved pieces drift.
    EXPECT_EQ(back.configs[i].pos, layout[i].pos) << "positions survive the text exactly";
  }
  EXPECT_TRUE(ParseLayout("").Ok());
  EXPECT_EQ(ParseLayout(" 1;0;2;0; ").configs.size(), 1u) << "a trailing separator and spaces are tolerated";
}

// Groups are numbered from 1 in the messages. A failure in any group discards the whole layout,
// including the good groups before it, so callers never receive half a table.
TEST(LayoutText, RejectsMalformedGroupsNamingThem) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Some cases guard against lenient number parsing: a decimal comma, an empty field, nan and
  // 1e39, which overflows a float, must all be refused. In the queen case the centres (1, 1) and
  // (1, 1.5) are 0.5 apart, too close for two pieces.
  const Case cases[] = {
      {"1;0;0", "layout group 1 \"1;0;0\": needs four fields"},
      {"2;0;0;0;1;1;1", "layout group 2 \"1;1;1\": needs four fields"},
      {"W;0;0;0", "layout group 1 \"W;0;0;0\": the type is no whole number"},
      {"1.5;0;0;0", "the type is no whole number"},
      {"3;0;-3.5;0", "the type must be 0 (Queen), 1 (Black) or 2 (White)"},
      {"-1;0;0;0", "the type must be"},
      {"2;1,5;0;0", "x is no number"},
      {"2;0;;0", "y is no number"},
      {"2;0;0;nan", "z is no number"},
      {"2;0;1e39;0", "y is no number"},
      {"2;4.9;0;0", "outside the field"},
      {"2;0;4.8;0", "outside the field"},
      {"2;0;0;1e30", "layout group 1 \"2;0;0;1e30\": z is 1e+30, off the board"},
      {"2;0;0;-1.5", "off the board"},
      {"0;0;0;0;0;1;1;0", "layout group 2 \"0;1;1;0\": a second queen"},
      {"2;0;0;0;1;0.3;0.2;0", "layout group 2 \"1;0.3;0.2;0\": overlaps group 1"},
      {"1;1;1;0;2;-1;-1;0;0;1;1.5;0", "layout group 3 \"0;1;1.5;0\": overlaps group 1 (centres 0.5 apart"},
      {"2;0;0;0;2;0;0;0", "overlaps group 1 (centres 0 apart"},
      {";;;;", "layout group 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    const LayoutParseResult result = ParseLayout(c.text);
    EXPECT_FALSE(result.Ok());
    EXPECT_TRUE(result.configs.empty());
    // Looks for the message anywhere in the error, so a case may quote only the part that matters
    // to it.
    EXPECT_NE(result.error.find(c.message), std::string::npos) << result.error;
  }
}

// A board holds one queen and nine pieces of each colour, each on a spot of
// its own: the tenth of a colour is refused wherever it lies, and pieces
// pressed together as they rest after play still load.
TEST(LayoutText, HoldsWhatOneBoardHoldsAndNoMore) {
  // Pieces stand 1.0 apart from x = -4.5, so nine end at 3.5 and ten at 4.5. They neither overlap
  // nor leave the field, which leaves the count as the only possible reason for a refusal.
  const auto row = [](int type, int count, float y) {
    std::vector<BallConfig> pieces;
    for (int i = 0; i < count; ++i)
      pieces.push_back({static_cast<BallType>(type), {-4.5f + 1.0f * static_cast<float>(i), y, 0.0f}});
    return pieces;
  };
  // Rows at y = -2 and y = 2 keep clear of the queen at the centre, giving 9 + 9 + 1 = 19 pieces.
  std::vector<BallConfig> full = row(1, 9, -2.0f);
  for (const BallConfig& white : row(2, 9, 2.0f)) full.push_back(white);
  full.push_back({BallType::Queen, {}});
  const LayoutParseResult ok = ParseLayout(FormatLayout(full));
  ASSERT_TRUE(ok.Ok()) << ok.error;
  EXPECT_EQ(ok.configs.size(), 19u);

  for (int type : {1, 2}) {
    SCOPED_TRACE(type);
    std::vector<BallConfig> ten = row(type, 10, 0.0f);
    const LayoutParseResult refused = ParseLayout(FormatLayout(ten));
    EXPECT_TRUE(refused.configs.empty());
    EXPECT_NE(refused.error.find("layout group 10"), std::string::npos) << refused.error;
    EXPECT_NE(refused.error.find(type == 1 ? "a tenth black piece" : "a tenth white piece"), std::string::npos)
        << refused.error;
  }
  // A thousand pieces on one spot stop at the first overlap.
  std::string pile;
  for (int i = 0; i < 1000; ++i) pile += "1;0;0;0;";
  // Group 2 is already the first overlap; an answer naming group 10 would mean the count is
  // checked before the positions.
  EXPECT_NE(ParseLayout(pile).error.find("layout group 2"), std::string::npos);

  // Resting contact after play: 0.555 apart, a few thousandths pressed in.
  EXPECT_TRUE(ParseLayout("1;0;0;0;2;0.555;0;0").Ok());
  // Together with the line above this brackets the tolerance: 0.555 passes and 0.5 does not, so
  // the limit lies somewhere between them.
  EXPECT_FALSE(ParseLayout("1;0;0;0;2;0.5;0;0").Ok());
}

using LayoutToolsTest = TableFixture;

TEST_F(LayoutToolsTest, SavedLayoutLoadsBackWithSerialNumbersFromOne) {
  board().Init({{BallType::White, {1.0f, 2.0f, 0.0f}}, {BallType::Queen, {-0.5f, 0.25f, 0.0f}}}, GameConfig::CuePos);
  ASSERT_TRUE(LayoutTools::Save());
  ASSERT_TRUE(LayoutTools::Copy());
  EXPECT_EQ(engine::DeviceClipboard().GetText(), "2;1;2;0;0;-0.5;0.25;0");
  EXPECT_EQ(engine::Prefs().GetString(LayoutTools::kPrefsKey), "2;1;2;0;0;-0.5;0.25;0");

  // Puts a different table in place first, so the two pieces found afterwards can only come from
  // the saved entry.
  board().Init(GameConfig::CuePos);
  EXPECT_EQ(LayoutTools::Load(board(), GameConfig::CuePos), "");
  ASSERT_EQ(GameLogic::balls.size(), 2u);
  // Loading restarts the serial numbers at 1, even though two tables were built before it, while a
  // plain Init keeps counting upwards.
  EXPECT_EQ(GameLogic::balls[0]->index, 1);
  // The shared queen pointer must follow the rebuilt pieces, or it would refer to one from the
  // replaced table.
  EXPECT_EQ(GameLogic::balls[1], GameLogic::queen);
  EXPECT_EQ(GameLogic::balls[1]->LocalPosition(), (engine::Vector3{-0.5f, 0.25f, 0.0f}));
  EXPECT_NE(GameLogic::cue, nullptr);
}

TEST_F(LayoutToolsTest, MalformedOrMissingEntryLeavesTheTableAndSaysWhy) {
  std::vector<std::string> logged;
  // The sink writes into a local vector by reference, so it has to be removed before this test
  // returns.
  engine::SetLogSink([&](engine::LogLevel, const std::string& line) { logged.push_back(line); });
  board().Init(GameConfig::CuePos);
  // Keeps the pointers themselves, so the later comparison fails even if the table were rebuilt
  // with identical pieces.
  const std::vector<Ball*> before = GameLogic::balls;

  EXPECT_EQ(LayoutTools::Load(board(), GameConfig::CuePos),
            "Could not load the layout: none is saved under \"BallConfigData\"");
  // Both entries have a good first group and fail in the second: one has a word for x, the other
  // puts a piece about 0.22 from the first, which overlaps.
  for (const char* entry : {"2;1;2;0;1;oops;0;0", "2;1;2;0;1;1.2;2.1;0"}) {
    SCOPED_TRACE(entry);
    engine::Prefs().SetString(LayoutTools::kPrefsKey, entry);
    const std::string why = LayoutTools::Load(board(), GameConfig::CuePos);
    // A result of 0 from rfind with start position 0 means the text begins with this prefix.
    EXPECT_EQ(why.rfind("Could not load the layout: layout group 2", 0), 0u) << why;
    EXPECT_EQ(GameLogic::balls, before);
    EXPECT_EQ(logged.back(), why);
  }
  // The checks above are all EXPECT, which do not leave the test, so this line is reached even
  // after a failed one.
  engine::SetLogSink({});
}

}  // namespace
