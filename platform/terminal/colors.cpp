#include "platform/terminal/colors.h"

#include "platform/screen.h"

namespace platform {

namespace {

constexpr int kSixteenPairs = 16 * 8;
constexpr int kEightPairs = 8 * 8 - 1;  // pair 0 is white on black by assume_default_colors

// Brightness of the DOS colours, to tell a light background from a dark one on a display
// without colours (black on light grey is reverse video, white on blue is not).
int Brightness(int dos) {
  static constexpr int kLevels[16] = {0, 19, 100, 119, 51, 70, 90, 170, 85, 104, 185, 204, 136, 155, 226, 255};
  return kLevels[dos & 15];
}

}  // namespace

ColorMode ChooseColorMode(bool hasColors, int colors, int colorPairs, const char* noColor) {
  if (noColor != nullptr && noColor[0] != '\0') return ColorMode::Mono;
  if (!hasColors || colors < 8) return ColorMode::Mono;
  if (colors >= 16 && colorPairs > kSixteenPairs) return ColorMode::Sixteen;
  if (colorPairs > kEightPairs) return ColorMode::Eight;
  return ColorMode::Mono;
}

CellStyle StyleOf(std::uint8_t attr, ColorMode mode) {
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
      style.reverse = Brightness(bg) > Brightness(fg);
      style.bold = (fg & 8) != 0;
      break;
  }
  return style;
}

int PairCount(ColorMode mode) {
  switch (mode) {
    case ColorMode::Sixteen: return kSixteenPairs;
    case ColorMode::Eight: return kEightPairs;
    case ColorMode::Mono: return 0;
  }
  return 0;
}

PairColors ColorsOfPair(int pair, ColorMode mode) {
  if (mode == ColorMode::Sixteen) {
    return {static_cast<short>((pair - 1) % 16), static_cast<short>((pair - 1) / 16)};
  }
  return {static_cast<short>((pair % 8) ^ 7), static_cast<short>(pair / 8)};
}

std::string SgrOf(std::uint8_t attr, ColorMode mode) {
  const CellStyle style = StyleOf(attr, mode);
  std::string sgr = "\x1b[0";
  if (mode == ColorMode::Sixteen) {
    const int fg = CursesColor(AttrForeground(attr));
    sgr += fg < 8 ? ";3" + std::to_string(fg) : ";9" + std::to_string(fg - 8);
  } else if (mode == ColorMode::Eight) {
    sgr += ";3" + std::to_string(CursesColor(AttrForeground(attr) & 7));
  }
  if (mode != ColorMode::Mono) sgr += ";4" + std::to_string(CursesColor(AttrBackground(attr)));
  if (style.bold) sgr += ";1";
  if (style.reverse) sgr += ";7";
  if (style.blink) sgr += ";5";
  return sgr + "m";
}

}  // namespace platform
