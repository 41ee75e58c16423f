/*
 * Turns the argument list into a CommandLine, stopping at the first error. A flag sets its field
 * directly; an option with a value is looked up in a table of setters, which check the argument
 * after it and store it. The setters write straight into the result, so after a failure the
 * options read before the bad one are still filled in, and Ok() has to be looked at first.
 */
#include "engine/app/CommandLine.h"

#include <functional>
#include <map>
#include <set>

#include "engine/base/ParseNumber.h"

namespace engine {
namespace {

// Writes w and h only once both halves have passed, so a refused size leaves the caller's values
// as they were. "540x960" splits at the x into 540 and 960; "63x960" is refused by the lower limit
// of 64.
bool ParseSize(const std::string& text, int& w, int& h) {
  auto x = text.find('x');
  if (x == std::string::npos) return false;
  long long a = 0, b = 0;
  if (!ParseInt(text.substr(0, x), a) || !ParseInt(text.substr(x + 1), b)) return false;
  if (a < 64 || b < 64 || a > 8192 || b > 8192) return false;
  w = static_cast<int>(a);
  h = static_cast<int>(b);
  return true;
}

}  // namespace

std::string CommandLineUsage() {
  return "usage: carrom [--data-dir DIR] [--scene NAME] [--mode carrom|freestyle|discpool] [--level N]\n"
         "              [--seed N] [--now YYYY-MM-DDTHH:MM:SS] [--headless] [--script FILE] [--speed X]\n"
         "              [--window WxH] [--test-mode] [--realtime] [--ads on|none]\n";
}

CommandLineResult ParseCommandLine(const std::vector<std::string>& args) {
  CommandLineResult result;
  CommandLine& o = result.options;
  using Setter = std::function<std::string(const std::string&)>;  // returns an error or ""
  // The setters reach the local result through o, so this table must not outlive the call. They
  // return std::string() rather than "" because all the returns of a lambda must deduce to one
  // type.
  const std::map<std::string, Setter> valued = {
      {"--data-dir", [&](const std::string& v) { o.dataDir = v; return std::string(); }},
      {"--scene", [&](const std::string& v) { o.scene = v; return std::string(); }},
      {"--mode",
       [&](const std::string& v) {
         if (v != "carrom" && v != "freestyle" && v != "discpool")
           return "--mode must be carrom, freestyle or discpool, not \"" + v + "\"";
         o.mode = v;
         return std::string();
       }},
      {"--level",
       [&](const std::string& v) {
         long long n = 0;
         if (!ParseInt(v, n) || n < 1 || n > 99) return "--level must be a whole number from 1 to 99, not \"" + v + "\"";
         o.level = static_cast<int>(n);
         return std::string();
       }},
      {"--seed",
       [&](const std::string& v) {
         long long n = 0;
         if (!ParseInt(v, n) || n < 0) return "--seed must be a whole number of 0 or more, not \"" + v + "\"";
         // The value was read as signed so that a negative one can be refused; a seed therefore
         // cannot exceed the largest long long.
         o.seed = static_cast<std::uint64_t>(n);
         return std::string();
       }},
      {"--now",
       [&](const std::string& v) {
         DateTime t;
         if (!DateTime::ParseIso(v, t)) return "--now must be a date and time like 2026-12-23T08:30:00, not \"" + v + "\"";
         o.now = t;
         return std::string();
       }},
      {"--script", [&](const std::string& v) { o.script = v; return std::string(); }},
      {"--speed",
       [&](const std::string& v) {
         float s = 0;
         if (!ParseFloat(v, s) || s <= 0.0f || s > 100.0f)
           return "--speed must be a number above 0 and at most 100, not \"" + v + "\"";
         o.speed = s;
         return std::string();
       }},
      {"--ads",
       [&](const std::string& v) {
         if (v != "on" && v != "none") return "--ads must be on or none, not \"" + v + "\"";
         o.adsNone = v == "none";
         return std::string();
       }},
      {"--window",
       [&](const std::string& v) {
         if (!ParseSize(v, o.windowWidth, o.windowHeight))
           return "--window must be WIDTHxHEIGHT (64 to 8192 each), not \"" + v + "\"";
         return std::string();
       }},
  };

  // Option names met so far. Values do not enter it, and neither does -h, which may be repeated.
  std::set<std::string> seen;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // A second value would silently win over the first: say so instead.
    if (arg.rfind("--", 0) == 0 && !seen.insert(arg).second) {
      result.error = arg + " is given twice";
      return result;
    }
    if (arg == "--headless") {
      o.headless = true;
      continue;
    }
    if (arg == "--realtime") {
      o.realtime = true;
      continue;
    }
    if (arg == "--test-mode") {
      o.testMode = true;
      continue;
    }
    if (arg == "--help" || arg == "-h") {
      // Parsing goes on after a request for help, so a bad argument later in the list still yields
      // an error.
      o.help = true;
      continue;
    }
    auto it = valued.find(arg);
    if (it == valued.end()) {
      result.error = "unknown argument \"" + arg + "\"";
      return result;
    }
    if (i + 1 >= args.size()) {
      result.error = arg + " needs a value";
      return result;
    }
    // Stepping i here keeps the loop from reading the value as an option of its own. An empty
    // string from the setter means success.
    result.error = it->second(args[++i]);
    if (!result.error.empty()) return result;
  }
  return result;
}

}  // namespace engine
