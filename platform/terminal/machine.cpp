/*
 * Asks Linux and the C library afresh on each call and keeps no state in between.
 */
#include "platform/terminal/machine.h"

#include <linux/kd.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <chrono>
#include <ctime>

namespace platform {

void KeyLocksOff() {
  char flags = 0;
  if (ioctl(STDIN_FILENO, KDGKBLED, &flags) != 0) return;
  const unsigned long current = static_cast<unsigned char>(flags);
  // The call sets the whole flag value, so the flags just read go back with only the three lock
  // bits cleared.
  ioctl(STDIN_FILENO, KDSKBLED, current & ~static_cast<unsigned long>(LED_SCR | LED_NUM | LED_CAP));
}

ClockReading WallClockNow() {
  timespec ts = {};
  clock_gettime(CLOCK_REALTIME, &ts);
  std::tm local = {};
  localtime_r(&ts.tv_sec, &local);
  ClockReading t;
  t.year = local.tm_year + 1900;
  t.month = local.tm_mon + 1;
  t.day = local.tm_mday;
  t.weekday = local.tm_wday;
  t.hour = local.tm_hour;
  t.minute = local.tm_min;
  t.second = local.tm_sec;
  // Cut, not rounded: 999,999,999 ns gives 99, so the value stays within 0 to 99.
  t.hundredths = static_cast<int>(ts.tv_nsec / 10'000'000);
  return t;
}

std::int64_t SteadyClockMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace platform
