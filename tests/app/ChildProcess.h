#pragma once
// Runs one of the built programs as a child process, as a shell would:
// arguments in, standard error and the exit status out. The child can be
// signalled while it runs.

#include <string>
#include <vector>

struct ChildResult {
  int status = -1;      // exit status, or 128 + the signal that killed it
  bool signaled = false;  // killed by a signal rather than exiting
  std::string err;      // what it wrote on standard error
  std::vector<std::string> ErrLines() const;
};

class ChildProcess {
 public:
  // Starts `program` with `args`, standard input from /dev/null, standard
  // output discarded, standard error captured.
  ChildProcess(const std::string& program, const std::vector<std::string>& args);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  void Signal(int signal);
  // Waits at most `seconds` for the child to end; on a timeout it is killed
  // and `timedOut` is set. Reads standard error to the end.
  ChildResult Wait(double seconds, bool* timedOut = nullptr);

 private:
  int pid_ = -1;
  int errFd_ = -1;
  bool done_ = false;
};

// Runs to the end (at most a minute) and returns what it said.
ChildResult RunChild(const std::string& program, const std::vector<std::string>& args);
