#include "platform/terminal/locale.h"

#include <langinfo.h>

#include <climits>
#include <clocale>
#include <cstddef>
#include <cstdlib>
#include <cwchar>
#include <cwctype>
#include <string>
#include <string_view>

namespace platform {

namespace {

bool gUtf8ByName = false;

// The locale the character type is taken from, as the C library picks it.
std::string_view CharacterTypeLocaleName() {
  for (const char* setting : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(setting);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

}  // namespace

bool LocaleNameSaysUtf8(std::string_view name) {
  // language[_territory][.codeset][@modifier]: a dot after the @ is the modifier's.
  const std::size_t dot = name.find('.'), at = name.find('@');
  if (dot == std::string_view::npos || at < dot) return false;
  const std::string_view codeset = name.substr(dot + 1, at == std::string_view::npos ? at : at - dot - 1);
  // As the C library compares character set names: letters in any case, digits, nothing else.
  std::string normalised;
  for (const char c : codeset) {
    if (c >= 'A' && c <= 'Z') normalised += static_cast<char>(c - 'A' + 'a');
    if ((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) normalised += c;
  }
  return normalised == "utf8";
}

// Only the character type follows the user's locale (numbers are read and written the
// same everywhere). A bare environment (the C locale of a CI shell or a service) takes
// C.UTF-8, which every glibc system has, so the box characters show; any other character
// set is the terminal's and is used as it is. A locale named as UTF-8 is UTF-8 whether or
// not the system has it (one it lacks leaves the C locale, which takes C.UTF-8), and the
// program reads and writes UTF-8 itself: the locale's files need not be loaded then.
void UseLocaleCharacterType() {
  if (LocaleNameSaysUtf8(CharacterTypeLocaleName())) {
    gUtf8ByName = true;
    return;
  }
  std::setlocale(LC_CTYPE, "");
  if (std::string_view(nl_langinfo(CODESET)) == "ANSI_X3.4-1968") std::setlocale(LC_CTYPE, "C.UTF-8");
}

bool LocaleIsUtf8() { return gUtf8ByName || std::string_view(nl_langinfo(CODESET)) == "UTF-8"; }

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
