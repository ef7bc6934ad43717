/*
 * Plays back one queue of keys and clock advances, and keeps a wall clock and a monotonic counter.
 * The scripting calls append to the queue and return the object, so they chain in playing order. A
 * reached advance or a sleep moves both clocks together; setting the time moves the wall clock
 * alone.
 */
#include "platform/headless_console.h"

#include <chrono>

namespace platform {

namespace {

// The given weekday is ignored, since now() derives it from the date.
std::int64_t ToWallMs(const ClockReading& t) {
  using namespace std::chrono;
  auto days =
      sys_days(year_month_day(year(t.year), month(static_cast<unsigned>(t.month)), day(static_cast<unsigned>(t.day))));
  return days.time_since_epoch().count() * 86'400'000LL + ((t.hour * 60LL + t.minute) * 60 + t.second) * 1000 +
         t.hundredths * 10;
}

}  // namespace

HeadlessConsole::HeadlessConsole() { setTime(ClockReading{1995, 6, 5, 1, 9, 5, 7, 0}); }

HeadlessConsole& HeadlessConsole::keys(std::initializer_list<int> ks) {
  for (int k : ks) script_.push_back({false, k});
  return *this;
}

HeadlessConsole& HeadlessConsole::type(std::string_view text) {
  // Through unsigned char, so a byte above 127 cannot turn negative and pass for an extended key.
  for (char c : text) script_.push_back({false, static_cast<unsigned char>(c)});
  return *this;
}

HeadlessConsole& HeadlessConsole::line(std::string_view text) {
  type(text);
  script_.push_back({false, 13});
  return *this;
}

HeadlessConsole& HeadlessConsole::advance(int ms) {
  script_.push_back({true, ms});
  return *this;
}

void HeadlessConsole::setTime(const ClockReading& t) { wallMs_ = ToWallMs(t); }

void HeadlessConsole::advanceClock(int ms) {
  monoMs_ += ms;
  wallMs_ += ms;
}

ClockReading HeadlessConsole::now() const {
  using namespace std::chrono;
  // Rounds down before 1970 too: -1 ms is day -1 at 86,399,999 ms, not day 0 at a negative time.
  std::int64_t dayNumber = wallMs_ >= 0 ? wallMs_ / 86'400'000 : (wallMs_ - 86'399'999) / 86'400'000;
  std::int64_t msOfDay = wallMs_ - dayNumber * 86'400'000;
  sys_days d{days(dayNumber)};
  year_month_day ymd(d);
  ClockReading t;
  t.year = static_cast<int>(ymd.year());
  t.month = static_cast<int>(static_cast<unsigned>(ymd.month()));
  t.day = static_cast<int>(static_cast<unsigned>(ymd.day()));
  t.weekday = static_cast<int>(weekday(d).c_encoding());
  t.hour = static_cast<int>(msOfDay / 3'600'000);
  t.minute = static_cast<int>(msOfDay / 60'000 % 60);
  t.second = static_cast<int>(msOfDay / 1000 % 60);
  t.hundredths = static_cast<int>(msOfDay / 10 % 100);
  return t;
}

std::optional<int> HeadlessConsole::readKey(int timeoutMs) {
  if (script_.empty()) {
    // A poll may find no key, but a wait could never end.
    if (timeoutMs == 0) return std::nullopt;
    throw ScriptExhausted();
  }
  Event e = script_.front();
  if (e.isAdvance) {
    // An advance uses up this call, which returns no key even if one is next in the script.
    script_.pop_front();
    advanceClock(e.value);
    return std::nullopt;
  }
  script_.pop_front();
  return e.value;
}

}  // namespace platform
