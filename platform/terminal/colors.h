// How the PC's text attributes look on a terminal: the 16 DOS colours in the terminal's
// (ANSI) order, the colour pair and style of each attribute for the kind of terminal, and
// the same as SGR escapes for text printed after the terminal has been given back.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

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

CellStyle StyleOf(std::uint8_t attr, ColorMode mode);

// The pairs a mode uses are 1..PairCount(mode) (pair 0 is the terminal's default).
int PairCount(ColorMode mode);
struct PairColors {
  short fg;
  short bg;
};
PairColors ColorsOfPair(int pair, ColorMode mode);

// The SGR escape that sets an attribute's look, starting from a reset.
std::string SgrOf(std::uint8_t attr, ColorMode mode);

}  // namespace platform
