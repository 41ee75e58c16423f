// The memory each screen takes at 1080 × 1920 through SDL's software
// renderer: the peak resident size of a process that starts the game, goes
// to the screen the way a player does and draws it for two seconds (every
// frame drawn whole, so each cache holds what the screen needs). Each screen
// runs in a fresh process of its own, so no screen inherits another's
// caches; the goal is at most 200 MB for every screen.
//
//   memory_bench            every screen, one line each
//   memory_bench NAME...    only those screens (Home, ChestOpenRest, ...)
//
// A line reads: the screen, its peak resident MB, the MB still resident
// when it was measured, and of those what the renderer's textures hold.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "BenchScreens.h"

extern char** environ;

namespace {

using namespace bench_screens;

struct Named {
  const char* name;
  const Screen* screen;
};

const Named kScreens[] = {
    {"Home", &kHome},
    {"Store", &kStore},
    {"StoreOffer", &kStoreOffer},
    {"FreeCoin", &kFreeCoin},
    {"CoinShortage", &kCoinShortage},
    {"Equip", &kEquip},
    {"EquipDetails", &kEquipDetails},
    {"GameResult", &kGameResult},
    {"ChestPopup", &kChestPopup},
    {"ChestOpenFirstCard", &kChestOpenFirstCard},
    {"ChestOpenRest", &kChestOpenRest},
    {"ChestSummary", &kChestSummary},
    {"PracticeSettings", &kPracticeSettings},
};

constexpr int kMeasuredFrames = 120;

// A field of /proc/self/status in MB ("VmHWM", "VmRSS"); -1 when absent.
double StatusMegabytes(const char* field) {
  std::ifstream status("/proc/self/status");
  std::string line;
  const std::string prefix = std::string(field) + ":";
  while (std::getline(status, line)) {
    if (line.rfind(prefix, 0) == 0) return std::stod(line.substr(prefix.size())) / 1024.0;  // kB
  }
  return -1.0;
}

// Runs one screen in this process and prints its line; 1 when it could not
// be reached.
int MeasureHere(const Named& named) {
  bench_screen::ErrorsOnly quiet;
  ScreenRun run(*named.screen);
  if (!run.note.empty()) {
    std::printf("%-20s skipped: %s\n", named.name, run.note.c_str());
    return 1;
  }
  for (int i = 0; i < kMeasuredFrames; ++i) {
    run.Renderer().Invalidate();
    run.App().Frame(bench_screen::kFrame);
  }
  constexpr double kMegabyte = 1024.0 * 1024.0;
  engine::SdlRenderer& renderer = run.Renderer();
  std::printf("%-20s peak %6.1f MB   resident %6.1f MB   (picture textures %5.1f MB, text textures %4.1f MB)\n",
              named.name, StatusMegabytes("VmHWM"), StatusMegabytes("VmRSS"),
              static_cast<double>(renderer.CachedPictureBytes()) / kMegabyte,
              static_cast<double>(renderer.CachedTextBytes()) / kMegabyte);
  std::fflush(stdout);
  return 0;
}

const Named* Find(const char* name) {
  for (const Named& named : kScreens)
    if (std::strcmp(named.name, name) == 0) return &named;
  return nullptr;
}

// Runs this program again on one screen and waits for it.
int MeasureInChild(const char* self, const Named& named) {
  std::vector<char*> argv{const_cast<char*>(self), const_cast<char*>("--one"), const_cast<char*>(named.name),
                          nullptr};
  pid_t child = 0;
  if (posix_spawn(&child, self, nullptr, nullptr, argv.data(), environ) != 0) {
    std::fprintf(stderr, "memory_bench: cannot start %s: %s\n", self, std::strerror(errno));
    return 1;
  }
  int status = 0;
  if (waitpid(child, &status, 0) < 0) return 1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : 1;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--one") == 0) {
    const Named* named = Find(argv[2]);
    return named != nullptr ? MeasureHere(*named) : 2;
  }
  std::vector<const Named*> chosen;
  for (int i = 1; i < argc; ++i) {
    const Named* named = Find(argv[i]);
    if (named == nullptr) {
      std::fprintf(stderr, "memory_bench: no screen \"%s\"; the screens:", argv[i]);
      for (const Named& known : kScreens) std::fprintf(stderr, " %s", known.name);
      std::fprintf(stderr, "\n");
      return 2;
    }
    chosen.push_back(named);
  }
  if (chosen.empty())
    for (const Named& named : kScreens) chosen.push_back(&named);
  std::string self = "/proc/self/exe";
  char path[4096];
  const ssize_t length = readlink("/proc/self/exe", path, sizeof(path) - 1);
  if (length > 0) self.assign(path, static_cast<std::size_t>(length));
  int failures = 0;
  for (const Named* named : chosen) failures += MeasureInChild(self.c_str(), *named) != 0 ? 1 : 0;
  return failures == 0 ? 0 : 1;
}
