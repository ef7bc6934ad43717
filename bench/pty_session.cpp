/*
 * Starts a program on the far side of a pseudo-terminal and feeds what it writes to an emulated
 * screen. All reading goes through readSome, which times each chunk, adds it to the caller's burst
 * and updates screen_; the public waits differ in when they stop calling it. child_ holds the
 * program's id until it is reaped and -1 afterwards, so that the destructor does not signal an id
 * that is no longer its own.
 */
#include "pty_session.h"

#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <stdexcept>

namespace bench {

namespace {

// Never negative, since poll would take a negative limit as a wait without end.
int MsUntil(Clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count();
  return left > 0 ? static_cast<int>(left) : 0;
}

[[noreturn]] void ExecChild(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                            const std::string& folder) {
  if (chdir(folder.c_str()) != 0) _exit(126);
  // putenv keeps the pointer itself; the strings stay in this child's memory until execvp replaces
  // it.
  for (const std::string& entry : environment) putenv(const_cast<char*>(entry.c_str()));
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  execvp(args[0], args.data());
  _exit(127);
}

}  // namespace

PtySession::PtySession(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
                       const std::string& folder, int rows, int cols)
    : screen_(rows, cols) {
  winsize size = {};
  size.ws_row = static_cast<unsigned short>(rows);
  size.ws_col = static_cast<unsigned short>(cols);
  // Taken before the fork, so the time of a start includes the creation of the process.
  started_ = Clock::now();
  child_ = forkpty(&master_, nullptr, nullptr, &size);
  if (child_ < 0) throw std::runtime_error("forkpty failed");
  if (child_ == 0) ExecChild(argv, environment, folder);
}

PtySession::~PtySession() {
  if (child_ > 0) {
    kill(child_, SIGKILL);
    waitpid(child_, nullptr, 0);
  }
  if (master_ >= 0) close(master_);
}

void PtySession::signal(int number) {
  if (child_ > 0) kill(child_, number);
}

void PtySession::send(const std::string& bytes) {
  if (write(master_, bytes.data(), bytes.size()) != static_cast<ssize_t>(bytes.size())) {
    throw std::runtime_error("writing to the pseudo-terminal failed");
  }
}

bool PtySession::readSome(int timeoutMs, Burst& burst) {
  pollfd fd = {master_, POLLIN, 0};
  if (poll(&fd, 1, timeoutMs) <= 0) return false;
  char buffer[4096];
  const ssize_t n = read(master_, buffer, sizeof buffer);
  // False also stands for a program that has closed the terminal, so readUntil then ends before
  // its limit.
  if (n <= 0) return false;
  const auto now = Clock::now();
  if (burst.bytes.empty()) burst.first = now;
  burst.last = now;
  burst.bytes.append(buffer, static_cast<std::size_t>(n));
  screen_.feed(std::string_view(buffer, static_cast<std::size_t>(n)));
  return true;
}

bool PtySession::readUntil(const std::function<bool(const VtScreen&)>& done, int limitMs, Burst& burst) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
  while (!done(screen_)) {
    if (Clock::now() >= deadline || !readSome(MsUntil(deadline), burst)) return false;
  }
  return true;
}

// There is no overall limit: quietMs must be shorter than the gaps between the program's own
// updates, as 300 ms is against a clock tick each second.
void PtySession::settle(int quietMs, Burst& burst) {
  while (readSome(quietMs, burst)) {
  }
}

bool PtySession::nextBurst(int quietMs, int limitMs, Burst& burst) {
  burst = Burst{};
  if (!readSome(limitMs, burst)) return false;
  while (readSome(quietMs, burst)) {
  }
  return true;
}

bool PtySession::waitForExit(int limitMs) {
  const auto deadline = Clock::now() + std::chrono::milliseconds(limitMs);
  Burst rest;
  while (Clock::now() < deadline) {
    readSome(5, rest);  // the program may block on a full pty until its output is read
    if (waitpid(child_, nullptr, WNOHANG) == child_) {
      child_ = -1;
      return true;
    }
  }
  kill(child_, SIGKILL);
  waitpid(child_, nullptr, 0);
  child_ = -1;
  return false;
}

}  // namespace bench
