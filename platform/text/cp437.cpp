/*
 * Converts text between CP437 and Unicode, with kGlyphs as the source for both directions. A
 * sorted copy made on first need answers lookups by code point, and a UTF-8 copy made at compile
 * time feeds the writing side. Text coming in is decoded one character at a time, then becomes its
 * CP437 byte or, where that is no text, a transliteration. Capitals are handled apart, byte for
 * byte, without going through Unicode.
 */
#include "platform/text/cp437.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/text/cp437_transliteration.h"

namespace platform {

namespace {

// The glyph the PC shows for each byte; 0x00 shows as a blank.
constexpr std::array<char32_t, 256> kGlyphs = {
    0x0020, 0x263A, 0x263B, 0x2665, 0x2666, 0x2663, 0x2660, 0x2022, 0x25D8, 0x25CB, 0x25D9, 0x2642, 0x2640, 0x266A,
    0x266B, 0x263C, 0x25BA, 0x25C4, 0x2195, 0x203C, 0x00B6, 0x00A7, 0x25AC, 0x21A8, 0x2191, 0x2193, 0x2192, 0x2190,
    0x221F, 0x2194, 0x25B2, 0x25BC, 0x0020, 0x0021, 0x0022, 0x0023, 0x0024, 0x0025, 0x0026, 0x0027, 0x0028, 0x0029,
    0x002A, 0x002B, 0x002C, 0x002D, 0x002E, 0x002F, 0x0030, 0x0031, 0x0032, 0x0033, 0x0034, 0x0035, 0x0036, 0x0037,
    0x0038, 0x0039, 0x003A, 0x003B, 0x003C, 0x003D, 0x003E, 0x003F, 0x0040, 0x0041, 0x0042, 0x0043, 0x0044, 0x0045,
    0x0046, 0x0047, 0x0048, 0x0049, 0x004A, 0x004B, 0x004C, 0x004D, 0x004E, 0x004F, 0x0050, 0x0051, 0x0052, 0x0053,
    0x0054, 0x0055, 0x0056, 0x0057, 0x0058, 0x0059, 0x005A, 0x005B, 0x005C, 0x005D, 0x005E, 0x005F, 0x0060, 0x0061,
    0x0062, 0x0063, 0x0064, 0x0065, 0x0066, 0x0067, 0x0068, 0x0069, 0x006A, 0x006B, 0x006C, 0x006D, 0x006E, 0x006F,
    0x0070, 0x0071, 0x0072, 0x0073, 0x0074, 0x0075, 0x0076, 0x0077, 0x0078, 0x0079, 0x007A, 0x007B, 0x007C, 0x007D,
    0x007E, 0x2302, 0x00C7, 0x00FC, 0x00E9, 0x00E2, 0x00E4, 0x00E0, 0x00E5, 0x00E7, 0x00EA, 0x00EB, 0x00E8, 0x00EF,
    0x00EE, 0x00EC, 0x00C4, 0x00C5, 0x00C9, 0x00E6, 0x00C6, 0x00F4, 0x00F6, 0x00F2, 0x00FB, 0x00F9, 0x00FF, 0x00D6,
    0x00DC, 0x00A2, 0x00A3, 0x00A5, 0x20A7, 0x0192, 0x00E1, 0x00ED, 0x00F3, 0x00FA, 0x00F1, 0x00D1, 0x00AA, 0x00BA,
    0x00BF, 0x2310, 0x00AC, 0x00BD, 0x00BC, 0x00A1, 0x00AB, 0x00BB, 0x2591, 0x2592, 0x2593, 0x2502, 0x2524, 0x2561,
    0x2562, 0x2556, 0x2555, 0x2563, 0x2551, 0x2557, 0x255D, 0x255C, 0x255B, 0x2510, 0x2514, 0x2534, 0x252C, 0x251C,
    0x2500, 0x253C, 0x255E, 0x255F, 0x255A, 0x2554, 0x2569, 0x2566, 0x2560, 0x2550, 0x256C, 0x2567, 0x2568, 0x2564,
    0x2565, 0x2559, 0x2558, 0x2552, 0x2553, 0x256B, 0x256A, 0x2518, 0x250C, 0x2588, 0x2584, 0x258C, 0x2590, 0x2580,
    0x03B1, 0x00DF, 0x0393, 0x03C0, 0x03A3, 0x03C3, 0x00B5, 0x03C4, 0x03A6, 0x0398, 0x03A9, 0x03B4, 0x221E, 0x03C6,
    0x03B5, 0x2229, 0x2261, 0x00B1, 0x2265, 0x2264, 0x2320, 0x2321, 0x00F7, 0x2248, 0x00B0, 0x2219, 0x00B7, 0x221A,
    0x207F, 0x00B2, 0x25A0, 0x00A0,
};

// (code point, byte) sorted by code point, for the reverse lookup.
std::array<std::pair<char32_t, std::uint8_t>, 256> MakeReverse() {
  std::array<std::pair<char32_t, std::uint8_t>, 256> r{};
  for (std::size_t b = 0; b < 256; ++b) r[b] = {kGlyphs[b], static_cast<std::uint8_t>(b)};
  // Pairs compare by code point first and byte second, so of the two entries for U+0020 byte 0
  // comes before byte 32.
  std::sort(r.begin(), r.end());
  return r;
}

// A Unicode character's UTF-8 bytes (1 to 4).
struct Utf8Bytes {
  // Only the first `length` entries of `bytes` belong to the character; no terminator is promised.
  std::uint8_t length = 0;
  std::array<char, 4> bytes{};
};
// The lead byte carries the length and the top bits, each later byte six more: ║ (U+2551) becomes
// E2 95 91.
constexpr Utf8Bytes Utf8Of(char32_t cp) {
  auto byte = [](char32_t b) { return static_cast<char>(b); };
  if (cp < 0x80) return {1, {byte(cp)}};
  if (cp < 0x800) return {2, {byte(0xC0 | (cp >> 6)), byte(0x80 | (cp & 0x3F))}};
  if (cp < 0x10000) return {3, {byte(0xE0 | (cp >> 12)), byte(0x80 | ((cp >> 6) & 0x3F)), byte(0x80 | (cp & 0x3F))}};
  return {4,
          {byte(0xF0 | (cp >> 18)), byte(0x80 | ((cp >> 12) & 0x3F)), byte(0x80 | ((cp >> 6) & 0x3F)),
           byte(0x80 | (cp & 0x3F))}};
}

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t ch) { return kGlyphs[ch]; }

std::optional<std::uint8_t> UnicodeToCp437(char32_t cp) {
  // Printable ASCII maps to itself and skips the table. 0x7F is left out because that byte shows
  // ⌂, so U+007F has no CP437 byte.
  if (cp >= 0x20 && cp < 0x7F) return static_cast<std::uint8_t>(cp);
  static const auto reverse = MakeReverse();
  // With 0 as the lowest byte, the search lands on the first entry for `cp`, or on the next higher
  // code point when there is none.
  auto it = std::lower_bound(reverse.begin(), reverse.end(), std::pair<char32_t, std::uint8_t>{cp, 0});
  // Byte 0 shares the blank's glyph; the blank itself is found above.
  if (it != reverse.end() && it->first == cp && it->second != 0) return it->second;
  return std::nullopt;
}

std::string Cp437TextOf(char32_t cp) {
  constexpr std::uint8_t kFirstText = 32;
  // ☺ does have a byte, 1, but in text that would be a control, so it goes to the transliteration
  // instead.
  if (auto byte = UnicodeToCp437(cp); byte && *byte >= kFirstText) return std::string(1, static_cast<char>(*byte));
  return std::string(Cp437TransliterationOf(cp));
}

std::string Utf8ToCp437(std::string_view utf8) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size()) {
    auto b = static_cast<unsigned char>(utf8[i]);
    // The lead byte's high bits give the length: 110 is 2, 1110 is 3, 11110 is 4. A continuation
    // byte (10) gets 0.
    std::size_t len = b < 0x80 ? 1 : (b >> 5) == 6 ? 2 : (b >> 4) == 14 ? 3 : (b >> 3) == 30 ? 4 : 0;
    // A stray byte, or a sequence cut off by the end of the text, costs one byte; this also keeps
    // the loop below from reading past the end.
    if (len == 0 || i + len > utf8.size()) {
      ++i;
      continue;
    }
    // The mask strips the length bits. For é (C3 A9) it is 0x1F, leaving 3, and the loop makes (3
    // << 6) | 0x29 = 0xE9.
    char32_t cp = len == 1 ? b : b & (0x7Fu >> len);
    bool valid = true;
    for (std::size_t k = 1; k < len; ++k) {
      auto c = static_cast<unsigned char>(utf8[i + k]);
      if ((c & 0xC0) != 0x80) valid = false;
      cp = (cp << 6) | (c & 0x3F);
    }
    // After a bad continuation only the lead byte is dropped, so in C3 41 the A is still read.
    i += valid ? len : 1;
    if (!valid) continue;
    // The length test stops a control spelt in two bytes, such as C0 8A, from passing as a line
    // feed.
    if (cp < 0x20 && len == 1) {
      out.push_back(static_cast<char>(cp));  // control characters pass as their bytes
    } else {
      out += Cp437TextOf(cp);
    }
  }
  return out;
}

