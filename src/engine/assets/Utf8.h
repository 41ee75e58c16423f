#pragma once
// The little UTF-8 and script knowledge text drawing needs: which parts of
// a line are Devanagari (they need the Devanagari face and its shaper) and
// where a line may break without tearing a syllable apart.

#include <cstddef>
#include <string_view>
#include <vector>

namespace engine {

// Decodes the code point at `pos` and moves past it; a malformed byte gives
// U+FFFD and moves one byte, so decoding always makes progress.
char32_t NextCodePoint(std::string_view text, std::size_t& pos);

bool IsDevanagari(char32_t c);
bool ContainsDevanagari(std::string_view text);

// True when a break before the code point at `pos` would split a cluster
// (a vowel sign or nasal mark after its consonant, a conjunct after a virama).
bool ContinuesCluster(std::string_view text, std::size_t pos);

enum class Script { Latin, Devanagari };

struct ScriptRun {
  std::string_view text;
  Script script = Script::Latin;
};

// Splits a line into runs of one script. Spaces, digits and punctuation
// belong to no script and stay in the run around them, so a run breaks only
// where the letters change script.
std::vector<ScriptRun> SplitScriptRuns(std::string_view text);

}  // namespace engine
