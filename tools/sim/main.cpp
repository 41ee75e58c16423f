// carrom-sim: the table and its rules without a screen, for tests,
// balancing and benchmarks. One command per run; its result is one JSON
// object on standard output. A malformed argument gets one line on
// standard error and exit status 2.

#include <iostream>
#include <string>
#include <vector>

#include "ShotCommand.h"
#include "SimArgs.h"

namespace {

constexpr const char* kUsage =
    "usage: carrom-sim shot --mode carrom|freestyle|discpool [--layout TEXT | --six] --striker-x X --dir DX,DY "
    "--power P [--side player|ai] [--striker-force F] [--seed S]";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (args.empty() || args[0] == "--help" || args[0] == "-h") {
    std::cerr << kUsage << '\n';
    return args.empty() ? 2 : 0;
  }
  const std::string command = args[0];
  args.erase(args.begin());
  try {
    if (command == "shot") {
      RunShot(args, std::cout);
      return 0;
    }
    throw UsageError("unknown command '" + command + "' (known: shot)");
  } catch (const UsageError& error) {
    std::cerr << "carrom-sim " << command << ": " << error.what() << '\n';
    return 2;
  }
}
