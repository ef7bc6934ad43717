/*
 * Checks how a CP437 byte is drawn on a terminal that may lack its glyph: as a line-drawing piece,
 * or as the nearest character the terminal's set has. The set is passed in as a predicate on code
 * points, so the same byte can be tried against Latin-1 and ASCII.
 */
#include "platform/terminal/glyphs.h"

#include <gtest/gtest.h>

#include "platform/text/cp437.h"

namespace platform {
namespace {

// Every box piece and shade of CP437 is drawn with a line-drawing character.
TEST(TerminalGlyphs, BoxPiecesHaveLineDrawingCharacters) {
  for (int ch = 0xB0; ch <= 0xDF; ++ch) {
    EXPECT_NE(LineGlyphOf(static_cast<std::uint8_t>(ch)), LineGlyph::None) << ch;
  }
  EXPECT_EQ(LineGlyphOf(0xC9), LineGlyph::UlCorner);  // ╔
  EXPECT_EQ(LineGlyphOf(0xCD), LineGlyph::HLine);     // ═
  EXPECT_EQ(LineGlyphOf(0xBA), LineGlyph::VLine);     // ║
  EXPECT_EQ(LineGlyphOf(0xBC), LineGlyph::LrCorner);  // ╝
  EXPECT_EQ(LineGlyphOf(0xCA), LineGlyph::BTee);      // ╩
  EXPECT_EQ(LineGlyphOf(0xB2), LineGlyph::Board);     // ▓
  EXPECT_EQ(LineGlyphOf(0x18), LineGlyph::UArrow);
  EXPECT_EQ(LineGlyphOf('A'), LineGlyph::None);
}

TEST(TerminalGlyphs, AGlyphTheCharacterSetLacksIsDrawnByItsNearestForm) {
  const auto latin1 = [](char32_t cp) { return cp < 0x7F || (cp >= 0xA0 && cp <= 0xFF); };
  const auto ascii = [](char32_t cp) { return cp >= 0x20 && cp < 0x7F; };
  EXPECT_EQ(ShownGlyphOf(0x82, latin1), U'é');
  // Latin-1 has the accented letter and keeps it; ASCII lacks it and gets the bare one.
  EXPECT_EQ(ShownGlyphOf(0x82, ascii), U'e');
  EXPECT_EQ(ShownGlyphOf(0xE1, latin1), U'ß');
  EXPECT_EQ(ShownGlyphOf(0xC9, ascii), U'+');   // ╔
  EXPECT_EQ(ShownGlyphOf(0xCD, ascii), U'=');   // ═
  EXPECT_EQ(ShownGlyphOf(0xB3, ascii), U'|');   // │
  EXPECT_EQ(ShownGlyphOf(0x9E, latin1), U'P');  // ₧
  // Control bytes are included: whatever the byte, the fallback must end in a printable ASCII
  // character.
  for (int ch = 0; ch < 256; ++ch) {
    EXPECT_TRUE(ascii(ShownGlyphOf(static_cast<std::uint8_t>(ch), ascii))) << ch;
  }
}

}  // namespace
}  // namespace platform
