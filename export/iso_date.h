// The stored game date (free text, typed at a "MM/DD/YY" prompt) read as a calendar date.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace exporting {

// "YYYY-MM-DD" when the text is month, day and year joined by "/", "-" or "."; the year
// has two digits (69-99 are 1969-1999, 00-68 are 2000-2068) or four. Anything else, and a
// day the month does not have, is nullopt.
std::optional<std::string> IsoDate(std::string_view stored);

}  // namespace exporting
