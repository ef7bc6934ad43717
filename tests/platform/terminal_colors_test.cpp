#include "platform/terminal/colors.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "platform/screen.h"

namespace platform {
namespace {

TEST(TerminalColors, DosOrderSwapsRedAndBlueKeepingBrightness) {
  // DOS: 1 blue, 3 cyan, 4 red, 6 brown; curses: 4 blue, 6 cyan, 1 red, 3 yellow.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int dos = 0; dos < 16; ++dos) EXPECT_EQ(CursesColor(dos), expected[dos]) << dos;
}

TEST(TerminalColors, ModeFollowsTheTerminalAndNoColor) {
  EXPECT_EQ(ChooseColorMode(true, 256, 65536, nullptr), ColorMode::Sixteen);
  EXPECT_EQ(ChooseColorMode(true, 16, 256, nullptr), ColorMode::Sixteen);
  EXPECT_EQ(ChooseColorMode(true, 8, 64, nullptr), ColorMode::Eight);
  EXPECT_EQ(ChooseColorMode(true, 16, 64, nullptr), ColorMode::Eight);
  EXPECT_EQ(ChooseColorMode(false, 0, 0, nullptr), ColorMode::Mono);
  EXPECT_EQ(ChooseColorMode(true, 256, 65536, "1"), ColorMode::Mono);
  EXPECT_EQ(ChooseColorMode(true, 256, 65536, ""), ColorMode::Sixteen);  // set but empty
}

// Every attribute gets a pair of its own colours, which is the one it asked for.
TEST(TerminalColors, EachModeGivesEveryAttributeItsColours) {
  for (ColorMode mode : {ColorMode::Sixteen, ColorMode::Eight}) {
    for (int attr = 0; attr < 256; ++attr) {
      const auto a = static_cast<std::uint8_t>(attr);
      const CellStyle style = StyleOf(a, mode);
      const int fg = CursesColor(AttrForeground(a));
      ASSERT_GE(style.pair, 0);
      ASSERT_LE(style.pair, PairCount(mode));
      // Pair 0 is the terminal's default, set to white on black in eight-colour mode.
      const PairColors colors = style.pair == 0 ? PairColors{7, 0} : ColorsOfPair(style.pair, mode);
      const int shownFg = mode == ColorMode::Eight ? fg & 7 : fg;
      EXPECT_EQ(colors.fg, shownFg) << attr;
      EXPECT_EQ(colors.bg, CursesColor(AttrBackground(a))) << attr;
      EXPECT_EQ(style.bold, mode == ColorMode::Eight && (fg & 8)) << attr;
      EXPECT_EQ(style.blink, AttrBlink(a)) << attr;
    }
  }
}

TEST(TerminalColors, PairsOfAModeAreDistinct) {
  for (ColorMode mode : {ColorMode::Sixteen, ColorMode::Eight}) {
    std::set<std::pair<short, short>> seen;
    for (int pair = 1; pair <= PairCount(mode); ++pair) {
      const PairColors c = ColorsOfPair(pair, mode);
      EXPECT_TRUE(seen.insert({c.fg, c.bg}).second) << pair;
    }
  }
  EXPECT_EQ(PairCount(ColorMode::Sixteen), 128);
  EXPECT_EQ(PairCount(ColorMode::Eight), 63);
}

struct MonoCase {
  int fg;
  int bg;
  CellStyle expected;
};

TEST(TerminalColors, MonochromeShowsBrightAsBoldAndLightGroundAsReverse) {
  const MonoCase cases[] = {
      {7, 0, {0, false, false, false}},  // white on black: normal
      {15, 0, {0, true, false, false}},  // bright white: bold
      {0, 7, {0, false, true, false}},   // black on white: reverse
      {15, 4, {0, true, false, false}},  // bright white on red: bold
      {7, 4, {0, false, false, false}},  // white on red: normal
      {0, 4, {0, false, true, false}},   // black on red: reverse
      {14, 1, {0, true, false, false}},  // yellow on blue: bold
      {31, 0, {0, true, false, true}},   // blinking bright white
  };
  for (const MonoCase& c : cases) {
    EXPECT_EQ(StyleOf(MakeAttr(c.fg, c.bg), ColorMode::Mono), c.expected) << c.fg << " on " << c.bg;
  }
}

TEST(TerminalColors, SgrNamesTheSameColours) {
  EXPECT_EQ(SgrOf(MakeAttr(15, 4), ColorMode::Sixteen), "\x1b[0;97;41m");
  EXPECT_EQ(SgrOf(MakeAttr(1, 7), ColorMode::Sixteen), "\x1b[0;34;47m");
  EXPECT_EQ(SgrOf(MakeAttr(14, 1), ColorMode::Eight), "\x1b[0;33;44;1m");
  EXPECT_EQ(SgrOf(MakeAttr(16 + 12, 0), ColorMode::Sixteen), "\x1b[0;91;40;5m");
  EXPECT_EQ(SgrOf(MakeAttr(0, 7), ColorMode::Mono), "\x1b[0;7m");
}

}  // namespace
}  // namespace platform
