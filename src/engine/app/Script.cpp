#include "engine/app/Script.h"

#include "engine/base/ParseNumber.h"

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
      if (words.size() == 3 && ParseFloat(words[1], v[0]) && ParseFloat(words[2], v[1])) {
        cmd.verb = ScriptVerb::ClickPoint;
        cmd.from = {v[0], v[1]};
      } else if (words.size() >= 2) {
        // A node path may contain spaces ("Canvas/Play Button").
        cmd.verb = ScriptVerb::ClickPath;
        cmd.text = Trim(line.substr(5));
      } else {
        error = "click expects a node PATH or X Y";
      }
    } else if (verb == "press" || verb == "move" || verb == "release") {
      if (expect(2, "X Y") && Numbers(words, 1, 2, v, error)) {
        cmd.verb = verb == "press" ? ScriptVerb::Press : verb == "move" ? ScriptVerb::Move : ScriptVerb::Release;
        cmd.from = {v[0], v[1]};
      }
    } else if (verb == "drag") {
      if (expect(5, "X1 Y1 X2 Y2 SECONDS") && Numbers(words, 1, 5, v, error)) {
        if (v[4] < 0) error = "drag needs 0 or more seconds";
        cmd.verb = ScriptVerb::Drag;
        cmd.from = {v[0], v[1]};
        cmd.to = {v[2], v[3]};
        cmd.seconds = v[4];
      }
    } else if (verb == "key") {
      if (words.size() == 2 && words[1] == "back") {
        cmd.verb = ScriptVerb::KeyBack;
      } else {
        error = "key expects \"back\"";
      }
    } else if (verb == "screenshot") {
      if (words.size() >= 2) {
        cmd.verb = ScriptVerb::Screenshot;
        cmd.text = Trim(line.substr(10));
        if (cmd.text.size() < 5 || cmd.text.substr(cmd.text.size() - 4) != ".png")
          error = "screenshot expects a FILE ending in .png";
      } else {
        error = "screenshot expects a FILE.png";
      }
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
