/*
 * Checks which addresses count as openable, what reaches the system's opener and how mail links
 * are spelled. Two tests run tables of cases through the helpers. The one between them puts its
 * own opener and log sink in place, makes its calls, puts the earlier ones back and then compares
 * what was recorded.
 */
#include "engine/platform/Url.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/base/Log.h"

namespace engine {
namespace {

TEST(Url, OnlyWebAndMailAddressesAreOpenable) {
  struct Case {
    const char* url;
    bool openable;
  } cases[] = {
      {"https://play.google.com/store/apps/details?id=carrom", true},
      {"http://example.com", true},
      {"HTTPS://Example.com/privacy", true},
      {"mailto:support@example.com?subject=Hi", true},
      {"MailTo:a@b.c", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"intent://scan/#Intent;scheme=zxing;end", false},
      {"steam://run/1", false},
      {"https://", false},
      {"https:///path-without-host", false},
      {"mailto:", false},
      {"https://example.com/a b", false},
      {"https://example.com/\nX-Header: evil", false},
      {"  https://example.com", false},
      {"example.com", false},
      {"", false},
  };
  for (const auto& c : cases) EXPECT_EQ(IsOpenableUrl(c.url), c.openable) << c.url;
}

TEST(Url, OpenUrlHandsOnlyAcceptedAddressesToTheSystem) {
  std::vector<std::string> opened, warnings;
  // The opener and the sink below hold references to the local vectors, so both must be replaced
  // before this test returns.
  const UrlOpener previous = SetUrlOpener([&](const std::string& url) {
    opened.push_back(url);
    return true;
  });
  const LogSink previousSink = SetLogSink([&](LogLevel level, const std::string& line) {
    if (level == LogLevel::Warning) warnings.push_back(line);
  });
  EXPECT_TRUE(OpenUrl("https://example.com/privacy"));
  EXPECT_FALSE(OpenUrl("file:///home/player/.ssh/id_rsa"));
  EXPECT_TRUE(ComposeMail("support@example.com", "Game Support (Carrom)", "Hi"));
  SetLogSink(previousSink);
  SetUrlOpener(previous);

  // An ASSERT, because the indexing below would read past the end of a shorter list.
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0], "https://example.com/privacy");
  EXPECT_EQ(opened[1], "mailto:support@example.com?subject=Game%20Support%20%28Carrom%29&body=Hi");
  ASSERT_EQ(warnings.size(), 1u);
  EXPECT_NE(warnings[0].find("file:///home/player/.ssh/id_rsa"), std::string::npos);
}

TEST(Url, MailtoEncodesEveryPart) {
  struct Case {
    const char* to;
    const char* subject;
    const char* body;
    const char* url;
  } cases[] = {
      {"support@example.com", "Game Support (Carrom)", "", "mailto:support@example.com?subject=Game%20Support%20%28Carrom%29"},
      {"a@b.c", "", "line 1\nline 2\r\nVersion: 1.0 & more", "mailto:a@b.c?body=line%201%0D%0Aline%202%0D%0AVersion%3A%201.0%20%26%20more"},
      {"a@b.c,c@d.e", "x=y?", "100%", "mailto:a@b.c,c@d.e?subject=x%3Dy%3F&body=100%25"},
      {"a@b.c", "हिं", "+#", "mailto:a@b.c?subject=%E0%A4%B9%E0%A4%BF%E0%A4%82&body=%2B%23"},
      {"odd name+tag@b.c", "", "", "mailto:odd%20name%2Btag@b.c"},
      {"", "s", "", "mailto:?subject=s"},
  };
  for (const auto& c : cases) {
    // An empty subject or body drops its parameter, so a body on its own follows "?" rather than
    // "&". Both "\n" and "\r\n" become %0D%0A. In the recipient "@" and "," stay as they are,
    // while "+" becomes %2B.
    const std::string url = MailtoUrl(c.to, c.subject, c.body);
    EXPECT_EQ(url, c.url);
    // An empty recipient still passes when something follows the colon, as in "mailto:?subject=s".
    EXPECT_TRUE(IsOpenableUrl(url)) << url;
  }
  EXPECT_EQ(PercentEncode("A-z_0.9~ /"), "A-z_0.9~%20%2F");
}

}  // namespace
}  // namespace engine
