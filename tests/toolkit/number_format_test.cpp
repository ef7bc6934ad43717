/*
 * Checks how numbers turn into text and back: free-standing items, picture fields, forms squeezed
 * into a given width, and the parsing and rounding beside them. Most checks run from tables of a
 * value and its exact text, blanks included, because those blanks are part of the result. The
 * tests share no state and can run in any order. Two rounding rules live side by side and must not
 * be merged: RoundHalfEven sends a tie to the even neighbour, while a picture sends it away from
 * zero.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>

#include "toolkit/number_format.h"

namespace {

using namespace toolkit;

TEST(NumberFormat, StandardAndTextForms) {
  // The braces fix the argument's type, so the integer overload is called. An item has a place for
  // the sign, blank or minus, and a blank after it; NumberText leaves that last blank out.
  EXPECT_EQ(NumberItem(std::int16_t{85}), " 85 ");
  EXPECT_EQ(NumberItem(std::int16_t{-7}), "-7 ");
  EXPECT_EQ(NumberItem(std::int16_t{0}), " 0 ");
  EXPECT_EQ(NumberText(std::int16_t{50}), " 50");
  struct Case {
    float value;
    const char* item;
  };
  // Seven digits are the limit of the plain form: 1234567 is written out, while 12345678 has eight
  // and becomes 1.234568E+07. A zero before the point is dropped, as in " .5 ".
  for (Case c : {Case{4.5f, " 4.5 "},
                 {72.5f, " 72.5 "},
                 {18.0f, " 18 "},
                 {70.5f, " 70.5 "},
                 {75.0f / 18.0f, " 4.166667 "},
                 {0.5f, " .5 "},
                 {-2.25f, "-2.25 "},
                 {0.0f, " 0 "},
                 {113.0f, " 113 "},
                 {1234567.0f, " 1234567 "},
                 {12345678.0f, " 1.234568E+07 "}}) {
    EXPECT_EQ(NumberItem(c.value), c.item) << c.value;
  }
}

TEST(NumberFormat, Pictures) {
  struct Case {
    const char* picture;
    double value;
    const char* out;
  };
  // A picture keeps the zero before the point, unlike an item, and pads on the left to its width.
  // A value with too many digits before the point is written behind a %, so 10.3 in #.# gives
  // %10.3 and the line grows longer.
  for (Case c : {Case{"Index: ##.#", 12.84f, "Index: 12.8"},
                 {"Index: ##.#", 0.0, "Index:  0.0"},
                 {"##.#", 0.24f, " 0.2"},
                 {"* Stroke Average ........ ##.##", 0.0, "* Stroke Average ........  0.00"},
                 {"Green Fee ...... $###.##", 1000.0, "Green Fee ...... $%1000.00"},
                 {"Green Fee ...... $###.## ", 25.0, "Green Fee ...... $ 25.00 "},
                 {"Hole Avg ....... #.#", 10.3f, "Hole Avg ....... %10.3"},
                 {"Putting Avg .... #.#", 32.0f / 18.0f, "Putting Avg .... 1.8"},
                 {"Cart Fee .... $##.##", 100.0, "Cart Fee .... $%100.00"},
                 {"#.##", 4.666666f, "4.67"},
                 {"#.#", 2.25, "2.3"},
                 {"Cart Fee .... $##.##", 12345678.0, "Cart Fee .... $%1.234568E+07"},
                 {"$####.##", 3.4e38f, "$%3.4E+38"}}) {
    EXPECT_EQ(Picture(c.picture, c.value), c.out) << c.picture << " " << c.value;
  }
}

TEST(NumberFormat, ParsingAndRounding) {
  struct Case {
    const char* text;
    double value;
  };
  // A second point ends the number: "1.2.3" gives 1.2, and "..5" ends before any digit and gives
  // 0.
  for (Case c : {Case{"", 0},
                 {"12", 12},
                 {"12.5", 12.5},
                 {".5", 0.5},
                 {"12.", 12},
                 {"1.2.3", 1.2},
                 {"..5", 0},
                 {"10.5", 10.5}}) {
    EXPECT_DOUBLE_EQ(ParseNumber(c.text), c.value) << c.text;
  }
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(0.4), 0);
  // Rounding comes before the range check: 32767.4 rounds to 32767, the largest 16-bit value,
  // while 32767.6 rounds to 32768 and gives no value.
  EXPECT_EQ(ToInteger(32767.4), std::optional<std::int16_t>(32767));
  EXPECT_EQ(ToInteger(32767.6), std::nullopt);
  EXPECT_EQ(ToInteger(1e30), std::nullopt);
}

// Rounding is done without the maths library: it must give the same bits as it would,
// at ties, next to them, at the edge where doubles stop having fractions, and for the
// signed zero, the infinities and NaN.
TEST(NumberFormat, RoundingAsTheMathsLibraryRounds) {
  constexpr double kInf = std::numeric_limits<double>::infinity();
  // 0.49999999999999994 is the double just below a half, and adding 0.5 to it in double arithmetic
  // gives 1, so a simple add-and-truncate would fail here. 4503599627370496 is 2 to the 52nd, from
  // where doubles have no fractions; the value half below it is the last tie.
  for (double v : {0.0,
                   -0.0,
                   0.5,
                   1.5,
                   2.5,
                   -0.5,
                   -2.5,
                   0.4,
                   -0.4,
                   0.49999999999999994,
                   -0.49999999999999994,
                   2251799813685248.5,
                   4503599627370495.5,
                   -4503599627370495.5,
                   4503599627370496.0,
                   9007199254740993.0,
                   1e300,
                   -1e300,
                   5e-324,
                   kInf,
                   -kInf}) {
    // Comparing bits tells -0.0 from 0.0, which == does not: -0.4 must round to negative zero. The
    // comparison relies on the default rounding mode, which nearbyint follows.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(RoundHalfEven(v)), std::bit_cast<std::uint64_t>(std::nearbyint(v))) << v;
  }
  // NaN is checked apart because its bits may differ and still be a NaN.
  EXPECT_TRUE(std::isnan(RoundHalfEven(std::numeric_limits<double>::quiet_NaN())));

  struct Case {
    const char* picture;
    double value;
    const char* out;
  };
  // As doubles, 1.005 and 2.675 both lie just below their ties, yet one goes down and the other
  // up. That agrees with scaling by 100 in double before rounding: the products are
  // 100.49999999999999 and exactly 267.5. A value that rounds to zero loses its minus, as -0.4
  // does.
  for (Case c : {Case{"###", 2.5, "  3"},
                 {"###", -2.5, " -3"},
                 {"###", 0.5, "  1"},
                 {"###", 1.5, "  2"},
                 {"###", 0.49999999999999994, "  0"},
                 {"###", -0.4, "  0"},
                 {"#.##", 1.005, "1.00"},
                 {"#.##", 2.675, "2.68"},
                 {"#.##", 0.125, "0.13"},
                 {"##.##", -0.125, "-0.13"},
                 {"#.#########################", 0.1, "0.1000000000000000055511151"}}) {
    EXPECT_EQ(Picture(c.picture, c.value), c.out) << c.picture << " " << c.value;
  }
}

}  // namespace

// A number in a place of a given width: in full while it fits, then shorter, then stars.
TEST(NumberFormat, NumbersFitTheirPlace) {
  // The 85 rows show the order of giving way: the blank after the number goes first, then the one
  // before it, and when the digits themselves do not fit, stars fill the width. Fractional and
  // exponent forms lose digits before that, so -8.814265E+34 shrinks to -9E+34 at width 6.
  struct Case {
    double value;
    bool integer;
    int width;
    const char* shown;
  } cases[] = {
      {85, false, 4, " 85 "},
      {85, false, 3, " 85"},
      {85, false, 2, "85"},
      {85, false, 1, "*"},
      {-8.814265e34, false, 15, "-8.814265E+34 "},
      {-8.814265e34, false, 13, "-8.814265E+34"},
      {-8.814265e34, false, 8, "-8.8E+34"},
      {-8.814265e34, false, 6, "-9E+34"},
      {-8.814265e34, false, 5, "*****"},
      {123456.7, false, 7, " 123457"},
      {123456.7, false, 6, "123457"},
      {0.0001234, false, 6, ".00012"},
      {0.0001234, false, 5, ".0001"},
      {2.5, false, 3, "2.5"},
      {-32768, true, 7, "-32768 "},
      {-32768, true, 6, "-32768"},
      {32767, true, 5, "32767"},
      {32767, true, 4, "****"},
      {100, true, 4, " 100"},
      {1000, true, 4, "1000"},
  };
  for (const auto& c : cases) {
    // The flag picks the overload: integers have no shorter form, so 32767 in four places goes
    // straight to stars.
    std::string shown = c.integer ? toolkit::NumberItemWithin(static_cast<std::int16_t>(c.value), c.width)
                                  : toolkit::NumberItemWithin(static_cast<float>(c.value), c.width);
    EXPECT_EQ(shown, c.shown) << c.value << " in " << c.width;
  }
  // The text before the field takes 17 cells and %10.3 takes 5, which fills the 22 exactly.
  EXPECT_EQ(toolkit::PictureWithin("Hole Avg ....... #.#", 10.3, 22), "Hole Avg ....... %10.3");
  EXPECT_EQ(toolkit::PictureWithin("Cart Fee .... $##.##", -8.814265e34, 25), "Cart Fee .... $%-8.81E+34");
  // Only the number gives way, never the words: 15 cells of text leave 5 of the 20, too few for
  // even the shortest exponent form.
  EXPECT_EQ(toolkit::PictureWithin("Cart Fee .... $##.##", -8.814265e34, 20), "Cart Fee .... $*****");
  EXPECT_EQ(toolkit::PictureWithin("Index: ##.#", 12.4, 11), "Index: 12.4");
}