void AppendUtf8(std::string& out, char32_t cp) {
  const Utf8Bytes utf8 = Utf8Of(cp);
  out.append(utf8.bytes.data(), utf8.length);
}

namespace {

// Every byte's glyph as UTF-8, made when the program is built.
constexpr std::array<Utf8Bytes, 256> kGlyphsUtf8 = [] {
  std::array<Utf8Bytes, 256> table{};
  for (std::size_t b = 0; b < table.size(); ++b) table[b] = Utf8Of(kGlyphs[b]);
  return table;
}();

}  // namespace

// Writes no terminator and checks no space; the returned end is the only sign of how much was
// written.
char* WriteCp437AsUtf8(std::string_view cp437, char* out) {
  for (char c : cp437) {
    const auto b = static_cast<unsigned char>(c);
    // 0x7F takes the table path, since its glyph ⌂ needs three bytes.
    if (b >= 0x20 && b < 0x7F) {  // printable ASCII: its own glyph
      *out++ = c;
      continue;
    }
    const Utf8Bytes& glyph = kGlyphsUtf8[b];
    for (std::size_t i = 0; i < glyph.length; ++i) *out++ = glyph.bytes[i];
  }
  return out;
}

std::string Cp437ToUtf8(std::string_view cp437) {
  // Three bytes a character is enough because every glyph lies below U+10000. The surplus is then
  // cut: A and é reserve 6 bytes and keep 3.
  std::string out(cp437.size() * 3, '\0');
  out.resize(static_cast<std::size_t>(WriteCp437AsUtf8(cp437, out.data()) - out.data()));
  return out;
}

