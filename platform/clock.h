// A reading of the wall clock and calendar, as the program shows it.
#pragma once

namespace platform {

struct ClockReading {
  int year = 1995;
  int month = 1;    // 1-12
  int day = 1;      // 1-31
  int weekday = 0;  // 0 Sunday .. 6 Saturday
  int hour = 0;     // 0-23
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

}  // namespace platform
