/*
 * Decodes UTF-8 one code point at a time and uses the result to sort a line into Latin and
 * Devanagari runs.
 */
#include "engine/assets/Utf8.h"

#include "engine/node/Utf8.h"

namespace engine {
namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Letters decide a run's script; everything else takes the script around it.
bool IsNeutral(char32_t c) {
  if (c < 0x80) {
    bool letter = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
    return !letter;
  }
  return (c >= 0x2000 && c <= 0x206F) || c == 0x00A0;
}

}  // namespace

// Needs pos below text.size(), as the lead byte is read unchecked.
char32_t NextCodePoint(std::string_view text, std::size_t& pos) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  unsigned char lead = byte(pos);
  // The lead byte's top bits give the sequence length; 0 marks a byte that cannot start one.
  int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
  if (length == 0 || pos + length > text.size()) {
    ++pos;
    return kReplacement;
  }
  // The mask strips the length bits. For E0 A4 95 the lead leaves 0, then 0x24 and 0x15 are
  // shifted in, giving U+0915.
  char32_t c = length == 1 ? lead : lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    unsigned char next = byte(pos + i);
    if ((next & 0xC0) != 0x80) {
      ++pos;
      return kReplacement;
    }
    c = (c << 6) | (next & 0x3F);
  }
  pos += length;
  return c;
}

bool IsDevanagari(char32_t c) {
  return (c >= 0x0900 && c <= 0x097F) || (c >= 0xA8E0 && c <= 0xA8FF) || (c >= 0x1CD0 && c <= 0x1CFF);
}

bool ContainsDevanagari(std::string_view text) {
  for (std::size_t pos = 0; pos < text.size();) {
    if (IsDevanagari(NextCodePoint(text, pos))) return true;
  }
  return false;
}

bool ContinuesCluster(std::string_view text, std::size_t pos) { return utf8::ContinuesCluster(text, pos); }

// The runs are views into text, so text must outlive them. Together they cover the line without
// gaps, in order.
std::vector<ScriptRun> SplitScriptRuns(std::string_view text) {
  std::vector<ScriptRun> runs;
  std::size_t runStart = 0;
  bool haveScript = false;
  Script current = Script::Latin;
  for (std::size_t pos = 0; pos < text.size();) {
    std::size_t at = pos;
    char32_t c = NextCodePoint(text, pos);
    // Neutral characters never move runStart, so leading ones join the first letter's run and
    // later ones stay with the run before them: "Hi, क 5" splits into "Hi, " and "क 5".
    if (IsNeutral(c) || (utf8::IsDevanagariMark(c) && haveScript)) continue;
    Script script = IsDevanagari(c) ? Script::Devanagari : Script::Latin;
    if (!haveScript) {
      current = script;
      haveScript = true;
    } else if (script != current) {
      runs.push_back({text.substr(runStart, at - runStart), current});
      runStart = at;
      current = script;
    }
  }
  // A line with no letters comes out as one Latin run; an empty line gives no runs.
  if (runStart < text.size()) runs.push_back({text.substr(runStart), current});
  return runs;
}

}  // namespace engine