namespace {

// The capitals of the letters from 0x80 to 0xA5 (Ç to Ñ), 0 for a byte that stays.
constexpr std::uint8_t kCapitalsFrom0x80[] = {
    0,   0x9A, 0x90, 'A', 0x8E, 'A', 0x8F, 0x80, 'E', 'E', 'E', 'I', 'I', 'I', 0,   0,   0,   0x92, 0,
    'O', 0x99, 'O',  'U', 'U',  'Y', 0,    0,    0,   0,   0,   0,   0,   'A', 'I', 'O', 'U', 0xA5, 0,
};

std::uint8_t Cp437UpperOf(std::uint8_t ch) {
  if (ch >= 'a' && ch <= 'z') return static_cast<std::uint8_t>(ch - 'a' + 'A');
  // The table ends at 0xA5, so later bytes must fail the size test before it is indexed. é (0x82)
  // reads entry 2 and gives 0x90, É.
  if (ch >= 0x80 && ch - 0x80u < sizeof kCapitalsFrom0x80 && kCapitalsFrom0x80[ch - 0x80] != 0)
    return kCapitalsFrom0x80[ch - 0x80];
  return ch;
}

}  // namespace

// Each byte is replaced by one byte, so the length never changes and fixed-width fields keep their
// columns.
std::string Cp437Upper(std::string_view cp437) {
  std::string upper(cp437);
  for (char& c : upper) c = static_cast<char>(Cp437UpperOf(static_cast<std::uint8_t>(c)));
  return upper;
}

}  // namespace platform
