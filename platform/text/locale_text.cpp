#include "platform/text/locale_text.h"

#include <langinfo.h>

#include <climits>
#include <cwchar>
#include <string_view>

#include "platform/terminal/glyphs.h"
#include "platform/terminal/locale.h"
#include "platform/text/cp437.h"

namespace platform {

namespace {

// The C locale's plain ASCII: the front end would have taken C.UTF-8 in its place.
bool LocaleIsAscii() { return std::string_view(nl_langinfo(CODESET)) == "ANSI_X3.4-1968"; }

// Text without control characters in a character set other than UTF-8.
std::string Cp437ToLocaleCharset(std::string_view cp437) {
  std::string out;
  for (const char c : cp437) {
    const char32_t glyph = ShownGlyphOf(static_cast<std::uint8_t>(c), LocaleShows);
    char bytes[MB_LEN_MAX];
    std::mbstate_t state = {};
    const std::size_t n = std::wcrtomb(bytes, static_cast<wchar_t>(glyph), &state);
    if (n != static_cast<std::size_t>(-1)) out.append(bytes, n);
  }
  return out;
}

}  // namespace

std::string LocaleTextToCp437(std::string_view text) {
  if (LocaleIsUtf8() || LocaleIsAscii()) return Utf8ToCp437(text);
  // Read as typed keys are: one byte a character.
  const TypedCharset charset = LocaleTypedCharset();
  std::string out;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte < 0x80)
      out += Utf8ToCp437(std::string_view(&c, 1));
    else if (const char32_t cp = charset.high[byte - 0x80u]; cp != 0)
      out += Cp437TextOf(cp);
  }
  return out;
}

std::string Cp437ToLocaleText(std::string_view cp437) {
  const bool utf8 = LocaleIsUtf8() || LocaleIsAscii();
  std::string out;
  for (std::size_t start = 0;;) {
    const std::size_t control = cp437.find_first_of("\r\n\f", start);
    const std::string_view text = cp437.substr(start, control - start);
    out += utf8 ? Cp437ToUtf8(text) : Cp437ToLocaleCharset(text);
    if (control == std::string_view::npos) return out;
    out += cp437[control];
    start = control + 1;
  }
}

}  // namespace platform
