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

// CP437 text as a reader outside the program takes it (a page printed to a file), in the
// character set LC_CTYPE names: UTF-8 in a UTF-8 or plain ASCII locale; elsewhere each
// character the set has, the rest as an ASCII look-alike (╔ as +). Carriage return, line
// feed and form feed stay control characters rather than the glyphs CP437 shows for them.
std::string Cp437ToLocaleText(std::string_view cp437);

}  // namespace platform
