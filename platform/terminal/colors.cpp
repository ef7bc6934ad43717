/*
 * Picks a colour mode from what the terminal offers, then derives from it the number of pairs and
 * an attribute's escape text, with bold, reverse and blink taken from StyleOf.
 */
#include "platform/terminal/colors.h"

namespace platform {

namespace {

constexpr int kSixteenPairs = 16 * 8;
constexpr int kEightPairs = 8 * 8 - 1;  // pair 0 is white on black by assume_default_colors

}  // namespace

ColorMode ChooseColorMode(bool hasColors, int colors, int colorPairs, const char* noColor) {
  if (noColor != nullptr && noColor[0] != '\0') return ColorMode::Mono;
  if (!hasColors || colors < 8) return ColorMode::Mono;
  // Pairs 1 to 128 plus pair 0 need 129, hence the strict comparison; 16 colours with only 64 to
  // 128 pairs fall to Eight.
  if (colors >= 16 && colorPairs > kSixteenPairs) return ColorMode::Sixteen;
  if (colorPairs > kEightPairs) return ColorMode::Eight;
  return ColorMode::Mono;
}

int PairCount(ColorMode mode) {
  switch (mode) {
    case ColorMode::Sixteen: return kSixteenPairs;
    case ColorMode::Eight: return kEightPairs;
    case ColorMode::Mono: return 0;
  }
  return 0;
}

std::string SgrOf(std::uint8_t attr, ColorMode mode) {
  const CellStyle style = StyleOf(attr, mode);
  std::string sgr = "\x1b[0";
  if (mode == ColorMode::Sixteen) {
    const int fg = CursesColor(AttrForeground(attr));
    // DOS colour 12 becomes 9 and gives ";91".
    sgr += fg < 8 ? ";3" + std::to_string(fg) : ";9" + std::to_string(fg - 8);
  } else if (mode == ColorMode::Eight) {
    // The bright bit masked off here comes back as bold below.
    sgr += ";3" + std::to_string(CursesColor(AttrForeground(attr) & 7));
  }
  if (mode != ColorMode::Mono) sgr += ";4" + std::to_string(CursesColor(AttrBackground(attr)));
  if (style.bold) sgr += ";1";
  if (style.reverse) sgr += ";7";
  if (style.blink) sgr += ";5";
  return sgr + "m";
}

}  // namespace platform
