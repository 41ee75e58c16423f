#include "engine/app/Script.h"

#include "engine/base/ParseNumber.h"

#include <cctype>
#include <sstream>

namespace engine {
namespace {

// Trimming and the word split must agree on what is blank: a line the trim
// keeps must hold at least one word.
constexpr const char* kBlank = " \t\r\n\f\v";

std::vector<std::string> Words(const std::string& line) {
  std::vector<std::string> words;
  std::size_t start = line.find_first_not_of(kBlank);
  while (start != std::string::npos) {
    const std::size_t end = line.find_first_of(kBlank, start);
    words.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
    start = end == std::string::npos ? end : line.find_first_not_of(kBlank, end);
  }
  return words;
}

// Parses words[first..first+count) as numbers; false with a message otherwise.
bool Numbers(const std::vector<std::string>& words, std::size_t first, std::size_t count, float* out,
             std::string& error) {
  for (std::size_t i = 0; i < count; ++i) {
    if (!ParseFloat(words[first + i], out[i])) {
      error = "\"" + words[first + i] + "\" is not a number";
      return false;
    }
  }
  return true;
}

std::string Trim(const std::string& s) {
  auto b = s.find_first_not_of(kBlank);
  if (b == std::string::npos) return {};
  auto e = s.find_last_not_of(kBlank);
  return s.substr(b, e - b + 1);
}

// What follows the first `count` words of a trimmed line, trimmed: the
// free text of "expect text" may hold any blanks between its words.
std::string RestAfterWords(const std::string& line, std::size_t count) {
  std::size_t at = 0;
  for (std::size_t i = 0; i < count && at != std::string::npos; ++i) {
    at = line.find_first_not_of(kBlank, at);
    if (at != std::string::npos) at = line.find_first_of(kBlank, at);
  }
  return at == std::string::npos ? std::string() : Trim(line.substr(at));
}

// "expect scene NAME", "expect text TEXT", "expect texts fit" or "expect CHECK VALUE".
std::string ParseExpect(const std::vector<std::string>& words, const std::string& line, ScriptCommand& cmd) {
  if (words.size() < 2) return "expect needs what to check: scene NAME, text TEXT or CHECK VALUE";
  const std::string& what = words[1];
  cmd.text = RestAfterWords(line, 2);
  if (what == "scene") {
    cmd.verb = ScriptVerb::ExpectScene;
    if (cmd.text.empty()) return "expect scene needs the scene's NAME";
  } else if (what == "text") {
    cmd.verb = ScriptVerb::ExpectText;
    if (cmd.text.empty()) return "expect text needs the TEXT to look for";
  } else if (what == "texts") {
    cmd.verb = ScriptVerb::ExpectTextsFit;
    if (cmd.text != "fit") return "expect texts expects \"fit\"";
    cmd.text.clear();
  } else {
    cmd.verb = ScriptVerb::ExpectCheck;
    cmd.check = what;
    if (cmd.text.empty()) return "expect " + what + " needs the VALUE it should read";
  }
  return {};
}

// A script's points are canvas points, as a finger touches the screen.
std::string OutsideCanvas(const float* xy, std::size_t points) {
  for (std::size_t i = 0; i < points; ++i) {
    const float x = xy[2 * i], y = xy[2 * i + 1];
    if (x < 0.0f || x > kScriptCanvasWidth || y < 0.0f || y > kScriptCanvasHeight) {
      std::ostringstream text;
      text << "the point " << x << " " << y << " lies outside the canvas (0 to 1080 across, 0 to 1920 down)";
      return text.str();
    }
  }
  return {};
}

// "click X Y" or "click PATH" (a path may hold spaces). A first word that is
// a number starts a point, so "click 540" lacks its Y rather than naming a
// node "540".
std::string ParseClick(const std::vector<std::string>& words, const std::string& line, ScriptCommand& cmd) {
  if (words.size() < 2) return "click expects a node PATH or X Y";
  float xy[2] = {};
  if (!ParseFloat(words[1], xy[0])) {
    cmd.verb = ScriptVerb::ClickPath;
    cmd.text = Trim(line.substr(5));
    return {};
  }
  if (words.size() == 2) return "click X Y is missing its Y coordinate";
  if (words.size() > 3) return "click expects X Y, not more";
  if (!ParseFloat(words[2], xy[1])) return "\"" + words[2] + "\" is not a number";
  cmd.verb = ScriptVerb::ClickPoint;
  cmd.from = {xy[0], xy[1]};
  return OutsideCanvas(xy, 1);
}

}  // namespace

ScriptParseResult ParseScript(const std::string& source) {
  ScriptParseResult result;
  std::istringstream in(source);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    ++lineNumber;
    std::string line = Trim(raw);
    if (line.empty() || line[0] == '#') continue;
    const auto words = Words(line);
    if (words.empty()) continue;
    const std::string& verb = words[0];
    ScriptCommand cmd;
    cmd.line = lineNumber;
    std::string error;
    float v[5] = {};
    auto expect = [&](std::size_t n, const char* shape) {
      if (words.size() != n + 1) {
        error = verb + " expects " + shape;
        return false;
      }
      return true;
    };

    if (verb == "wait") {
      if (expect(1, "SECONDS") && Numbers(words, 1, 1, v, error)) {
        if (v[0] < 0) error = "wait needs 0 or more seconds";
        cmd.verb = ScriptVerb::Wait;
        cmd.seconds = v[0];
      }
    } else if (verb == "click") {
      error = ParseClick(words, line, cmd);
    } else if (verb == "press" || verb == "move" || verb == "release") {
      if (expect(2, "X Y") && Numbers(words, 1, 2, v, error)) {
        cmd.verb = verb == "press" ? ScriptVerb::Press : verb == "move" ? ScriptVerb::Move : ScriptVerb::Release;
        cmd.from = {v[0], v[1]};
        error = OutsideCanvas(v, 1);
      }
    } else if (verb == "drag") {
      if (expect(5, "X1 Y1 X2 Y2 SECONDS") && Numbers(words, 1, 5, v, error)) {
        error = OutsideCanvas(v, 2);
        if (v[4] < 0) error = "drag needs 0 or more seconds";
        cmd.verb = ScriptVerb::Drag;
        cmd.from = {v[0], v[1]};
        cmd.to = {v[2], v[3]};
        cmd.seconds = v[4];
      }
    } else if (verb == "key") {
      if (words.size() == 2 && words[1] == "back") {
        cmd.verb = ScriptVerb::KeyBack;
      } else if (words.size() == 2 && words[1].size() == 1 && std::isalpha(static_cast<unsigned char>(words[1][0]))) {
        cmd.verb = ScriptVerb::KeyLetter;
        cmd.text = words[1];
      } else {
        error = "key expects \"back\" or a letter";
      }
    } else if (verb == "type") {
      // Everything after the verb and its one blank, so a text may hold
      // blanks and start with one (the line's own end is trimmed).
      cmd.verb = ScriptVerb::Type;
      cmd.text = words.size() >= 2 ? line.substr(5) : "";
      if (cmd.text.empty()) error = "type expects the TEXT to type";
    } else if (verb == "screenshot") {
      if (words.size() >= 2) {
        cmd.verb = ScriptVerb::Screenshot;
        cmd.text = Trim(line.substr(10));
        if (cmd.text.size() < 5 || cmd.text.substr(cmd.text.size() - 4) != ".png")
          error = "screenshot expects a FILE ending in .png";
      } else {
        error = "screenshot expects a FILE.png";
      }
    } else if (verb == "expect") {
      error = ParseExpect(words, line, cmd);
    } else {
      error = "unknown command \"" + verb + "\"";
    }

    if (!error.empty()) {
      result.error = "line " + std::to_string(lineNumber) + ": " + error;
      result.commands.clear();
      return result;
    }
    result.commands.push_back(cmd);
  }
  return result;
}

}  // namespace engine
