/*
 * Draws the time, bar and stacked charts as SVG, written element by element through the HtmlWriter
 * in fixed drawing units. The time and bar charts scan their values for a range, make a ValueAxis
 * of it, and place grid and marks through its y; the stacked chart shares out a fixed width
 * instead. SVG paints in the order written, so the grid comes first and dots and baselines come
 * later. Damaged figures are replaced before they become coordinates. A time chart's marks must be
 * in day order, as its ends are read from the first and last.
 */
#include "export/svg_chart.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "rules/game_date.h"
#include "toolkit/number_format.h"

namespace exporting {

namespace {

// The drawing's own units; the page scales it to its width.
constexpr double kWidth = 560;
// The left margin holds the values and the turned axis title; the bottom one holds the tick
// labels, 18 below the plot, and the title, 40 below it.
constexpr double kLeft = 58, kRight = 14, kTop = 14, kBottom = 50;
// 560 - 58 - 14 leaves 488 units for the plot.
constexpr double kPlotWidth = kWidth - kLeft - kRight;

// A coordinate with one decimal; written by hand, as a page holds tens of thousands.
std::string N(double v) {
  // Larger values could leave the range of long long once multiplied by ten, and converting such a
  // double is undefined, as it is for a NaN; these go through Fixed.
  if (!std::isfinite(v) || std::fabs(v) >= 1e9) return Fixed(v, 1);
  const auto tenths = static_cast<long long>(toolkit::RoundHalfAway(v * 10));
  std::string text = tenths < 0 ? "-" : "";
  // The sign is written apart from the digits because -0.3 has -3 tenths, whose quotient by ten is
  // 0 and would lose it. Thus -2.57 becomes -26 tenths and the text "-2.6".
  unsigned long long magnitude = static_cast<unsigned long long>(tenths < 0 ? -tenths : tenths);
  text += std::to_string(magnitude / 10);
  text += '.';
  text += static_cast<char>('0' + magnitude % 10);
  return text == "-0.0" ? "0.0" : text;
}

double Finite(double v) { return std::isfinite(v) ? v : 0.0; }

// 1, 2 or 5 times a power of ten, at least `rough`.
double RoundStep(double rough) {
  // The negated test catches NaN as well as zero and negative steps, on which the search for a
  // power below would be meaningless.
  if (!(rough > 0) || !std::isfinite(rough)) return 1;
  // The largest power of ten at or below `rough`; the negative ones as 1/10^k, which rounds
  // to the same double as 10^-k.
  double power = 1;
  if (rough >= 1) {
    while (power * 10 <= rough) power *= 10;
  } else {
    double tens = 1;
    while (1 / tens > rough) tens *= 10;
    power = 1 / tens;
  }
  // Takes the first multiple that is large enough: 3.4 has power 1 and gives 5, 7 gives 10, and
  // 0.03 has power 0.01 and gives 0.05.
  for (double m : {1.0, 2.0, 5.0, 10.0})
    if (m * power >= rough) return m * power;
  return 10 * power;
}

// The value axis: from a round number at or below the lowest value to one at or above the
// highest, in about five steps.
struct ValueAxis {
  double low = 0, high = 1, step = 1;

