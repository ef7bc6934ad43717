#include "platform/text/locale_text.h"

#include <langinfo.h>

#include <string_view>

#include "platform/text/cp437.h"
#include "platform/terminal/locale.h"

namespace platform {

namespace {

// The C locale's plain ASCII: the front end would have taken C.UTF-8 in its place.
bool LocaleIsAscii() { return std::string_view(nl_langinfo(CODESET)) == "ANSI_X3.4-1968"; }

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

}  // namespace platform
