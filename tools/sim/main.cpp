// carrom-sim: the table and its rules without a screen, for tests,
// balancing and benchmarks. One command per run; its result is one JSON
// object on standard output. A malformed argument gets one line on
// standard error and exit status 2.

#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "DuelCommand.h"
#include "PlanCommand.h"
#include "PotCommand.h"
#include "ShotCommand.h"
#include "SimArgs.h"
#include "SoloCommand.h"
#include "engine/base/Log.h"

namespace {

constexpr const char* kUsage =
    "usage: carrom-sim shot --mode carrom|freestyle|discpool [--layout TEXT] [--six] [--state TEXT] --striker-x X "
    "--dir DX,DY --power P [--side player|ai] [--striker-force F] [--seed S]\n"
    "                       [--repeat N]\n"
    "       carrom-sim duel --mode M --levels A,B --matches N --seed S [--six]\n"
    "                       [--planner-a opponent|coach] [--planner-b opponent|coach] [--coach-budget MS]\n"
    "       carrom-sim solo --level L --games N --seed S [--planner opponent|coach] [--coach-budget MS]\n"
    "       carrom-sim plan --mode M --layout TEXT --level L [--seed S]\n"
    "       carrom-sim pot --level L --tries N [--seed S] [--shot planner|direct]";

}  // namespace

int main(int argc, char** argv) {
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "--help" || args[0] == "-h")) {
    std::cout << kUsage << '\n';
    return 0;
  }
  if (args.empty()) {
    std::cerr << "carrom-sim: no command given (shot, duel, solo, plan or pot; --help shows how to call each)\n";
    return 2;
  }
  // The opponent narrates every choice; thousands of strikes would drown
  // the one line of JSON, so only warnings and errors reach standard error.
  engine::SetLogSink([](engine::LogLevel level, const std::string& message) {
    if (level != engine::LogLevel::Info) std::cerr << message << '\n';
  });
  const std::string command = args[0];
  args.erase(args.begin());
  try {
    if (command == "shot") {
      RunShot(args, std::cout);
      return 0;
    }
    if (command == "duel") {
      RunDuel(args, std::cout);
      return 0;
    }
    if (command == "solo") {
      RunSolo(args, std::cout);
      return 0;
    }
    if (command == "plan") {
      RunPlan(args, std::cout);
      return 0;
    }
    if (command == "pot") {
      RunPot(args, std::cout);
      return 0;
    }
    throw UsageError("unknown command '" + command + "' (known: shot, duel, solo, plan, pot)");
  } catch (const UsageError& error) {
    std::cerr << "carrom-sim " << command << ": " << error.what() << '\n';
    return 2;
  } catch (const std::exception& error) {
    std::cerr << "carrom-sim " << command << ": " << error.what() << '\n';
    return 1;
  }
}
