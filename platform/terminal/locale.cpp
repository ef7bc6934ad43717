#include "platform/terminal/locale.h"

#include <langinfo.h>

#include <climits>
#include <clocale>
#include <cstddef>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <string_view>

namespace platform {

// Only the character type follows the user's locale (numbers are read and written the
// same everywhere). A bare environment (the C locale of a CI shell or a service) takes
// C.UTF-8, which every glibc system has, so the box characters show; any other character
// set is the terminal's and is used as it is.
void UseLocaleCharacterType() {
  std::setlocale(LC_CTYPE, "");
  if (std::string_view(nl_langinfo(CODESET)) == "ANSI_X3.4-1968") std::setlocale(LC_CTYPE, "C.UTF-8");
}

bool LocaleIsUtf8() { return std::string_view(nl_langinfo(CODESET)) == "UTF-8"; }

bool LocaleShows(char32_t cp) {
  if (cp == U' ') return true;
  char bytes[MB_LEN_MAX];
  std::mbstate_t state = {};
  return std::iswprint(static_cast<wint_t>(cp)) &&
         std::wcrtomb(bytes, static_cast<wchar_t>(cp), &state) != static_cast<std::size_t>(-1);
}

// One byte a character; a character set of several bytes other than UTF-8 is read as
// ASCII only.
TypedCharset LocaleTypedCharset() {
  TypedCharset charset;
  charset.utf8 = LocaleIsUtf8();
  if (charset.utf8 || MB_CUR_MAX != 1) return charset;
  for (std::size_t i = 0; i < charset.high.size(); ++i) {
    const char byte = static_cast<char>(0x80 + i);
    wchar_t wc = 0;
    std::mbstate_t state = {};
    if (std::mbrtowc(&wc, &byte, 1, &state) == 1) charset.high[i] = static_cast<char32_t>(wc);
  }
  return charset;
}

}  // namespace platform
