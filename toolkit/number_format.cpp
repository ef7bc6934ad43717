#include "toolkit/number_format.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <algorithm>
#include <limits>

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
  return std::strtod(part.c_str(), nullptr);
}

double RoundHalfEven(double value) { return std::nearbyint(value); }  // default mode: to even

std::optional<std::int16_t> ToInteger(double value) {
  double r = RoundHalfEven(value);
  if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
  return static_cast<std::int16_t>(r);
}

namespace {

// The digits of a single-precision value as the program writes them: at most 7
// significant digits, no trailing zeros, no point when whole, no zero before the point.
std::string RealDigits(float value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return "Inf";
  double v = std::fabs(static_cast<double>(value));
  if (v == 0.0) return "0";
  char buf[64];
  std::snprintf(buf, sizeof buf, "%.6e", v);
  int exponent = std::atoi(std::strchr(buf, 'e') + 1);
  if (exponent >= 7 || exponent < -7) {
    std::string mantissa(buf, std::strchr(buf, 'e'));
    while (mantissa.back() == '0') mantissa.pop_back();
    if (mantissa.back() == '.') mantissa.pop_back();
    std::snprintf(buf, sizeof buf, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
    return mantissa + buf;
  }
  int decimals = std::max(0, 6 - exponent);
  std::snprintf(buf, sizeof buf, "%.*f", decimals, v);
  std::string s = buf;
  if (s.find('.') != std::string::npos) {
    while (s.back() == '0') s.pop_back();
    if (s.back() == '.') s.pop_back();
  }
  if (s.size() > 1 && s[0] == '0' && s[1] == '.') s.erase(0, 1);
  return s;
}

}  // namespace

std::string NumberText(std::int16_t value) {
  return (value < 0 ? "-" : " ") + std::to_string(std::abs(static_cast<int>(value)));
}

std::string NumberText(float value) {
  return (std::signbit(value) && value != 0.0f ? "-" : " ") + RealDigits(value);
}

std::string NumberItem(std::int16_t value) { return NumberText(value) + " "; }

std::string NumberItem(float value) { return NumberText(value) + " "; }

namespace {

std::string FillField(int integerPlaces, int decimals, double value) {
  char buf[400];
  if (std::isnan(value) || std::isinf(value) || std::fabs(value) > 1e300) {
    std::snprintf(buf, sizeof buf, "%%%s", std::isnan(value) ? "NaN" : "Inf");
    return buf;
  }
  // Half away from zero at the decimals shown, as the printed pictures round.
  double scale = std::pow(10.0, decimals);
  double rounded = std::round(value * scale) / scale;
  std::snprintf(buf, sizeof buf, "%.*f", decimals, rounded);
  std::string text = buf;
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
  return std::string(width - text.size(), ' ') + text;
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

}  // namespace toolkit
