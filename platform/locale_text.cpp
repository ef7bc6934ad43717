#include "platform/locale_text.h"

#include <langinfo.h>

#include <cwchar>

#include "platform/cp437.h"

namespace platform {

namespace {

bool ReadAsUtf8() {
  const std::string_view codeset = nl_langinfo(CODESET);
  return codeset == "UTF-8" || codeset == "ANSI_X3.4-1968";
}

}  // namespace

std::string LocaleTextToCp437(std::string_view text) {
  if (ReadAsUtf8()) return Utf8ToCp437(text);
  std::string out;
  std::mbstate_t state{};
  for (std::size_t i = 0; i < text.size();) {
    wchar_t wc = 0;
    const std::size_t n = std::mbrtowc(&wc, text.data() + i, text.size() - i, &state);
    if (n == static_cast<std::size_t>(-1) || n == static_cast<std::size_t>(-2)) {
      state = {};
      ++i;  // no character of the set: dropped, as invalid UTF-8 is
      continue;
    }
    const std::size_t used = n == 0 ? 1 : n;  // a NUL byte is one byte long
    if (wc < 0x20) out.push_back(static_cast<char>(wc));  // control characters pass as their bytes
    else out += Cp437TextOf(static_cast<char32_t>(wc));
    i += used;
  }
  return out;
}

}  // namespace platform
