/*
 * Turns measured values into short texts and prints the finished rows as an aligned table.
 * SpreadOf reduces repeated measurements to a median and a range, the Show functions add the unit,
 * and PrintTable works in two passes: it first finds the column widths, then prints and counts.
 */
#include "figure_table.h"

#include <algorithm>
#include <cstdio>

namespace bench {

// Takes the values by copy because it sorts them. For an even count the upper of the two middle
// values is taken: 1, 2, 3, 4 gives 3.
Spread SpreadOf(std::vector<double> values) {
  // front() and back() must not be called on an empty vector.
  if (values.empty()) return {};
  std::sort(values.begin(), values.end());
  return {values[values.size() / 2], values.front(), values.back()};
}

std::string Show(double value, const char* unit, int decimals) {
  char text[64];
  std::snprintf(text, sizeof text, "%.*f %s", decimals, value, unit);
  return text;
}

std::string Show(const Spread& s, const char* unit, int decimals) {
  // A single measurement, or several equal ones, is shown without a range.
  if (s.low == s.high) return Show(s.median, unit, decimals);
  char text[96];
  std::snprintf(text, sizeof text, "%.*f %s (%.*f-%.*f)", decimals, s.median, unit, decimals, s.low, decimals, s.high);
  return text;
}

// A negative value stands for a size that is not known.
std::string ShowKiB(long kib) { return kib < 0 ? "?" : Show(static_cast<double>(kib) / 1024.0, "MiB"); }

std::string ShowMiB(const Spread& kib) {
  return Show(Spread{kib.median / 1024.0, kib.low / 1024.0, kib.high / 1024.0}, "MiB", 2);
}

std::string Ratio(double ratio) {
  char text[32];
  std::snprintf(text, sizeof text, "%.2fx", ratio);
  return text;
}

void PrintTable(const std::vector<Figure>& figures) {
  std::size_t width[4] = {6, 7, 9, 6};
  for (const Figure& f : figures) {
    width[0] = std::max(width[0], f.name.size());
    width[1] = std::max(width[1], f.cardlan.size());
    width[2] = std::max(width[2], f.reference.size());
    width[3] = std::max(width[3], f.target.size());
  }
  auto row = [&](const std::string& a, const std::string& b, const std::string& c, const std::string& d,
                 const char* e) {
    // The * in the format takes an int, hence the casts from size_t.
    std::printf("%-*s  %-*s  %-*s  %-*s  %s\n", static_cast<int>(width[0]), a.c_str(), static_cast<int>(width[1]),
                b.c_str(), static_cast<int>(width[2]), c.c_str(), static_cast<int>(width[3]), d.c_str(), e);
  };
  row("figure", "cardlan", "held against", "target", "met");
  int met = 0, counted = 0;
  for (const Figure& f : figures) {
    // A row without a target leaves the last column blank and stays out of both counts: yes, NO
    // and blank give "1 of 2 targets met".
    row(f.name, f.cardlan, f.reference, f.target, !f.met ? "" : *f.met ? "yes" : "NO");
    if (f.met) {
      ++counted;
      met += *f.met ? 1 : 0;
    }
  }
  std::printf("\n%d of %d targets met\n", met, counted);
}

}  // namespace bench
