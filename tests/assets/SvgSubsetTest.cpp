// The game's SVG rasteriser (nanosvg inside SDL_image) silently skips what
// it does not support, so a picture using it still "loads" but draws
// wrongly: letters vanish, reused symbols are empty, filtered shapes lose
// their effect. This walks every packaged SVG and names each such use.

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"

namespace {

namespace fs = std::filesystem;

struct Rule {
  const char* what;
  std::vector<const char*> elements;
};

// True when the text opens an element of that name ("<text>", "<text x=...", "<use/>").
bool HasElement(const std::string& svg, const std::string& name) {
  for (auto at = svg.find("<" + name); at != std::string::npos; at = svg.find("<" + name, at + 1)) {
    const auto next = at + 1 + name.size();
    if (next < svg.size() && (std::isspace(static_cast<unsigned char>(svg[next])) || svg[next] == '>' ||
                              svg[next] == '/')) {
      return true;
    }
  }
  return false;
}

std::string Read(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

// Each problem of one file's text, one per line; empty when it is clean.
std::string Problems(const std::string& svg) {
  static const Rule kUnsupported[] = {
      {"<text> (letters are not drawn)", {"text"}},
      {"<use> or <symbol> (draws nothing)", {"use", "symbol"}},
      {"<filter> (ignored)", {"filter"}},
      {"<mask> (ignored)", {"mask"}},
      {"<image> (embedded bitmaps are not drawn)", {"image"}},
      {"<style> (CSS is ignored)", {"style"}},
  };
  std::string problems;
  for (const auto& rule : kUnsupported) {
    bool used = false;
    for (const char* element : rule.elements) used = used || HasElement(svg, element);
    if (used) problems += std::string("\n    ") + rule.what;
  }
  const auto rootAt = svg.find("<svg");
  const auto rootEnd = rootAt == std::string::npos ? std::string::npos : svg.find('>', rootAt);
  if (rootEnd == std::string::npos) {
    problems += "\n    no <svg> element";
  } else {
    const std::string root = svg.substr(rootAt, rootEnd - rootAt);
    for (const char* attribute : {"viewBox=", " width=", " height="}) {
      if (root.find(attribute) == std::string::npos) problems += std::string("\n    <svg> without ") + attribute;
    }
  }
  // Bounding-box gradients with transparent stops come out empty here.
  for (const std::string tag : {"linearGradient", "radialGradient"}) {
    for (auto at = svg.find("<" + tag); at != std::string::npos; at = svg.find("<" + tag, at + 1)) {
      auto headEnd = svg.find('>', at);
      auto close = svg.find("</" + tag, at);
      if (headEnd == std::string::npos) break;
      if (svg[headEnd - 1] == '/') continue;  // no stops of its own
      const bool userSpace = svg.substr(at, headEnd - at).find("userSpaceOnUse") != std::string::npos;
      const bool transparentStop = close != std::string::npos &&
                                   svg.substr(headEnd, close - headEnd).find("stop-opacity") != std::string::npos;
      if (!userSpace && transparentStop) {
        problems += "\n    a gradient with stop-opacity that is not gradientUnits=\"userSpaceOnUse\"";
      }
    }
  }
  return problems;
}

TEST(SvgSubsetTest, RulesCatchWhatTheRasteriserSkips) {
  EXPECT_EQ(Problems(R"(<svg width="8" height="8" viewBox="0 0 8 8"><circle r="2"/></svg>)"), "");
  EXPECT_NE(Problems(R"(<svg width="8" height="8" viewBox="0 0 8 8"><text x="1">A</text></svg>)"), "");
  EXPECT_NE(Problems(R"(<svg width="8" height="8" viewBox="0 0 8 8"><use href="#a"/></svg>)"), "");
  EXPECT_NE(Problems(R"(<svg width="8" height="8"><circle r="2"/></svg>)"), "");
  EXPECT_NE(Problems(R"(<svg width="8" height="8" viewBox="0 0 8 8"><radialGradient id="g">)"
                     R"(<stop offset="1" stop-opacity="0"/></radialGradient></svg>)"),
            "");
  EXPECT_EQ(Problems(R"(<svg width="8" height="8" viewBox="0 0 8 8"><radialGradient id="g" )"
                     R"(gradientUnits="userSpaceOnUse"><stop offset="1" stop-opacity="0"/></radialGradient></svg>)"),
            "");
}

TEST(SvgSubsetTest, EveryPackagedSvgUsesOnlyWhatTheGameDraws) {
  engine::Assets assets;
  ASSERT_TRUE(fs::is_directory(assets.Root())) << "no assets folder at " << assets.Root();
  std::string failures;
  int files = 0;
  for (const auto& entry : fs::recursive_directory_iterator(assets.Root())) {
    if (!entry.is_regular_file() || entry.path().extension() != ".svg") continue;
    ++files;
    if (auto problems = Problems(Read(entry.path())); !problems.empty()) {
      failures += "\n  " + fs::relative(entry.path(), assets.Root()).generic_string() + ":" + problems;
    }
  }
  EXPECT_GT(files, 0);
  EXPECT_TRUE(failures.empty()) << "SVG features the game's rasteriser does not draw:" << failures;
}

}  // namespace
