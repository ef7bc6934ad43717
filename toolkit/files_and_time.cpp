/*
 * Thin helpers over the console's clocks: Pause measures on the monotonic one, while the texts for
 * time, date and weekday each take their own reading of now().
 */
#include <cstdio>
#include <string>

#include "toolkit/toolkit.h"

namespace toolkit {

void KeyLocksOff(Console& con) { con.keyLocksOff(); }

// Sleeps in 10 ms steps until more than the wanted time has passed, so it can overrun by about a
// step. A negative time returns at once.
void Pause(Console& con, float seconds) {
  std::int64_t start = con.monotonicMs();
  double wanted = static_cast<double>(seconds) * 1000.0;
  while (static_cast<double>(con.monotonicMs() - start) <= wanted) con.sleepMs(10);
}

std::string ClockText(Console& con) {
  platform::ClockReading t = con.now();
  int h = t.hour;
  // Midnight to one o'clock is "am" (12:00:00am), noon to one is "pm".
  const char* suffix = h < 12 ? "am" : "pm";
  // Hour 0 shows as 12, 12 stays 12 and 13 becomes 1.
  int shown = h > 12 ? h - 12 : (h == 0 ? 12 : h);
  char buf[48];
  std::snprintf(buf, sizeof buf, "%d:%02d:%02d%s", shown, t.minute, t.second, suffix);
  return buf;
}

std::string LongDate(Console& con) {
  static constexpr const char* kMonths[] = {"January ",   "February ", "March ",    "April ",
                                            "May ",       "June ",     "July ",     "August ",
                                            "September ", "October ",  "November ", "December "};
  platform::ClockReading t = con.now();
  // Months count from 1 and the table from 0, so December, 12, takes index 11.
  return std::string(kMonths[(t.month - 1) % 12]) + std::to_string(t.day) + ", " + std::to_string(t.year);
}

std::string DayName(Console& con) {
  static constexpr const char* kDays[] = {"Sunday, ",   "Monday, ", "Tuesday, ", "Wednesday, ",
                                          "Thursday, ", "Friday, ", "Saturday, "};
  return kDays[con.now().weekday % 7];
}

}  // namespace toolkit
