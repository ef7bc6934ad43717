/*
 * Waits on standard input and the signal descriptor together and feeds the bytes to the key
 * decoder, with waitMs limiting the wait to the decoder's next due time.
 */
#include "platform/terminal/input.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>

#include "platform/console.h"
#include "platform/terminal/machine.h"
#include "platform/terminal/signals.h"

namespace platform {

void TerminalKeyboard::read(int waitMs) {
  pollfd fds[2] = {{STDIN_FILENO, POLLIN, 0}, {SignalWakeDescriptor(), POLLIN, 0}};
  const int ready = poll(fds, 2, waitMs);
  if (ready > 0 && (fds[1].revents & POLLIN) != 0) DrainSignalWakes();
  if (ready > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR | POLLNVAL)) != 0) {
    unsigned char buffer[256];
    const ssize_t n = ::read(STDIN_FILENO, buffer, sizeof buffer);
    // The input side is gone (hang-up, closed terminal): no key will ever come.
    if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN)) throw QuitRequested(SIGHUP);
    // One time for the whole batch, so no escape delay can run out between its bytes.
    const std::int64_t now = SteadyClockMs();
    for (ssize_t i = 0; i < n; ++i) decoder_.feed(buffer[i], now);
  }
  // Runs after a time-out too, which is how a lone Esc gets out.
  decoder_.settle(SteadyClockMs());
}

int TerminalKeyboard::waitMs(std::int64_t deadlineMs, std::int64_t nowMs) const {
  std::int64_t until = deadlineMs;
  if (const auto due = decoder_.settleDueMs(); due && (until < 0 || *due < until)) until = *due;
  // A time already past gives 0, as a negative wait would make poll block without limit.
  return until < 0 ? -1 : static_cast<int>(std::max<std::int64_t>(0, until - nowMs));
}

}  // namespace platform
