// How a code-page-437 glyph is drawn on a terminal whose character set lacks it (a
// Latin-1 or ASCII locale): the box and block characters as the terminal's line-drawing
// set, the rest as an ASCII look-alike.
#pragma once

#include <cstdint>
#include <functional>

namespace platform {

// The terminal's line-drawing characters (a double line is drawn as a single one).
enum class LineGlyph {
  None,
  HLine,
  VLine,
  UlCorner,
  UrCorner,
  LlCorner,
  LrCorner,
  LTee,
  RTee,
  TTee,
  BTee,
  Plus,
  Board,
  Block,
  UArrow,
  DArrow,
  LArrow,
  RArrow,
  Bullet,
  Diamond,
  Degree,
  PlusMinus,
  LessEqual,
  GreaterEqual,
  Pi,
  Sterling,
};

LineGlyph LineGlyphOf(std::uint8_t ch);

// What to draw for `ch` where `shown(cp)` says whether the character set has `cp`: the
// glyph itself, else its ASCII look-alike (é as e, ╔ as +). Line glyphs come before this.
char32_t ShownGlyphOf(std::uint8_t ch, const std::function<bool(char32_t)>& shown);

}  // namespace platform
