// The one parse of outside JSON: what it refuses, and which value it keeps
// when a key repeats.

#include "engine/base/JsonText.h"

#include <gtest/gtest.h>

#include <string>

namespace engine {
namespace {

// Repeats each bracket depth times around inner, so Nested(2, '[', "1", ']') is [[1]]. A space as
// the closing character leaves a text in which no bracket is closed.
std::string Nested(int depth, char open, const std::string& inner, char close) {
  return std::string(static_cast<std::size_t>(depth), open) + inner + std::string(static_cast<std::size_t>(depth), close);
}

TEST(JsonText, NestingDeeperThanTheLimitIsRefusedAsUnreadable) {
  // Each level opens with the five characters {"a": while Nested repeats a single character, so
  // this text is built by hand.
  const std::string deepObjects = [] {
    std::string text;
    for (int i = 0; i < 60000; ++i) text += "{\"a\":";
    return text + "1" + std::string(60000, '}');
  }();
  struct Case {
    const char* what;
    std::string text;
    bool ok;
  } cases[] = {
      {"arrays at the limit", Nested(kMaxJsonDepth, '[', "1", ']'), true},
      {"arrays one past the limit", Nested(kMaxJsonDepth + 1, '[', "", ']'), false},
      {"60,000 nested arrays", Nested(60000, '[', "", ']'), false},
      {"60,000 nested objects", deepObjects, false},
      {"deep inside an ordinary member", "{\"coin\":5,\"x\":" + Nested(100, '[', "", ']') + "}", false},
      {"deep but cut short", Nested(60000, '[', "", ' '), false},
  };
  for (const Case& c : cases) {
    const JsonText read = ParseJsonText(c.text);
    EXPECT_EQ(read.ok, c.ok) << c.what << ": " << read.error;
    if (c.ok) continue;
    EXPECT_TRUE(read.value.is_null()) << c.what << ": nothing half-built is handed on";
    EXPECT_FALSE(read.error.empty()) << c.what;
  }
  // The message states the limit of 64, not the depth of 70 that was met.
  EXPECT_EQ(ParseJsonText(Nested(70, '[', "", ']')).error, "nested deeper than 64 levels");
  // A value at the limit survives everything that recurses over it.
  const JsonText atLimit = ParseJsonText(Nested(kMaxJsonDepth, '[', "", ']'));
  EXPECT_EQ(ParseJsonText(atLimit.value.dump()).value, atLimit.value);
}

TEST(JsonText, ARepeatedKeyKeepsItsFirstValueAndIsListed) {
  struct Case {
    const char* what;
    const char* text;
    const char* kept;
    // One path for each value dropped, in the order of the text: a key given three times is listed
    // twice, list items are numbered from 0, and a key repeated inside a dropped value is listed
    // as well, which is why the last case gives both a and a.y.
    std::vector<std::string> repeated;
  } cases[] = {
      {"no repeats", R"({"a":1,"b":{"a":2}})", R"({"a":1,"b":{"a":2}})", {}},
      {"a top-level key", R"({"coin":15910,"coin":1})", R"({"coin":15910})", {"coin"}},
      {"a record replaced by null at the end", R"({"chestOpening":{"serial":7},"coin":3,"chestOpening":null})",
       R"({"chestOpening":{"serial":7},"coin":3})", {"chestOpening"}},
      {"nested, and three times", R"({"userData":{"coin":1,"coin":2,"coin":3}})", R"({"userData":{"coin":1}})",
       {"userData.coin", "userData.coin"}},
      {"inside a list", R"({"list":[{"n":1},{"n":2,"n":9}]})", R"({"list":[{"n":1},{"n":2}]})", {"list[1].n"}},
      {"a repeat whose own value repeats a key", R"({"a":{"x":1},"a":{"y":1,"y":2}})", R"({"a":{"x":1}})",
       {"a", "a.y"}},
  };
  for (const Case& c : cases) {
    const JsonText read = ParseJsonText(c.text);
    ASSERT_TRUE(read.ok) << c.what << ": " << read.error;
    EXPECT_EQ(read.value, nlohmann::json::parse(c.kept)) << c.what;
    EXPECT_EQ(read.repeatedKeys, c.repeated) << c.what;
  }
  // The list holds only the repeats, so two equal entries and the kept first value make 3 times.
  EXPECT_EQ(DescribeRepeatedKeys({"userData.coin", "userData.coin"}),
            "repeated key \"userData.coin\" 3 times; the first value is kept");
  EXPECT_EQ(DescribeRepeatedKeys({}), "");
}

TEST(JsonText, WhatIsNotOneJsonDocumentIsRefused) {
  // Among these are an empty input, more text after a whole document, a number too large for a
  // double (1e999) and a byte that is not valid UTF-8 (0xFF).
  for (const char* text : {"", "{", "{}{}", "{} x", "[1,]", "{\"a\":1e999}", "\"\xff\"", "{\"a\" 1}"}) {
    const JsonText read = ParseJsonText(text);
    EXPECT_FALSE(read.ok) << text;
    // rfind from position 0 can match only at the very start, so this asks whether the error
    // begins with the phrase.
    EXPECT_EQ(read.error.rfind("not valid JSON", 0), 0u) << read.error;
  }
  for (const char* text : {" {} ", "null", "3", "\"text\"", "[1,[2,{}]]"})
    EXPECT_EQ(ParseJsonText(text).value, nlohmann::json::parse(text)) << text;
}

}  // namespace
}  // namespace engine
