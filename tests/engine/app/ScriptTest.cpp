/*
 * Checks two parsers purely by their results: ParseScript turns script text into commands that
 * carry their source line, and ParseCommandLine turns separate arguments into options. Good input
 * is compared field by field. Bad input is compared with the whole error message, so rewording a
 * message means changing its row here. The tables hold one parse per row and share no state
 * between rows.
 */
#include "engine/app/Script.h"

#include <gtest/gtest.h>

#include "engine/app/CommandLine.h"

namespace engine {
namespace {

TEST(Script, ParsesEveryCommand) {
  auto r = ParseScript(
      "# a comment\n"
      "wait 1.5\n"
      "click Canvas/Play Button\n"
      "click 540 960\n"
      "press 1 2\nmove 3 4\nrelease 5 6\n"
      "\n"
      "drag 10 20 30 40 0.5\n"
      "key back\n"
      "screenshot out/home shot.png\n"
      "key H\n"
      "type  Rohan Das \n");
  ASSERT_TRUE(r.Ok()) << r.error;
  // Thirteen source lines give eleven commands, because the comment and the blank line yield none.
  // The check is an ASSERT since the indexing below relies on this size.
  ASSERT_EQ(r.commands.size(), 11u);
  EXPECT_EQ(r.commands[0].verb, ScriptVerb::Wait);
  EXPECT_FLOAT_EQ(r.commands[0].seconds, 1.5f);
  EXPECT_EQ(r.commands[0].line, 2);
  EXPECT_EQ(r.commands[1].verb, ScriptVerb::ClickPath);
  // The path runs to the end of the line, so its blank is part of the name and does not start a
  // second argument.
  EXPECT_EQ(r.commands[1].text, "Canvas/Play Button");
  EXPECT_EQ(r.commands[2].verb, ScriptVerb::ClickPoint);
  EXPECT_EQ(r.commands[2].from, (Vector2{540, 960}));
  EXPECT_EQ(r.commands[5].verb, ScriptVerb::Release);
  EXPECT_EQ(r.commands[6].verb, ScriptVerb::Drag);
  EXPECT_EQ(r.commands[6].to, (Vector2{30, 40}));
  EXPECT_EQ(r.commands[6].line, 9);
  EXPECT_EQ(r.commands[7].verb, ScriptVerb::KeyBack);
  EXPECT_EQ(r.commands[8].text, "out/home shot.png");
  EXPECT_EQ(r.commands[9].verb, ScriptVerb::KeyLetter);
  EXPECT_EQ(r.commands[9].text, "H");
  EXPECT_EQ(r.commands[10].verb, ScriptVerb::Type);
  // The source has two blanks before the text and one after it. The first separates it from the
  // verb, the second is kept and the trailing one is dropped.
  EXPECT_EQ(r.commands[10].text, " Rohan Das") << "a blank after the first one is typed";
}

TEST(Script, RejectsBadLinesNamingTheLine) {
  // The rows also fix how a form is chosen. A first word that is a number makes click read
  // coordinates, so "click 540 up" complains about "up" instead of looking for a node of that
  // name. In the drag row the start 10 10 is inside the canvas and the end 10 2000 alone causes
  // the refusal.
  struct Case {
    const char* source;
    const char* error;
  } cases[] = {
      {"wait 1\njump 3", "line 2: unknown command \"jump\""},
      {"wait soon", "line 1: \"soon\" is not a number"},
      {"wait -1", "line 1: wait needs 0 or more seconds"},
      {"press 1", "line 1: press expects X Y"},
      {"drag 1 2 3 4", "line 1: drag expects X1 Y1 X2 Y2 SECONDS"},
      {"key escape", "line 1: key expects \"back\" or a letter"},
      {"type   ", "line 1: type expects the TEXT to type"},
      {"screenshot shot.jpg", "line 1: screenshot expects a FILE ending in .png"},
      {"click", "line 1: click expects a node PATH or X Y"},
      {"click 540", "line 1: click X Y is missing its Y coordinate"},
      {"click 540 up", "line 1: \"up\" is not a number"},
      {"click 1 2 3", "line 1: click expects X Y, not more"},
      {"click 5000 -20", "line 1: the point 5000 -20 lies outside the canvas (0 to 1080 across, 0 to 1920 down)"},
      {"press -1 10", "line 1: the point -1 10 lies outside the canvas (0 to 1080 across, 0 to 1920 down)"},
      {"drag 10 10 10 2000 0.5", "line 1: the point 10 2000 lies outside the canvas (0 to 1080 across, 0 to 1920 down)"},
      {"expect", "line 1: expect needs what to check: scene NAME, text TEXT or CHECK VALUE"},
      {"wait 1\nexpect scene \t", "line 2: expect scene needs the scene's NAME"},
      {"expect text", "line 1: expect text needs the TEXT to look for"},
      {"expect popup", "line 1: expect popup needs the VALUE it should read"},
      {"expect texts", "line 1: expect texts expects \"fit\""},
      {"expect texts fitting", "line 1: expect texts expects \"fit\""},
  };
  for (const auto& c : cases) {
    auto r = ParseScript(c.source);
    EXPECT_EQ(r.error, c.error) << c.source;
    // One bad line voids the whole script: "wait 1" in the first row is valid, yet it is not
    // returned either.
    EXPECT_TRUE(r.commands.empty());
  }
}

// The text of "expect text" is the rest of the line as written: inner
// blanks, a '#' and any UTF-8 stay, the blanks around it go.
TEST(Script, ReadsExpectationsToTheEndOfTheLine) {
  // Just the first word after "expect" selects the form, so "expect text text" looks for the word
  // "text".
  struct Case {
    const char* line;
    ScriptVerb verb;
    // Filled for ExpectCheck alone: "expect popup none" puts "popup" here and "none" in the text.
    // The other forms say all they need with the verb, so it stays empty.
    const char* check;
    const char* text;
  } cases[] = {
      {"expect scene Home", ScriptVerb::ExpectScene, "", "Home"},
      {"expect\tscene   Practice \r", ScriptVerb::ExpectScene, "", "Practice"},
      {"expect text Prize:400", ScriptVerb::ExpectText, "", "Prize:400"},
      {"expect text   Play  again #2  ", ScriptVerb::ExpectText, "", "Play  again #2"},
      {"expect text \xE0\xA4\x96\xE0\xA5\x87\xE0\xA4\xB2\xE0\xA5\x87\xE0\xA4\x82 \xE0\xA4\xAB\xE0\xA4\xBF\xE0\xA4\xB0",
       ScriptVerb::ExpectText, "",
       "\xE0\xA4\x96\xE0\xA5\x87\xE0\xA4\xB2\xE0\xA5\x87\xE0\xA4\x82 \xE0\xA4\xAB\xE0\xA4\xBF\xE0\xA4\xB0"},
      {"expect text text", ScriptVerb::ExpectText, "", "text"},
      {"expect popup none", ScriptVerb::ExpectCheck, "popup", "none"},
      {"expect texts   fit", ScriptVerb::ExpectTextsFit, "", ""},
      {"expect popup Coin Not Enough", ScriptVerb::ExpectCheck, "popup", "Coin Not Enough"},
  };
  for (const auto& c : cases) {
    const auto r = ParseScript(c.line);
    // A failed ASSERT leaves the whole test, so the rows after a failing one are not run; the
    // message therefore names the line.
    ASSERT_TRUE(r.Ok()) << c.line << ": " << r.error;
    ASSERT_EQ(r.commands.size(), 1u) << c.line;
    EXPECT_EQ(r.commands[0].verb, c.verb) << c.line;
    EXPECT_EQ(r.commands[0].check, c.check) << c.line;
    EXPECT_EQ(r.commands[0].text, c.text) << c.line;
  }
}

// Every kind of blank counts as a blank, both around a line and between its
// words: a line of a form feed or a vertical tab alone once read a word that
// was not there.
TEST(Script, TreatsEveryBlankCharacterAlike) {
  struct Case {
    const char* source;
    // How many commands must come out. Zero still means a successful parse: a source of blanks or
    // comments is a valid, empty script.
    std::size_t commands;
  } cases[] = {
      {"\v\n", 0},
      {"\f", 0},
      {"\f\v\t \r\n\v", 0},
      {"\vwait 1\f\n", 1},
      {"wait\v2\nwait\f3", 2},
      {"press\t1\v2\r\n", 1},
      {"\v# a comment\f", 0},
      {"\n\n\v\nkey\fback\n\f\n", 1},
  };
  for (const auto& c : cases) {
    const auto r = ParseScript(c.source);
    // PrintToString writes the control characters as escapes; printed raw, a form feed or vertical
    // tab would be invisible in the failure message.
    ASSERT_TRUE(r.Ok()) << testing::PrintToString(c.source) << ": " << r.error;
    EXPECT_EQ(r.commands.size(), c.commands) << testing::PrintToString(c.source);
  }
  const auto waits = ParseScript("wait\v2\n\f\nwait\f3");
  ASSERT_EQ(waits.commands.size(), 2u);
  EXPECT_FLOAT_EQ(waits.commands[1].seconds, 3.0f);
  EXPECT_EQ(waits.commands[1].line, 3);
  // The vertical tab ends the verb and the form feed is trimmed, while the space inside the path
  // survives. Using at() makes an empty result throw instead of reading past the end.
  EXPECT_EQ(ParseScript("click\vCanvas/Play Button\f").commands.at(0).text, "Canvas/Play Button");
}

TEST(CommandLine, ParsesOptionsAndNamesTheBadOne) {
  auto ok = ParseCommandLine({"--headless", "--seed", "7", "--speed", "2.5", "--now", "2026-12-23T08:00:00",
                              "--mode", "freestyle", "--level", "20", "--data-dir", "/tmp/x", "--script", "s.txt", "--test-mode", "--realtime",
                              "--ads", "none"});
  ASSERT_TRUE(ok.Ok()) << ok.error;
  EXPECT_TRUE(ok.options.adsNone);
  // The value "on" is the other accepted word and leaves the flag false.
  EXPECT_FALSE(ParseCommandLine({"--ads", "on"}).options.adsNone);
  EXPECT_TRUE(ok.options.headless);
  EXPECT_TRUE(ok.options.testMode);
  EXPECT_TRUE(ok.options.realtime);
  EXPECT_EQ(ok.options.seed, 7u);
  EXPECT_FLOAT_EQ(ok.options.speed, 2.5f);
  EXPECT_EQ(ok.options.now->hour, 8);
  EXPECT_EQ(ok.options.level, 20);

  struct Case {
    // Arguments arrive already split, with an option and its value as two elements. That is why a
    // lone "--seed" can be told apart as missing its value.
    std::vector<std::string> args;
    const char* error;
  } cases[] = {
      {{"--level", "100"}, "--level must be a whole number from 1 to 99, not \"100\""},
      {{"--mode", "snooker"}, "--mode must be carrom, freestyle or discpool, not \"snooker\""},
      {{"--speed", "0"}, "--speed must be a number above 0 and at most 100, not \"0\""},
      {{"--seed"}, "--seed needs a value"},
      {{"--now", "tomorrow"}, "--now must be a date and time like 2026-12-23T08:30:00, not \"tomorrow\""},
      {{"--fast"}, "unknown argument \"--fast\""},
      {{"--ads", "off"}, "--ads must be on or none, not \"off\""},
      // A repeat would silently override: refused, value or flag.
      {{"--level", "20", "--level", "30"}, "--level is given twice"},
      {{"--seed", "1", "--headless", "--seed", "1"}, "--seed is given twice"},
      {{"--test-mode", "--test-mode"}, "--test-mode is given twice"},
  };
  // Ranges are tried at their edges: level 100 is one past the limit and speed 0 is itself
  // excluded. A repeated option is refused even when both values agree, as with "--seed 1" given
  // twice.
  for (const auto& c : cases) EXPECT_EQ(ParseCommandLine(c.args).error, c.error);
}

}  // namespace
}  // namespace engine
