// The locale's character type, the one part of the user's locale the terminal follows:
// which character set the terminal shows and types, so the box characters and typed
// accents come out right.
#pragma once

#include <string_view>

#include "platform/terminal/keys.h"

namespace platform {

// Takes the character type from the environment; a bare environment (the C locale) takes
// C.UTF-8. Numbers stay the same in every locale.
void UseLocaleCharacterType();
bool LocaleIsUtf8();
// Whether a locale's name ("de_DE.utf8", "C.UTF-8@euro") gives UTF-8 as its character set.
bool LocaleNameSaysUtf8(std::string_view name);
// A character the locale's character set has and can print.
bool LocaleShows(char32_t cp);
// How typed bytes from 0x80 up read in the locale's character set.
TypedCharset LocaleTypedCharset();

}  // namespace platform