  // Moves both ends outward to multiples of the step. For scores from 71 to 88, 17 / 5 = 3.4 gives
  // a step of 5 and an axis from 70 to 90.
  static ValueAxis Around(double lowest, double highest) {
    ValueAxis a;
    // A single value, or several equal ones, get a span of one to divide into steps.
    if (!(highest > lowest)) highest = lowest + 1;
    a.step = RoundStep((highest - lowest) / 5);
    a.low = std::floor(lowest / a.step) * a.step;
    a.high = std::ceil(highest / a.step) * a.step;
    if (a.high <= a.low) a.high = a.low + a.step;
    return a;
  }
  double y(double value, double top, double height) const {
    // SVG's y grows downward, so the height is taken off the foot of the plot: on an axis from 70
    // to 90 with top 14 and height 236, 80 lies at 132. The clamp keeps a value outside the axis
    // on its edge.
    return top + height - height * (std::clamp(Finite(value), low, high) - low) / (high - low);
  }
};

// A value on an axis: whole ones without decimals, huge ones (from a damaged file) in
// exponent form.
std::string AxisText(double v) {
  // Must come before the cast to long long below, which is undefined for values beyond that type.
  if (std::fabs(v) >= 1e9) {
    char buffer[32];
    auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
    return std::string(buffer, result.ptr);
  }
  // Adding up fractional steps can leave a tiny remainder where zero is meant, which would
  // otherwise be printed as "0.0".
  if (std::fabs(v) < 1e-9) return "0";
  return std::floor(v) == v ? std::to_string(static_cast<long long>(v)) : Fixed(v, 1);
}

Attribute Class(HtmlName name) { return {"class", std::string(name.view())}; }

// Leaves the svg element open for the caller to fill; EndChart closes it. The title and
// description inside it serve screen readers.
void StartChart(HtmlWriter& w, double height, const ChartLabel& label) {
  w.open("svg", {{"xmlns", "http://www.w3.org/2000/svg"},
                 {"class", "chart"},
                 {"viewBox", "0 0 " + N(kWidth) + " " + N(height)},
                 {"role", "img"},
                 {"aria-label", label.name}});
  w.element("title", label.name);
  w.element("desc", label.description);
  w.newline();
}

void EndChart(HtmlWriter& w) {
  w.close();
  w.newline();
}

void Text(HtmlWriter& w, HtmlName cssClass, double x, double y, const char* anchor, const std::string& text) {
  w.element("text", {Class(cssClass), {"x", N(x)}, {"y", N(y)}, {"text-anchor", anchor}}, text);
}

void Line(HtmlWriter& w, HtmlName cssClass, double x1, double y1, double x2, double y2) {
  w.empty("line", {Class(cssClass), {"x1", N(x1)}, {"y1", N(y1)}, {"x2", N(x2)}, {"y2", N(y2)}});
}

// The grid across the plot with the values at the left and the axis's title beside them.
void ValueGrid(HtmlWriter& w, const ValueAxis& axis, double top, double height, const std::string& title) {
  // Rounded, because a quotient of fractional steps may fall just short of a whole number and lose
  // the top line. From 70 to 90 by 5 gives 4 steps and so 5 lines.
  int steps = static_cast<int>(toolkit::RoundHalfAway((axis.high - axis.low) / axis.step));
  for (int i = 0; i <= steps; ++i) {
    double value = axis.low + axis.step * i;
    double y = axis.y(value, top, height);
    Line(w, "grid", kLeft, y, kLeft + kPlotWidth, y);
    // Text is placed by its baseline; 4 units down sets the figures about level with their grid
    // line.
    Text(w, "axis", kLeft - 6, y + 4, "end", AxisText(value));
  }
  double middle = top + height / 2;
  w.element("text",
            {{"class", "axis-title"},
             {"x", N(14)},
             {"y", N(middle)},
             {"text-anchor", "middle"},
             {"transform", "rotate(-90 14 " + N(middle) + ")"}},
            title);
  w.newline();
}

// The time axis: ticks on the first of a month, every 1, 2, 3, 6 months or 1, 2, 5, 10
// years, as many as fit; labelled "YYYY-MM", or "YYYY" for steps of years.
void TimeTicks(HtmlWriter& w, std::int32_t first, std::int32_t last, double bottom,
               const std::function<double(std::int32_t)>& x) {
  int from = rules::MonthNumber(first), to = rules::MonthNumber(last);
  int step = 1;
  // Takes the first step that leaves at most 5 in whole division: 14 months give 14, 7, then 4, so
  // a tick every 3 months. If none fits, the last one stays.
  for (int s : {1, 2, 3, 6, 12, 24, 60, 120, 240, 600}) {
    step = s;
    if ((to - from) / s <= 5) break;
  }
  // Starts at the first multiple of the step after the opening month, whose own first day may lie
  // before the axis. From April 2021 with a step of 3 the first tick is July 2021. Months count
  // from 0 within a year, hence the + 1 below.
  for (int m = (from / step + 1) * step; m <= to; m += step) {
    rules::CalendarDate date{m / 12, m % 12 + 1, 1};
    double at = x(rules::DayNumber(date));
    Line(w, "tick", at, bottom, at, bottom + 5);
    char label[16];
    // Steps of 12 months or more fall on January, so the year says enough.
    if (step >= 12)
      std::snprintf(label, sizeof label, "%04d", date.year);
    else
      std::snprintf(label, sizeof label, "%04d-%02d", date.year, date.month);
    // A label at either end of the axis stays inside the drawing.
    const char* anchor = at > kLeft + kPlotWidth - 24 ? "end" : at < kLeft + 24 ? "start" : "middle";
    w.element("text",
              {{"class", "axis time-tick"},
               {"x", N(at)},
               {"y", N(bottom + 18)},
               {"text-anchor", anchor},
               {"data-date", rules::IsoText(date)}},
              label);
  }
  Text(w, "axis-title", kLeft + kPlotWidth / 2, bottom + 40, "middle", "Date");
  w.newline();
}

}  // namespace

std::string Fixed(double value, int decimals) {
  char buffer[64];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, Finite(value), std::chars_format::fixed, decimals);
  // A number too long for the buffer in fixed notation gives "0" and not cut-off digits.
  if (result.ec != std::errc()) return "0";
  std::string text(buffer, result.ptr);
  // A small negative value can round to zero and keep its sign, as -0.04 does with one decimal;
  // the sign is dropped for up to two decimals.
  return text == "-0" || text == "-0.0" || text == "-0.00" ? text.substr(1) : text;
}

