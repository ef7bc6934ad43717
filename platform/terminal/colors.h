// How the PC's text attributes look on a terminal: the 16 DOS colours in the terminal's
// (ANSI) order, the colour pair and style of each attribute for the kind of terminal, and
// the same as SGR escapes for text printed after the terminal has been given back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/screen.h"

namespace platform {

enum class ColorMode {
  Sixteen,  // 16 foregrounds x 8 backgrounds as their own pairs
  Eight,    // 8 colours: bright foregrounds drawn bold
  Mono,     // no colours: normal, bold, reverse and blink
};

// The terminal's colour mode; NO_COLOR (set and not empty) asks for none.
ColorMode ChooseColorMode(bool hasColors, int colors, int colorPairs, const char* noColor);

// DOS colour order (blue 1, red 4) to ANSI/curses order (red 1, blue 4); bit 3 (bright) kept.
constexpr int CursesColor(int dos) { return ((dos & 1) << 2) | (dos & 2) | ((dos & 4) >> 2) | (dos & 8); }

struct CellStyle {
  short pair = 0;
  bool bold = false;
  bool reverse = false;
  bool blink = false;
  bool operator==(const CellStyle&) const = default;
};

// Brightness of the DOS colours, to tell a light background from a dark one on a display
// without colours (black on light grey is reverse video, white on blue is not).
inline constexpr int kDosBrightness[16] = {0, 19, 100, 119, 51, 70, 90, 170, 85, 104, 185, 204, 136, 155, 226, 255};

// The look of an attribute in a mode (made by the compiler for the frame writer's tables).
constexpr CellStyle StyleOf(std::uint8_t attr, ColorMode mode) {
  const int fg = AttrForeground(attr);
  const int bg = AttrBackground(attr);
  CellStyle style;
  style.blink = AttrBlink(attr);
  switch (mode) {
    case ColorMode::Sixteen: style.pair = static_cast<short>(1 + CursesColor(fg) + CursesColor(bg) * 16); break;
    case ColorMode::Eight:
      style.pair = static_cast<short>(CursesColor(bg) * 8 + (CursesColor(fg & 7) ^ 7));
      style.bold = (fg & 8) != 0;
      break;
    case ColorMode::Mono:
      style.reverse = kDosBrightness[bg & 15] > kDosBrightness[fg & 15];
      style.bold = (fg & 8) != 0;
      break;
  }
  return style;
}

// The pairs a mode uses are 1..PairCount(mode) (pair 0 is the terminal's default).
int PairCount(ColorMode mode);
struct PairColors {
  short fg;
  short bg;
};
constexpr PairColors ColorsOfPair(int pair, ColorMode mode) {
  if (mode == ColorMode::Sixteen) {
    return {static_cast<short>((pair - 1) % 16), static_cast<short>((pair - 1) / 16)};
  }
  return {static_cast<short>((pair % 8) ^ 7), static_cast<short>(pair / 8)};
}

// The SGR escape that sets an attribute's look, starting from a reset.
std::string SgrOf(std::uint8_t attr, ColorMode mode);

}  // namespace platform
