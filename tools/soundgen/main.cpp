// carrom-soundgen FOLDER: synthesises every sound of the game into FOLDER
// as <name>.wav. carrom-soundgen --list prints the names, one a line.

#include <exception>
#include <iostream>
#include <string>

#include "Catalogue.h"
#include "Generate.h"

int main(int argc, char** argv) {
  const std::string usage = "usage: carrom-soundgen FOLDER | --list";
  if (argc != 2 || std::string(argv[1]).empty()) {
    std::cerr << usage << '\n';
    return 2;
  }
  const std::string argument = argv[1];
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
