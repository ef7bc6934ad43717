// How numbers are read from typed text and written on screens and printed pages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

// The value of the longest leading part of `digits` that reads as a decimal number
// (12, 12.5, .5, 12.); 0 when there is none.
double ParseNumber(std::string_view digits);

// Nearest whole number, an exact half to the even neighbour (2.5 -> 2, 3.5 -> 4).
double RoundHalfEven(double value);
// Nearest whole number, an exact half away from zero (2.5 -> 3, -2.5 -> -3), as printed
// pictures and charts round. Both are exact and need no maths library.
double RoundHalfAway(double value);

// The typed number rounded half to even, or nullopt when it does not fit a 16-bit integer.
std::optional<std::int16_t> ToInteger(double value);

// Standard number form: a minus sign or a blank, the value, one trailing blank (‘ 85 ’).
// Counts and sums wider than a field (file positions, totals over many games) take the
// 64-bit forms and are written in full.
std::string NumberItem(std::int16_t value);
std::string NumberItem(std::int64_t value);
std::string NumberItem(float value);
// Text form: the standard form without its trailing blank (‘ 85’).
std::string NumberText(std::int16_t value);
std::string NumberText(std::int64_t value);
std::string NumberText(float value);

// The standard number form in at most `width` characters, for a place on a screen that
// ends at a box line or the next label: as NumberItem while it fits, then without its
// trailing blank, then a real with fewer significant digits (-8.8E+34), then without the
// blank that stands for a plus sign, and at last `*` in every one of the `width` places.
std::string NumberItemWithin(float value, int width);
std::string NumberItemWithin(std::int64_t value, int width);
std::string NumberItemWithin(std::int16_t value, int width);
// The label and the value after it, together in at most `width` characters.
template <typename Number>
std::string LabelledWithin(std::string_view label, Number value, int width) {
  return std::string(label) + NumberItemWithin(value, width - static_cast<int>(label.size()));
}

// A percentage glued to its label, the text form and "%" ("% Greens In Reg. 50%"), in at
// most `width` characters.
std::string PercentWithin(std::string_view label, float percent, int width);

// A picture such as "Cart Fee .... $##.##": every run of '#' (with one '.' among them as
// the decimal point) receives the value rounded to the decimals shown, right-aligned; a
// value needing more integer positions is written in full behind a '%'.
std::string Picture(std::string_view picture, double value);
// The picture in at most `width` characters (at least the picture's own length): the
// value written in full behind its '%' with fewer digits where that is too wide, else `*`
// in every position of the picture's field.
std::string PictureWithin(std::string_view picture, double value, int width);

}  // namespace toolkit
