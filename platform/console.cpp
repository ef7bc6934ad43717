#include "platform/console.h"

#include <algorithm>

namespace platform {

void Console::installTick(std::function<void()> handler) {
  tick_ = std::move(handler);
  tickEnabled_ = false;
  ClockReading t = now();
  tickDueMs_ = monotonicMs() + (1000 - t.hundredths * 10);
}

void Console::enableTick() { tickEnabled_ = static_cast<bool>(tick_); }

void Console::stopTick() { tickEnabled_ = false; }

void Console::runDueTick() {
  if (!tickEnabled_) return;
  std::int64_t nowMs = monotonicMs();
  if (nowMs < tickDueMs_) return;
  // One tick however long it was held; the next falls on the following second change.
  ClockReading t = now();
  tickDueMs_ = nowMs + (1000 - t.hundredths * 10);
  tick_();
}

int Console::msUntilTick() const {
  if (!tickEnabled_) return -1;
  return static_cast<int>(std::max<std::int64_t>(0, tickDueMs_ - monotonicMs()));
}

int Console::waitKey() {
  for (;;) {
    runDueTick();
    present();
    if (auto k = takeTypedAhead()) return *k;
    if (auto k = readKey(msUntilTick())) return *k;
  }
}

void Console::checkQuit() {
  // The front end's key reading throws on a quit; every other key is put aside.
  while (auto k = readKey(0)) typedAhead_.push_back(*k);
}

std::optional<int> Console::takeTypedAhead() {
  if (typedAhead_.empty()) return std::nullopt;
  int k = typedAhead_.front();
  typedAhead_.pop_front();
  return k;
}

}  // namespace platform
