#include "platform/printing/wait.h"

#include <poll.h>

#include <algorithm>
#include <cerrno>

namespace platform {

namespace {

// The longest single sleep: a quit signal interrupts poll, but one that lands just before
// it is seen after at most this long.
constexpr int kQuitCheckMs = 100;

}  // namespace

PrinterWait::PrinterWait(int timeLimitMs, std::function<void()> checkQuit)
    : limitMs_(timeLimitMs),
      deadline_(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeLimitMs)),
      checkQuit_(std::move(checkQuit)) {}

bool PrinterWait::expired() const { return std::chrono::steady_clock::now() >= deadline_; }

void PrinterWait::checkQuit() const {
  if (checkQuit_) checkQuit_();
}

int PrinterWait::sliceMs() const {
  auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline_ - std::chrono::steady_clock::now());
  return static_cast<int>(std::clamp<std::int64_t>(left.count() + 1, 0, kQuitCheckMs));
}

bool PrinterWait::forFd(int fd, short events) const {
  for (;;) {
    checkQuit();
    if (expired()) return false;
    pollfd p = {fd, events, 0};
    int n = ::poll(&p, 1, sliceMs());
    if (n > 0) return true;  // ready, or an error the next read or write will name
    if (n < 0 && errno != EINTR) return true;
  }
}

void PrinterWait::pause(int ms) const {
  auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
  while (std::chrono::steady_clock::now() < until) {
    checkQuit();
    if (expired()) return;
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - std::chrono::steady_clock::now());
    ::poll(nullptr, 0, std::min(sliceMs(), static_cast<int>(left.count()) + 1));
  }
  checkQuit();
}

}  // namespace platform
