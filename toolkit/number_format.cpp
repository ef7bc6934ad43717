#include "toolkit/number_format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <system_error>

namespace toolkit {

double ParseNumber(std::string_view digits) {
  std::string part;
  bool point = false;
  for (char c : digits) {
    if (c >= '0' && c <= '9') {
      part.push_back(c);
    } else if (c == '.' && !point) {
      point = true;
      part.push_back(c);
    } else {
      break;
    }
  }
  if (part.find_first_of("0123456789") == std::string::npos) return 0.0;
  // from_chars reads the point whatever the locale says; a run of digits beyond the
  // range of a double reads as infinity, one too small for it as 0.
  double value = 0.0;
  if (std::from_chars(part.data(), part.data() + part.size(), value).ec == std::errc::result_out_of_range) {
    bool wholePart = part.find_first_of("123456789") < part.find('.');
    return wholePart ? std::numeric_limits<double>::infinity() : 0.0;
  }
  return value;
}

namespace {

// From 2^52 on every double is whole. Rounding is written out here, exact and in the
// default rounding mode, so that the program loads no maths library for three calls.
constexpr double kTwoTo52 = 4503599627370496.0;

// A magnitude below 2^52 to the nearest whole number, ties to even: added to 2^52 it
// keeps no bits for a fraction.
double NearestWhole(double magnitude) { return (magnitude + kTwoTo52) - kTwoTo52; }

// 10 to a count of decimals: exact up to 10^22, beyond that read as text, which rounds
// correctly.
double PowerOfTen(int decimals) {
  double power = 1.0;
  if (decimals <= 22) {
    for (int i = 0; i < decimals; ++i) power *= 10.0;
    return power;
  }
  const std::string text = "1e" + std::to_string(decimals);
  std::from_chars(text.data(), text.data() + text.size(), power);
  return power;
}

}  // namespace

double RoundHalfAway(double value) {
  const double magnitude = std::fabs(value);
  if (!(magnitude < kTwoTo52)) return value;  // whole already, infinite or NaN
  double whole = NearestWhole(magnitude);
  if (magnitude - whole == 0.5) whole += 1.0;  // exact: the two are at most a half apart
  return std::copysign(whole, value);
}

double RoundHalfEven(double value) {
  if (!(std::fabs(value) < kTwoTo52)) return value;  // whole already, infinite or NaN
  return std::copysign(NearestWhole(std::fabs(value)), value);
}

std::optional<std::int16_t> ToInteger(double value) {
  double r = RoundHalfEven(value);
  if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

namespace {

// Fixed-point digits with the given decimals, a point whatever the locale.
std::string FixedDigits(double value, int decimals) {
  char buf[400];
  auto end = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed, decimals).ptr;
  return std::string(buf, end);
}

// The digits of a single-precision value as the program writes them: at most `digits`
// significant ones (7, all a float holds, unless fewer must fit a place), no trailing
// zeros, no point when whole, no zero before the point; fixed while the whole part fits
// the digits, else with its exponent (8.8E+34).
std::string RealDigits(float value, int digits = 7) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return "Inf";
  double v = std::fabs(static_cast<double>(value));
  if (v == 0.0) return "0";
  char buf[64];
  char* end = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::scientific, digits - 1).ptr;
  std::string scientific(buf, end);  // 1.234568e+07
  std::size_t e = scientific.find('e');
  int exponent = 0;
  std::from_chars(scientific.data() + e + 2, scientific.data() + scientific.size(), exponent);
  if (scientific[e + 1] == '-') exponent = -exponent;
  std::string mantissa = scientific.substr(0, e);
  if (mantissa.find('.') != std::string::npos) {
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
  }
  if (exponent >= digits || exponent < -7) return mantissa + "E" + scientific.substr(e + 1);
  double rounded = 0.0;  // the value at the digits kept
  std::from_chars(scientific.data(), scientific.data() + scientific.size(), rounded);
  std::string fixed = FixedDigits(rounded, std::max(0, digits - 1 - exponent));
  if (fixed.find('.') != std::string::npos) {
    while (fixed.back() == '0') fixed.pop_back();
    if (fixed.back() == '.') fixed.pop_back();
  }
  if (fixed.size() > 1 && fixed[0] == '0' && fixed[1] == '.') fixed.erase(0, 1);
  return fixed;
}

}  // namespace

std::string NumberText(std::int16_t value) { return NumberText(static_cast<std::int64_t>(value)); }

std::string NumberText(std::int64_t value) {
  std::string digits = std::to_string(value);
  return value < 0 ? digits : " " + digits;
}

std::string NumberText(float value) { return (std::signbit(value) && value != 0.0f ? "-" : " ") + RealDigits(value); }

