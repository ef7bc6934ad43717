// Text that comes from outside the program as bytes (a setting, a name on the command
// line, the account's name) is in the character set of the locale's character type.
#pragma once

#include <string>
#include <string_view>

namespace platform {

// Such text as CP437, read in the character set LC_CTYPE now names (the terminal front end
// sets it from the user's locale) as typed keys are read. A locale of plain ASCII, as a
// bare environment has, reads it as UTF-8, as the front end does. Bytes that are no
// character there are dropped; characters go as Utf8ToCp437 takes them.
std::string LocaleTextToCp437(std::string_view text);

}  // namespace platform
