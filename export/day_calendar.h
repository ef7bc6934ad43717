// The calendar date of a day number (rules::DayNumber's inverse), for the report's months
// and the labels of its time axes.
#pragma once

#include <cstdint>
#include <string>

#include "rules/game_date.h"

namespace exporting {

rules::CalendarDate DateOfDay(std::int32_t day);
// "YYYY-MM-DD" of a day number.
std::string IsoDay(std::int32_t day);

}  // namespace exporting
