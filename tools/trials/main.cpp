// carrom-trials COMMAND [--rounds N] [--seed N] [--dir DIR]
//   kill    writers killed mid-save
//   copies  two copies of the game on one folder
//   race    writers without the lock on one file
//   stake   the game (beside this tool) killed in a loop of staked matches
// Exit 0 when no fault was seen, 1 otherwise, 2 for a bad command line.

#include <cstdio>
#include <cstdlib>
#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "Trials.h"
#include "engine/base/Log.h"

namespace {

constexpr int kBadUsage = 2;

int Usage(const std::string& problem) {
  std::fprintf(stderr, "carrom-trials: %s (usage: carrom-trials kill|copies|race|stake [--rounds N] [--seed N] [--dir DIR])\n",
               problem.c_str());
  return kBadUsage;
}

bool ParseWhole(const std::string& text, long long low, long long high, long long& out) {
  if (text.empty()) return false;
  char* end = nullptr;
  const long long value = std::strtoll(text.c_str(), &end, 10);
  if (*end != '\0' || value < low || value > high) return false;
  out = value;
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty()) return Usage("no command");
  const std::string command = args[0];
  if (command != "kill" && command != "copies" && command != "race" && command != "stake")
    return Usage("unknown command \"" + command + "\"");

  trials::Options options;
  std::string folder;
  std::vector<std::string> seen;
  for (std::size_t i = 1; i < args.size(); i += 2) {
    const std::string& name = args[i];
    if (i + 1 >= args.size()) return Usage(name + " needs a value");
    for (const auto& earlier : seen)
      if (earlier == name) return Usage(name + " is given twice");
    seen.push_back(name);
    const std::string& value = args[i + 1];
    long long number = 0;
    if (name == "--rounds") {
      if (!ParseWhole(value, 1, 1000000, number)) return Usage("--rounds must be a whole number from 1 to 1000000");
      options.rounds = static_cast<int>(number);
    } else if (name == "--seed") {
      if (!ParseWhole(value, 0, 9007199254740991LL, number)) return Usage("--seed must be a whole number from 0");
      options.seed = static_cast<std::uint64_t>(number);
    } else if (name == "--dir") {
      folder = value;
    } else {
      return Usage("unknown option " + name);
    }
  }

  // Without --dir the trial runs in a folder of its own, removed after.
  const bool ownFolder = folder.empty();
  std::error_code error;
  if (ownFolder) {
    std::string pattern = (std::filesystem::temp_directory_path(error) / "carrom-trials-XXXXXX").string();
    if (error || ::mkdtemp(pattern.data()) == nullptr) {
      std::fprintf(stderr, "carrom-trials: cannot make a folder for the trial\n");
      return 1;
    }
    folder = pattern;
  } else if (!std::filesystem::is_directory(folder, error) || !std::filesystem::is_empty(folder, error)) {
    return Usage("--dir must name an existing, empty folder");
  }
  options.folder = folder;
  options.game = (std::filesystem::read_symlink("/proc/self/exe", error).parent_path() / "carrom").string();
  if (command == "stake" && (error || ::access(options.game.c_str(), X_OK) != 0)) {
    std::fprintf(stderr, "carrom-trials: the game is not beside this tool (%s)\n", options.game.c_str());
    if (ownFolder) std::filesystem::remove_all(folder, error);
    return 1;
  }
  // The figures are the output; the folder's own notices would drown them.
  engine::SetLogSink([](engine::LogLevel, const std::string&) {});

  const int faults = command == "kill"     ? trials::KillDuringSaves(options)
                     : command == "copies" ? trials::TwoCopies(options)
                     : command == "race"   ? trials::RacingWriters(options)
                                           : trials::StakedMatches(options);
  if (ownFolder) std::filesystem::remove_all(folder, error);
  return faults == 0 ? 0 : 1;
}