void WriteTimeChart(HtmlWriter& w, const TimeChart& chart) {
  const double height = 300, plotHeight = height - kTop - kBottom;
  std::int32_t first = 0, last = 0;
  if (!chart.marks.empty()) first = chart.marks.front().day, last = chart.marks.back().day;
  // A mark without a value (not a number) stands at the foot of the axis, which the other
  // values and the par line span.
  double lowest = INFINITY, highest = -INFINITY;
  // Starting the range from par keeps the par line inside the plot even when all scores lie on one
  // side of it.
  if (chart.parLine && std::isfinite(*chart.parLine)) lowest = highest = *chart.parLine;
  for (const auto& m : chart.marks)
    if (std::isfinite(m.value)) lowest = std::min(lowest, m.value), highest = std::max(highest, m.value);
  // Still crossed over means there was neither a par nor a finite value; the axis then runs from 0
  // to 1.
  if (lowest > highest) lowest = 0, highest = 1;
  ValueAxis axis = chart.fixedRange ? ValueAxis{chart.fixedRange->first, chart.fixedRange->second,
                                                (chart.fixedRange->second - chart.fixedRange->first) / 5}
                                    : ValueAxis::Around(lowest, highest);
  // A little room at both ends, so that the first and last marks are not on the frame.
  double pad = std::max(15.0, static_cast<double>(last - first) * 0.03);
  double start = first - pad, end = last + pad;
  auto x = [&](std::int32_t day) { return kLeft + kPlotWidth * (day - start) / (end - start); };
  // A missing value goes to the foot explicitly: on an axis reaching below zero, the 0 that Finite
  // gives would look like a real figure.
  auto y = [&](double value) { return axis.y(std::isfinite(value) ? value : axis.low, kTop, plotHeight); };

  StartChart(w, height, chart.label);
  ValueGrid(w, axis, kTop, plotHeight, chart.valueTitle);
  TimeTicks(w, static_cast<std::int32_t>(std::ceil(start)), static_cast<std::int32_t>(end), kTop + plotHeight, x);
  if (chart.parLine) Line(w, "par-line", kLeft, y(*chart.parLine), kLeft + kPlotWidth, y(*chart.parLine));
  for (const auto& line : chart.lines) {
    // One point makes no line.
    if (line.points.size() < 2) continue;
    // The points are handed to the writer pair by pair, so a long line is not first built up as
    // one string.
    w.empty("polyline", {Class(line.cssClass)}, "points", [&](const PageSink& write) {
      for (std::size_t i = 0; i < line.points.size(); ++i) {
        if (i > 0) write(" ");
        write(N(x(line.points[i].first)) + "," + N(y(line.points[i].second)));
      }
    });
    w.newline();
  }
  for (const auto& m : chart.marks) {
    w.open("circle", {Class(m.highlighted ? chart.highlightClass : chart.markClass),
                      {"cx", N(x(m.day))},
                      {"cy", N(y(m.value))},
                      {"r", m.highlighted ? "4.5" : "3.5"},
                      {"data-date", rules::IsoDay(m.day)}});
    // Browsers show a title inside a shape as its tooltip. The callback gets the mark's item, the
    // caller's own index, not its place among the marks.
    w.element("title", chart.title(m.item));
    w.close();
    w.newline();
  }
  EndChart(w);
}