std::string NumberItem(std::int16_t value) { return NumberText(value) + " "; }

std::string NumberItem(std::int64_t value) { return NumberText(value) + " "; }

std::string NumberItem(float value) { return NumberText(value) + " "; }

namespace {

std::string FillField(int integerPlaces, int decimals, double value) {
  if (std::isnan(value) || std::isinf(value) || std::fabs(value) > 1e300) {
    return std::isnan(value) ? "%NaN" : "%Inf";
  }
  // Half away from zero at the decimals shown.
  double scale = PowerOfTen(decimals);
  double rounded = RoundHalfAway(value * scale) / scale;
  std::string text = FixedDigits(rounded, decimals);
  if (text == "-0" || text.rfind("-0.", 0) == 0) {
    if (rounded == 0.0) text.erase(0, 1);
  }
  int width = integerPlaces + (decimals > 0 ? decimals + 1 : 0);
  if (static_cast<int>(text.size()) > width) {
    // Too wide for the run: the value in full, and from ten million on in its
    // exponent form, so a value read from a damaged file cannot run across the screen.
    if (std::fabs(rounded) < 1e7) return "%" + text;
    std::string full = NumberText(static_cast<float>(value));
    return "%" + (full[0] == ' ' ? full.substr(1) : full);
  }
  return std::string(static_cast<std::size_t>(width) - text.size(), ' ') + text;
}

}  // namespace

std::string Picture(std::string_view picture, double value) {
  std::string out;
  std::size_t i = 0;
  while (i < picture.size()) {
    if (picture[i] != '#') {
      out.push_back(picture[i++]);
      continue;
    }
    int integerPlaces = 0;
    while (i < picture.size() && picture[i] == '#') {
      ++integerPlaces;
      ++i;
    }
    int decimals = 0;
    if (i + 1 < picture.size() && picture[i] == '.' && picture[i + 1] == '#') {
      ++i;
      while (i < picture.size() && picture[i] == '#') {
        ++decimals;
        ++i;
      }
    }
    out += FillField(integerPlaces, decimals, value);
  }
  return out;
}

namespace {

std::string Stars(int width) { return std::string(static_cast<std::size_t>(std::max(0, width)), '*'); }

bool Fits(const std::string& text, int width) { return static_cast<int>(text.size()) <= width; }

// A text form (sign or blank, then digits) without its blank for a plus sign when that
// is what makes it fit.
std::optional<std::string> FittedText(const std::string& text, int width) {
  if (Fits(text, width)) return text;
  if (text[0] == ' ' && Fits(text.substr(1), width)) return text.substr(1);
  return std::nullopt;
}

}  // namespace

std::string NumberItemWithin(float value, int width) {
  if (std::string item = NumberItem(value); Fits(item, width)) return item;
  const std::string sign = std::signbit(value) && value != 0.0f ? "-" : " ";
  for (int digits = 7; digits >= 1; --digits) {
    if (auto text = FittedText(sign + RealDigits(value, digits), width)) return *text;
  }
  return Stars(width);
}

std::string NumberItemWithin(std::int64_t value, int width) {
  if (std::string item = NumberItem(value); Fits(item, width)) return item;
  return FittedText(NumberText(value), width).value_or(Stars(width));
}

std::string NumberItemWithin(std::int16_t value, int width) {
  return NumberItemWithin(static_cast<std::int64_t>(value), width);
}

std::string PercentWithin(std::string_view label, float percent, int width) {
  std::string number = NumberItemWithin(percent, width - static_cast<int>(label.size()) - 1);
  if (number.back() == ' ') number.pop_back();
  return std::string(label) + number + "%";
}

std::string PictureWithin(std::string_view picture, double value, int width) {
  std::string full = Picture(picture, value);
  if (Fits(full, width)) return full;
  // The pictures of the screens have one field: the label before it, the rest after.
  std::size_t field = picture.find('#');
  std::size_t fieldEnd = picture.find_first_not_of("#.", field);
  if (fieldEnd == std::string_view::npos) fieldEnd = picture.size();
  std::string label(picture.substr(0, field));
  std::string after(picture.substr(fieldEnd));
  int room = width - static_cast<int>(label.size() + after.size()) - 1;  // behind the '%'
  for (int digits = 7; digits >= 1 && room > 0; --digits) {
    std::string text = RealDigits(static_cast<float>(value), digits);
    if (std::signbit(value) && value != 0.0) text = "-" + text;
    if (Fits(text, room)) return label + "%" + text + after;
  }
  return label + Stars(static_cast<int>(fieldEnd - field)) + after;
}

}  // namespace toolkit
