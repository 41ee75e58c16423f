/*
 * Forks and executes a program with its standard error tied to a pipe, then collects that text and
 * the exit status in Wait. The constructor starts the child, Signal can reach it while it runs,
 * and Wait or else the destructor reaps it. Once done_ is set the pid is no longer signalled,
 * because the system may give it to another process.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <sstream>

// A final newline adds no empty line, and a last line without one still counts.
std::vector<std::string> ChildResult::ErrLines() const {
  std::vector<std::string> lines;
  std::istringstream in(err);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args) {
  int fds[2];
  // If the pipe or the fork fails, pid_ stays at -1 and Wait returns a default result with status
  // -1.
  if (pipe(fds) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    const int devNull = open("/dev/null", O_RDWR);
    dup2(devNull, STDIN_FILENO);
    dup2(devNull, STDOUT_FILENO);
    dup2(fds[1], STDERR_FILENO);
    close(fds[0]);
    close(fds[1]);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    execv(program.c_str(), argv.data());
    // Reached only when execv fails; 127 is the shell's status for a command not found. _exit
    // skips the exit handlers and stream buffers copied from the parent.
    _exit(127);
  }
  // The parent must drop its write end, or the pipe would never report end of file.
  close(fds[1]);
  errFd_ = fds[0];
  // Lets the read loops in Wait stop when the pipe is empty instead of blocking.
  fcntl(errFd_, F_SETFL, O_NONBLOCK);
}

ChildProcess::~ChildProcess() {
  // Covers a test that leaves early without Wait: no running child or zombie stays behind.
  if (pid_ > 0 && !done_) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (errFd_ >= 0) close(errFd_);
}

void ChildProcess::Signal(int signal) {
  if (pid_ > 0 && !done_) kill(pid_, signal);
}

ChildResult ChildProcess::Wait(double seconds, bool* timedOut) {
  ChildResult result;
  if (timedOut) *timedOut = false;
  if (pid_ <= 0) return result;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
  int status = 0;
  for (;;) {
    // Drain standard error as it comes, so a chatty child never blocks on a full pipe.
    pollfd fd{errFd_, POLLIN, 0};
    // The 20 ms limit also paces the loop, so a silent child is still checked for exit and
    // deadline.
    if (poll(&fd, 1, 20) > 0) {
      char buffer[4096];
      for (ssize_t n; (n = read(errFd_, buffer, sizeof buffer)) > 0;) result.err.append(buffer, static_cast<std::size_t>(n));
    }
    if (waitpid(pid_, &status, WNOHANG) == pid_) break;
    if (std::chrono::steady_clock::now() > deadline) {
      if (timedOut) *timedOut = true;
      kill(pid_, SIGKILL);
      waitpid(pid_, &status, 0);
      break;
    }
  }
  done_ = true;
  char buffer[4096];
  // Picks up what the child wrote between the last read and its end.
  for (ssize_t n; (n = read(errFd_, buffer, sizeof buffer)) > 0;) result.err.append(buffer, static_cast<std::size_t>(n));
  result.signaled = WIFSIGNALED(status);
  // A child killed by SIGKILL (9) gives 137.
  result.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return result;
}

ChildResult RunChild(const std::string& program, const std::vector<std::string>& args) {
  ChildProcess child(program, args);
  return child.Wait(60.0);
}
