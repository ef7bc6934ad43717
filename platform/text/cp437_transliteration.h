// The nearest code-page-437 form of characters code page 437 lacks: letters without the
// mark CP437 has no room for (Ł to L, ő to ö), the punctuation of typeset text (curly
// quotes to straight ones, dashes to -, … to ...), € to E, ligatures spelt out, Cyrillic
// in Latin letters. Never a control byte.
#pragma once

#include <string_view>

namespace platform {

// The CP437 bytes standing for `cp`, empty when it has no close form.
std::string_view Cp437TransliterationOf(char32_t cp);

}  // namespace platform
