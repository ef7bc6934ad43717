/*
 * Asks for fr_FR.ISO-8859-1 in LC_CTYPE alone and accepts it only if nl_langinfo names the
 * character set exactly "ISO-8859-1".
 */
#include "support/latin1_character_type.h"

#include <langinfo.h>

#include <clocale>
#include <string_view>

namespace testing_support {

namespace {

bool CharacterSetIsLatin1() { return std::string_view(nl_langinfo(CODESET)) == "ISO-8859-1"; }

}  // namespace

Latin1CharacterType::Latin1CharacterType() : ScopedBuiltLocale(LC_CTYPE, "fr_FR", "ISO-8859-1", CharacterSetIsLatin1) {}

}  // namespace testing_support