void WriteBarChart(HtmlWriter& w, const BarChart& chart) {
  const double height = chart.height, plotHeight = height - kTop - kBottom;
  // Starting both at 0 keeps the zero line on the axis, from which the bars are measured.
  double lowest = 0, highest = 0;
  for (const auto& b : chart.bars) {
    lowest = std::min(lowest, Finite(b.value));
    highest = std::max(highest, Finite(b.value));
  }
  // With the axis ending at 0, a negative value is clamped to it and its bar has no height.
  if (!chart.signedValues) lowest = 0;
  ValueAxis axis = ValueAxis::Around(lowest, highest);
  auto y = [&](double value) { return axis.y(value, kTop, plotHeight); };
  StartChart(w, height, chart.label);
  ValueGrid(w, axis, kTop, plotHeight, chart.valueTitle);
  // Counting at least one bar avoids dividing by zero on an empty chart. Twelve bars get slots of
  // about 40.7 units, of which a bar fills 70 percent.
  const double slot = kPlotWidth / static_cast<double>(std::max<std::size_t>(chart.bars.size(), 1));
  const double zero = y(0);
  for (std::size_t i = 0; i < chart.bars.size(); ++i) {
    const auto& b = chart.bars[i];
    // A rect needs its upper edge and a height that is not negative, so the smaller y is the top:
    // the value for a positive bar, the zero line for a negative one.
    double left = kLeft + slot * static_cast<double>(i), top = std::min(zero, y(b.value));
    w.open("rect", {Class(Finite(b.value) < 0 ? chart.belowClass : chart.barClass),
                    {"x", N(left + slot * 0.15)},
                    {"y", N(top)},
                    {"width", N(std::max(slot * 0.7, 0.5))},
                    {"height", N(std::fabs(y(b.value) - zero))}});
    w.element("title", b.title);
    w.close();
    // The figure stands clear of the bar's far end, above a positive bar and below a negative one.
    if (!b.valueText.empty())
      Text(w, "value", left + slot / 2, Finite(b.value) < 0 ? top + std::fabs(y(b.value) - zero) + 13 : top - 4,
           "middle", b.valueText);
    if (!b.label.empty()) Text(w, "axis", left + slot / 2, kTop + plotHeight + 18, "middle", b.label);
    w.newline();
  }
  // Drawn after the bars so that they do not cover it.
  if (chart.signedValues) Line(w, "baseline", kLeft, zero, kLeft + kPlotWidth, zero);
  Text(w, "axis-title", kLeft + kPlotWidth / 2, height - 10, "middle", chart.categoryTitle);
  EndChart(w);
}

void WriteStackedChart(HtmlWriter& w, const StackedChart& chart) {
  static constexpr HtmlName kParts[] = {"part-0", "part-1", "part-2", "part-3", "part-4", "part-5"};
  const double rowHeight = 42, labelHeight = 20;
  const double height = kTop * 2 + rowHeight * static_cast<double>(std::max<std::size_t>(chart.rows.size(), 1));
  StartChart(w, height, chart.label);
  const double left = 14, width = kWidth - 28;
  for (std::size_t r = 0; r < chart.rows.size(); ++r) {
    const auto& row = chart.rows[r];
    double y = kTop + rowHeight * static_cast<double>(r);
    Text(w, "label", left, y + 15, "start", row.label);
    double total = 0;
    // Negative and non-finite parts count as 0 here and in the share below, so that the shares are
    // fractions of the same total.
    for (double part : row.parts) total += std::max(Finite(part), 0.0);
    double at = left;
    for (std::size_t p = 0; p < row.parts.size() && p < std::size(kParts); ++p) {
      // A row without holes gets shares of 0 and not a division by zero. Parts of 2, 6 and 10 make
      // 18, so the first fills a ninth of the 532 units, about 59.1, and the next starts where it
      // ends.
      double share = total > 0 ? std::max(Finite(row.parts[p]), 0.0) / total : 0;
      w.open("rect", {Class(kParts[p]),
                      {"x", N(at)},
                      {"y", N(y + labelHeight)},
                      {"width", N(width * share)},
                      {"height", N(rowHeight - labelHeight - 4)}});
      std::string name = p < chart.partNames.size() ? chart.partNames[p] : "";
      w.element("title",
                row.label + ", " + name + ": " + AxisText(row.parts[p]) + " holes (" + Fixed(share * 100, 1) + "%)");
      w.close();
      at += width * share;
    }
    w.newline();
  }
  EndChart(w);
}

void WriteLegend(HtmlWriter& w, std::span<const LegendKey> keys) {
  HtmlElement legend(w, "p", {{"class", "legend"}});
  for (const auto& key : keys) {
    HtmlElement entry(w, "span", {{"class", "legend-entry"}});
    // The swatch is an empty span whose size and colour come from the style sheet's key classes,
    // so a new key needs a rule there to be seen.
    w.open("span", {{"class", "key " + std::string(key.cssClass.view())}});
    w.close();
    w.text(key.name);
  }
}

}  // namespace exporting
