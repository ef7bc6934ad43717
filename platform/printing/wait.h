// One wait for a printer or the spooler: a deadline on the steady clock and the program's
// quit request, so that a device that stops taking data or a spooler that stops answering
// cannot hold the program.
#pragma once

#include <chrono>
#include <functional>

namespace platform {

class PrinterWait {
 public:
  PrinterWait(int timeLimitMs, std::function<void()> checkQuit);

  int limitMs() const { return limitMs_; }
  bool expired() const;
  // Throws (QuitRequested) when the program is to quit.
  void checkQuit() const;

  // Waits until fd is ready for `events` (poll's bits): true when it is, false when the
  // time is up. Throws QuitRequested as soon as a quit is asked for.
  bool forFd(int fd, short events) const;
  // Sleeps for `ms` or until the time is up, whichever comes first; a quit ends it too.
  void pause(int ms) const;

 private:
  int sliceMs() const;

  int limitMs_;
  std::chrono::steady_clock::time_point deadline_;
  std::function<void()> checkQuit_;
};

}  // namespace platform
