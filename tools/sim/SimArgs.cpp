/*
 * Sorts the arguments into a map from name to text once, in the constructor, and converts that
 * text anew at each typed read. Unknown, repeated or valueless options therefore fail at
 * construction, but a malformed number fails only when its getter is called. The required getters
 * go through String, which throws for a missing option; those with a fallback ask Has first.
 */
#include "SimArgs.h"

#include <algorithm>
#include <cmath>

#include "engine/base/ParseNumber.h"

SimArgs::SimArgs(const std::vector<std::string>& args, const std::vector<std::string>& valued,
                 const std::vector<std::string>& flags) {
  const auto known = [](const std::vector<std::string>& list, const std::string& name) {
    return std::find(list.begin(), list.end(), name) != list.end();
  };
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg.rfind("--", 0) != 0) throw UsageError("unexpected argument '" + arg + "'");
    const std::string name = arg.substr(2);
    if (values_.contains(name)) throw UsageError(arg + " is given twice");
    if (known(flags, name)) {
      // The empty text only marks the flag as present, for Has and for the check against repeats.
      values_[name] = "";
    } else if (known(valued, name)) {
      if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
      // Takes the next argument whatever it looks like, so negative numbers work: "--striker-x
      // -0.5" stores "-0.5". It also means that "--mode --six" stores "--six" as the mode.
      values_[name] = args[++i];
    } else {
      throw UsageError("unknown option " + arg);
    }
  }
}

bool SimArgs::Has(const std::string& name) const { return values_.contains(name); }

std::string SimArgs::String(const std::string& name) const {
  auto it = values_.find(name);
  if (it == values_.end()) throw UsageError("--" + name + " is required");
  return it->second;
}

float SimArgs::Float(const std::string& name) const {
  const std::string text = String(name);
  float value = 0.0f;
  if (!engine::ParseFloat(text, value)) throw UsageError("--" + name + ": '" + text + "' is no number");
  return value;
}

// The fallback covers a missing option only; one that is present but malformed still throws.
float SimArgs::Float(const std::string& name, float fallback) const { return Has(name) ? Float(name) : fallback; }

long long SimArgs::Int(const std::string& name, long long fallback) const {
  if (!Has(name)) return fallback;
  const std::string text = String(name);
  long long value = 0;
  if (!engine::ParseInt(text, value)) throw UsageError("--" + name + ": '" + text + "' is no whole number");
  return value;
}

Mode SimArgs::GetMode() const {
  const std::string text = String("mode");
  if (text == "carrom") return Mode::Carrom;
  if (text == "freestyle") return Mode::Freestyle;
  if (text == "discpool") return Mode::DiscPool;
  throw UsageError("--mode: '" + text + "' is none of carrom, freestyle, discpool");
}

engine::Vector2 SimArgs::Pair(const std::string& name) const {
  const std::string text = String(name);
  const std::size_t comma = text.find(',');
  engine::Vector2 v;
  // The test for the comma comes first, so neither substr runs on a text without one.
  if (comma == std::string::npos || !engine::ParseFloat(text.substr(0, comma), v.x) ||
      !engine::ParseFloat(text.substr(comma + 1), v.y))
    throw UsageError("--" + name + ": '" + text + "' is not two numbers X,Y");
  return v;
}

std::uint64_t SimArgs::Seed(std::optional<std::uint64_t> fallback) const {
  if (!Has("seed")) {
    if (!fallback) throw UsageError("--seed is required");
    return *fallback;
  }
  // The option is known to be present here, so the 0 is never used as a seed by default.
  const long long seed = Int("seed", 0);
  if (seed < 0) throw UsageError("--seed: '" + String("seed") + "' is negative; a seed is a whole number of 0 or more");
  return static_cast<std::uint64_t>(seed);
}

engine::Vector2 SimArgs::Direction(const std::string& name) const {
  const engine::Vector2 v = Pair(name);
  const float length = v.Magnitude();
  // Each number may be finite while the length overflows, and the direction
  // would silently come out as no shot at all.
  if (!std::isfinite(length))
    throw UsageError("--" + name + ": '" + String(name) + "' is too long to take a direction from; give one like 0.5,0.87");
  // Keeps the division below away from zero and from lengths too tiny to trust. For "3,4" the
  // length is 5 and the result is 0.6, 0.8.
  if (length < 1e-5f) throw UsageError("--" + name + ": '" + String(name) + "' has no length to take a direction from");
  return {v.x / length, v.y / length};
}
