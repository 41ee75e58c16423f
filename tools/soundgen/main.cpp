// carrom-soundgen FOLDER: synthesises every sound of the game into FOLDER
// as <name>.wav. carrom-soundgen --list prints the names, one a line.
// carrom-soundgen --levels FILE [--s16] measures a raw recording of the
// game's output (stereo, 44.1 kHz; float samples unless --s16).

#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "Catalogue.h"
#include "Generate.h"
#include "Levels.h"

namespace {

int MeasureLevels(const std::vector<std::string>& args) {
  if (args.empty() || args.size() > 2 || (args.size() == 2 && args[1] != "--s16")) {
    std::cerr << "usage: carrom-soundgen --levels FILE [--s16]\n";
    return 2;
  }
  const auto format = args.size() == 2 ? soundgen::RawFormat::Signed16 : soundgen::RawFormat::Float32;
  const auto samples = soundgen::ReadRawRecording(args[0], format);
  std::cout << soundgen::Describe(soundgen::MeasureRecording(samples, 2, 44100)) << '\n';
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string usage = "usage: carrom-soundgen FOLDER | --list | --levels FILE [--s16]";
  const std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && args[0] == "--levels") {
    try {
      return MeasureLevels({args.begin() + 1, args.end()});
    } catch (const std::exception& e) {
      std::cerr << "carrom-soundgen: " << e.what() << '\n';
      return 1;
    }
  }
  if (args.size() != 1 || args[0].empty()) {
    std::cerr << usage << '\n';
    return 2;
  }
  const std::string& argument = args[0];
  if (argument == "--list") {
    for (const auto& recipe : soundgen::Catalogue()) std::cout << recipe.name << '\n';
    return 0;
  }
  if (argument.starts_with("-")) {
    std::cerr << "unknown option " << argument << "; " << usage << '\n';
    return 2;
  }
  try {
    soundgen::WriteAll(argument);
  } catch (const std::exception& e) {
    std::cerr << "carrom-soundgen: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
