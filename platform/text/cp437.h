// Code page 437 and Unicode: the glyph of every byte (0x01-0x1F and 0x7F included, as the
// PC's display shows them), and conversion of typed or stored text between the two.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

char32_t Cp437ToUnicode(std::uint8_t ch);
// The CP437 byte of a Unicode character, or nullopt when CP437 has none.
std::optional<std::uint8_t> UnicodeToCp437(char32_t cp);
// A character as CP437 text: its byte where that is text (32-255; a glyph the PC shows for
// a control byte, such as ◘ for 8, is not taken as that control), else its nearest form
// (Ł as L, € as E, “ as "), else nothing.
std::string Cp437TextOf(char32_t cp);
// UTF-8 to CP437 text: ASCII control characters pass as themselves, the rest as
// Cp437TextOf; invalid UTF-8 is dropped.
std::string Utf8ToCp437(std::string_view utf8);
std::string Cp437ToUtf8(std::string_view cp437);
// The same written at `out`, which has room for 3 bytes a character; returns the end. For
// a writer that builds its text in place (the export), from a table of the glyphs' bytes.
char* WriteCp437AsUtf8(std::string_view cp437, char* out);

// A Unicode character's UTF-8 bytes added to `out`.
void AppendUtf8(std::string& out, char32_t cp);

// CP437 text in capitals as stored names are kept: a to z and the accented letters that
// CP437 has a capital of take it (é É, ä Ä, ñ Ñ), the other accented letters their
// unaccented capital (â A, û U); every other byte, the Greek signs among them, stays.
std::string Cp437Upper(std::string_view cp437);

}  // namespace platform
