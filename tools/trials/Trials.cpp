/*
 * Stress-tests how preferences are saved, using forked child processes that write prefs.json while
 * the parent judges the file. One trial kills a writer at random moments, one starts two copies on
 * the same folder, and one lets several writers replace the file at once without claiming the
 * folder. Children report through pipes or exit statuses and leave by _exit or a kill, so they
 * never return into the parent's code. Each trial prints a summary and returns its count of
 * faults, 0 meaning that its rules held.
 */
#include "Trials.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <random>
#include <vector>

#include "engine/base/Log.h"
#include "engine/prefs/AtomicFile.h"
#include "engine/prefs/DataFolderLock.h"
#include "engine/prefs/FileSystem.h"
#include "engine/prefs/Preferences.h"
#include "engine/prefs/PrefsFormat.h"

namespace trials {
namespace {

// Large enough that a save takes a while, so kills land inside saves too.
constexpr std::size_t kPadding = 64 * 1024;
// Must stay below 256, because a copy hands back its number of good saves as its exit status.
constexpr int kCopiesSaves = 20;
constexpr int kRacingWriters = 3;

std::string PrefsPath(const Options& options) { return options.folder + "/prefs.json"; }

std::string Padding() { return std::string(kPadding, 'p'); }

void QuietLogs() {
  engine::SetLogSink([](engine::LogLevel, const std::string&) {});
}

// The file as a reader finds it: whole (it parses and its padding is all
// there), or not. `counter` gets the named count when whole (0 before the
// first count was saved).
bool ReadWhole(const std::string& path, const char* counterKey, int& counter) {
  std::string text;
  std::string error;
  if (engine::RealFileSystem().Read(path, text, error) != engine::ReadStatus::Ok) return false;
  const engine::ParsedPrefs parsed = engine::ParsePrefs(text);
  if (!parsed.ok) return false;
  const auto pad = parsed.entries.find("pad");
  const auto count = parsed.entries.find(counterKey);
  // Valid JSON is not enough: the padding must have its full 65536 characters.
  if (pad == parsed.entries.end() || !pad->is_string() || pad->get<std::string>().size() != kPadding) return false;
  // The first save holds only the padding: no count yet.
  if (count == parsed.entries.end()) {
    counter = 0;
    return true;
  }
  if (!count->is_number_integer()) return false;
  counter = count->get<int>();
  return true;
}

// The error_code overloads keep a failing folder walk from throwing; it ends with the count
// reached so far.
int Temporaries(const Options& options) {
  int count = 0;
  std::error_code error;
  for (std::filesystem::directory_iterator entry(options.folder, error), end; !error && entry != end;
       entry.increment(error))
    if (engine::IsAtomicWriteTemporary(entry->path().filename().string())) ++count;
  return count;
}

// For child processes only, since a short or failed write ends the process. The messages are a few
// bytes, which a pipe takes in one piece, so two children's reports cannot mix.
void WriteAllTo(int fd, const void* data, std::size_t size) {
  if (::write(fd, data, size) != static_cast<ssize_t>(size)) _exit(100);
}

// Reads ints until the writer's end of the pipe is closed; returns the last.
int LastConfirmed(int fd, int none) {
  // Stays at `none` if nothing was confirmed. Numbers already in the pipe outlive a killed writer,
  // but the parent must close its own write end first or the loop never ends.
  int last = none;
  int value = 0;
  while (::read(fd, &value, sizeof value) == static_cast<ssize_t>(sizeof value)) last = value;
  return last;
}

[[noreturn]] void SaveUntilKilled(const Options& options, int confirmFd) {
  QuietLogs();
  const engine::DataFolderLock lock = engine::ClaimDataFolder(options.folder);
  engine::Preferences prefs(PrefsPath(options));
  if (!prefs.HasKey("pad")) prefs.SetString("pad", Padding());
  // Counting resumes from the file, so 40 on disk makes 41 the next save. A number goes into the
  // pipe only after SetInt reports success, so a confirmed number is a promise that it is on disk.
  for (int n = prefs.GetInt("n", 0) + 1;; ++n)
    if (prefs.SetInt("n", n)) WriteAllTo(confirmFd, &n, sizeof n);
}

}  // namespace

// Each round forks a writer, kills it after 0 to 60 ms and compares the file with the last
// confirmed number. The file carries over between rounds.
int KillDuringSaves(const Options& options) {
  std::mt19937_64 random(options.seed);
  std::uniform_int_distribution<int> delayMicroseconds(0, 60000);
  int torn = 0, lost = 0, leftBehind = 0, notCleared = 0;
  long confirmedSaves = 0;
  int previous = 0;
  const std::string path = PrefsPath(options);

  for (int round = 0; round < options.rounds; ++round) {
    int confirm[2];
    if (::pipe(confirm) != 0) return 1;
    const pid_t writer = ::fork();
    if (writer < 0) return 1;
    if (writer == 0) {
      ::close(confirm[0]);
      SaveUntilKilled(options, confirm[1]);
    }
    ::close(confirm[1]);
    ::usleep(static_cast<useconds_t>(delayMicroseconds(random)));
    ::kill(writer, SIGKILL);
    ::waitpid(writer, nullptr, 0);
    // With no confirmation this round, the count found on disk last round must still be there.
    const int confirmed = LastConfirmed(confirm[0], previous);
    ::close(confirm[0]);
    confirmedSaves += confirmed - previous;

    int onDisk = 0;
    if (!engine::RealFileSystem().Exists(path) && confirmed == 0) continue;  // killed before its first save
    // A file that is missing after a confirmed save also fails here and counts as torn.
    if (!ReadWhole(path, "n", onDisk)) {
      ++torn;
      std::fprintf(stderr, "kill: round %d left %s torn\n", round, path.c_str());
      break;
    }
    // Only a lower number is a loss. With 47 confirmed, 48 on disk is fine, as the kill fell
    // between the save and its confirmation; 46 means a lost save.
    if (onDisk < confirmed) {
      ++lost;
      std::fprintf(stderr, "kill: round %d: saved %d was confirmed, the file holds %d\n", round, confirmed, onDisk);
    }
    previous = onDisk;

    // A kill may leave a temporary, so this count is printed but is not a fault. The claim below
    // has to clear it, and its scope ends before the next writer is forked.
    if (Temporaries(options) > 0) ++leftBehind;
    { const engine::DataFolderLock restart = engine::ClaimDataFolder(options.folder); }
    if (Temporaries(options) > 0) ++notCleared;
  }
  std::printf("kill: %d rounds, %ld saves confirmed, %d kills left a temporary, %d not cleared at the next start, "
              "%d torn files, %d lost saves\n",
              options.rounds, confirmedSaves, leftBehind, notCleared, torn, lost);
  return torn + lost + notCleared;
}

// Two children claim one folder at the same time; exactly one may hold it and save, and the file
// must end up as that one's.
int TwoCopies(const Options& options) {
  int faults = 0;
  int bothWrote = 0, noneWrote = 0, readOnlyWrote = 0, wrongFile = 0, left = 0;
  const std::string path = PrefsPath(options);
  for (int round = 0; round < options.rounds; ++round) {
    int states[2], go[2];
    if (::pipe(states) != 0 || ::pipe(go) != 0) return 1;
    pid_t copies[2];
    for (int id = 0; id < 2; ++id) {
      copies[id] = ::fork();
      if (copies[id] < 0) return 1;
      if (copies[id] != 0) continue;
      ::close(states[0]);
      ::close(go[1]);
      QuietLogs();
      const engine::DataFolderLock lock = engine::ClaimDataFolder(options.folder);
      const char report[2] = {static_cast<char>(id), static_cast<char>(lock.GetState())};
      WriteAllTo(states[1], report, sizeof report);
      char ignored;
      // Nothing is ever written to this pipe: read returns 0 once the parent closes its end, after
      // collecting both reports. Neither copy can finish before the other has made its claim.
      while (::read(go[0], &ignored, 1) > 0) {
      }  // both copies run at once until the go
      engine::Preferences prefs(path);
      if (!prefs.HasKey("pad")) prefs.SetString("pad", Padding());
      int saved = 0;
      for (int k = 0; k < kCopiesSaves; ++k)
        if (prefs.SetInt("writer", id) && prefs.SetInt("n", round * kCopiesSaves + k)) ++saved;
      _exit(saved);
    }
    ::close(states[1]);
    ::close(go[0]);
    engine::DataFolderLock::State state[2] = {engine::DataFolderLock::State::Unavailable,
                                             engine::DataFolderLock::State::Unavailable};
    char report[2];
    for (int i = 0; i < 2; ++i)
      if (::read(states[0], report, sizeof report) == 2)
        state[static_cast<int>(report[0])] = static_cast<engine::DataFolderLock::State>(report[1]);
    ::close(states[0]);
    ::close(go[1]);
    // -1 marks a copy that did not exit normally, which fails the checks below in either role.
    int saved[2] = {-1, -1};
    for (int id = 0; id < 2; ++id) {
      int status = 0;
      ::waitpid(copies[id], &status, 0);
      if (WIFEXITED(status)) saved[id] = WEXITSTATUS(status);
    }

    const int held = (state[0] == engine::DataFolderLock::State::Held) + (state[1] == engine::DataFolderLock::State::Held);
    // Two holders count as bothWrote and none as noneWrote; without a single writer the file
    // checks have no meaning.
    if (held != 1) {
      held == 0 ? ++noneWrote : ++bothWrote;
      continue;
    }
    const int writerId = state[0] == engine::DataFolderLock::State::Held ? 0 : 1;
    if (saved[1 - writerId] != 0) ++readOnlyWrote;
    int writerOnDisk = -1;
    // The holder must have made all 20 saves, and the file must be whole and carry its id.
    if (saved[writerId] != kCopiesSaves || !ReadWhole(path, "writer", writerOnDisk) || writerOnDisk != writerId)
      ++wrongFile;
    if (Temporaries(options) > 0) ++left;
  }
  faults = bothWrote + noneWrote + readOnlyWrote + wrongFile + left;
  std::printf("copies: %d rounds, %d with both copies writing, %d with neither, %d read-only copies that saved, "
              "%d files not the writer's, %d temporaries left\n",
              options.rounds, bothWrote, noneWrote, readOnlyWrote, wrongFile, left);
  return faults;
}

// The parent reads the file over and over while the writers replace it, so a read that catches a
// half-written file counts as torn.
int RacingWriters(const Options& options) {
  const std::string path = PrefsPath(options);
  pid_t writers[kRacingWriters];
  for (int id = 0; id < kRacingWriters; ++id) {
    writers[id] = ::fork();
    if (writers[id] < 0) return 1;
    if (writers[id] != 0) continue;
    QuietLogs();
    nlohmann::json entries = {{"pad", Padding()}, {"writer", id}};
    int failed = 0;
    for (int k = 1; k <= options.rounds; ++k) {
      entries["k"] = k;
      std::string error;
      if (!engine::WriteFileAtomically(engine::RealFileSystem(), path, engine::SerializePrefs(entries), error))
        ++failed;
    }
    // An exit status keeps only 8 bits, so 256 failures would otherwise read as 0.
    _exit(failed > 255 ? 255 : failed);
  }

  long reads = 0;
  int torn = 0, failedSaves = 0, running = kRacingWriters;
  while (running > 0) {
    int ignored = 0;
    // Until the first save lands there is no file, which is not a torn read.
    if (engine::RealFileSystem().Exists(path)) {
      ++reads;
      if (!ReadWhole(path, "k", ignored)) ++torn;
    }
    for (auto& writer : writers) {
      int status = 0;
      // A reaped writer's slot becomes 0 and is skipped, because waitpid takes 0 to mean any child
      // in the process group.
      if (writer > 0 && ::waitpid(writer, &status, WNOHANG) == writer) {
        writer = 0;
        --running;
        // A writer that died from a signal counts as one failed save.
        failedSaves += WIFEXITED(status) ? WEXITSTATUS(status) : 1;
      }
    }
  }
  const int left = Temporaries(options);
  std::printf("race: %d writers x %d saves, %d failed saves, %ld reads, %d torn reads, %d temporaries left\n",
              kRacingWriters, options.rounds, failedSaves, reads, torn, left);
  return failedSaves + torn + left;
}

}  // namespace trials
