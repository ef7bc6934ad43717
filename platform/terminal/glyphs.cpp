/*
 * Maps a code-page-437 byte to something a limited terminal can draw, by table lookup with no
 * state kept. LineGlyphOf gives a line-drawing symbol, or None for a byte without one.
 * ShownGlyphOf asks its callback about the Unicode glyph and otherwise falls back to ASCII.
 */
#include "platform/terminal/glyphs.h"

#include "platform/text/cp437.h"

namespace platform {

LineGlyph LineGlyphOf(std::uint8_t ch) {
  using G = LineGlyph;
  // 0xB0..0xDF: shades, then the single, double and mixed box pieces, then the blocks.
  static constexpr G kBoxes[48] = {
      G::Board,    G::Board,    G::Board,    G::VLine,    G::RTee,     G::RTee,     G::RTee,     G::UrCorner,
      G::UrCorner, G::RTee,     G::VLine,    G::UrCorner, G::LrCorner, G::LrCorner, G::LrCorner, G::UrCorner,
      G::LlCorner, G::BTee,     G::TTee,     G::LTee,     G::HLine,    G::Plus,     G::LTee,     G::LTee,
      G::LlCorner, G::UlCorner, G::BTee,     G::TTee,     G::LTee,     G::HLine,    G::Plus,     G::BTee,
      G::BTee,     G::TTee,     G::TTee,     G::LlCorner, G::LlCorner, G::UlCorner, G::UlCorner, G::Plus,
      G::Plus,     G::LrCorner, G::UlCorner, G::Block,    G::Block,    G::Block,    G::Block,    G::Block,
  };
  // The table is indexed from 0xB0: ╔ is 0xC9, so entry 25, UlCorner.
  if (ch >= 0xB0 && ch <= 0xDF) return kBoxes[ch - 0xB0];
  switch (ch) {
    case 0x18:
    case 0x1E: return G::UArrow;
    case 0x19:
    case 0x1F: return G::DArrow;
    case 0x1B:
    case 0x11: return G::LArrow;
    case 0x1A:
    case 0x10: return G::RArrow;
    case 0x07:
    case 0xF9: return G::Bullet;
    case 0x04: return G::Diamond;
    case 0xF8: return G::Degree;
    case 0xF1: return G::PlusMinus;
    case 0xF3: return G::LessEqual;
    case 0xF2: return G::GreaterEqual;
    case 0xE3: return G::Pi;
    case 0x9C: return G::Sterling;
    case 0xFE: return G::Block;
    default: return G::None;
  }
}

char32_t ShownGlyphOf(std::uint8_t ch, const std::function<bool(char32_t)>& shown) {
  // The ASCII look-alike of every byte: letters without their marks, box pieces as + - |.
  static constexpr char kAscii[] =
      " oo*****o*o*****><|!PS_|^v><L-^v"
      " !\"#$%&'()*+,-./0123456789:;<=>?@ABCDEFGHIJKLMNOPQRSTUVWXYZ[\\]^_`abcdefghijklmnopqrstuvwxyz{|}~^"
      "CueaaaaceeeiiiAAEaAooouuyOUcLYPfaiounNao?--?\?!<>"
      "###|++++++|+++++++++-++++++++=+++++++++++++#####"
      "aBGpSsutFOOd8fen=+><()/~o..vn2# ";
  static_assert(sizeof kAscii == 257);
  const char32_t glyph = Cp437ToUnicode(ch);
  // An empty `shown` would throw here; the look-alike below is returned without asking it.
  if (shown(glyph)) return glyph;
  return static_cast<unsigned char>(kAscii[ch]);
}

}  // namespace platform
