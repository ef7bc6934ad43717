/*
 * Converts a day number to a Gregorian year, month and day with integer arithmetic alone, and
 * IsoDay formats that result.
 */
#include "export/day_calendar.h"

namespace exporting {

// Days counted from 0000-03-01 in eras of 400 years, so that the leap day ends a year.
rules::CalendarDate DateOfDay(std::int32_t day) {
  const std::int64_t z = static_cast<std::int64_t>(day) + 719468;
  // Division truncates toward zero, so a negative z is shifted first to round down, which keeps
  // dayOfEra within 0 to 146096.
  const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const std::int64_t dayOfEra = z - era * 146097;
  const std::int64_t yearOfEra = (dayOfEra - dayOfEra / 1460 + dayOfEra / 36524 - dayOfEra / 146096) / 365;
  const std::int64_t dayOfYear = dayOfEra - (365 * yearOfEra + yearOfEra / 4 - yearOfEra / 100);
  const std::int64_t shiftedMonth = (5 * dayOfYear + 2) / 153;
  const int dayOfMonth = static_cast<int>(dayOfYear - (153 * shiftedMonth + 2) / 5 + 1);
  const int month = static_cast<int>(shiftedMonth < 10 ? shiftedMonth + 3 : shiftedMonth - 9);
  // January and February close the March-based year: day 0 gives yearOfEra 369, era 4 and month 1,
  // hence 1970.
  const int year = static_cast<int>(yearOfEra + era * 400 + (month <= 2 ? 1 : 0));
  return {year, month, dayOfMonth};
}

std::string IsoDay(std::int32_t day) { return rules::IsoText(DateOfDay(day)); }

}  // namespace exporting
