/*
 * Holds the small helpers that the report's sections share: text for days, figures and rounds,
 * table rows, and two calculations, a moving average and a most common value. The text helpers
 * return plain strings and leave the writing to their callers. Tables are written as they go, with
 * elements closed by destructors, so a Table must go out of scope before anything that belongs
 * after it.
 */
#include "export/report_page_parts.h"

#include <array>
#include <cmath>

#include "rules/game_date.h"

namespace exporting::report_page {

std::string DayText(std::int32_t day) { return day == rules::kEarliestDay ? "no date" : rules::IsoDay(day); }

std::string Whole(double v) { return Fixed(v, 0); }

std::string Signed(double v, int decimals) {
  // The sign is chosen from the rounded text, so 0.004 at two decimals is "0.00" and not "+0.00".
  std::string text = Fixed(v, decimals);
  return text[0] == '-' || std::stod(text) == 0 ? text : "+" + text;
}

std::string Plural(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

std::string Strokes(const ChosenRound& r) { return Fixed(r.strokes, 0); }

std::string CourseText(const std::string& name) { return name.empty() ? "(no course name)" : name; }

std::string RoundTitle(const ChosenRound& r) {
  return DayText(r.day) + ", " + CourseText(r.course->name) + " with " + *r.partner + ": " + Strokes(r) +
         " strokes, par " + std::to_string(r.parPlayed) + " (file " + std::to_string(r.file + 1) + ", record " +
         std::to_string(r.recordNumber) + ")";
}

std::optional<rules::Tenths> Given(rules::Tenths t) {
  if (t == rules::kNoTenths) return std::nullopt;
  return t;
}

Cell Label(std::string text) { return {std::move(text), false}; }

void TableRow(HtmlWriter& w, HtmlName cellTag, std::initializer_list<Cell> cells) {
  HtmlElement row(w, "tr");
  for (const auto& c : cells) {
    if (c.number)
      w.element(cellTag, {{"class", "number"}}, c.text);
    else
      w.element(cellTag, c.text);
  }
  w.newline();
}

// The members are built in the order of their declaration and destroyed in reverse, so the table
// closes before the div around it.
Table::Table(HtmlWriter& w, std::initializer_list<Cell> heads)
    : wide_(w, "div", {{"class", "wide"}}), table_(w, "table") {
  w.newline();
  TableRow(w, "th", heads);
}

// The mean of the last five values, from the fifth on.
std::vector<std::pair<std::int32_t, double>> MovingAverage(const std::vector<TimeMark>& marks) {
  std::vector<std::pair<std::int32_t, double>> line;
  line.reserve(marks.size());
  std::array<double, 5> last{};
  std::size_t counted = 0;
  double sum = 0;
  for (const auto& mark : marks) {
    // One value that is not finite would stay in the running sum for good.
    if (!std::isfinite(mark.value)) continue;
    sum += mark.value;
    // The slot about to be overwritten holds the value from five marks back: for the sixth value,
    // counted is 5 and slot 0 still has the first.
    if (counted >= 5) sum -= last[counted % 5];
    last[counted % 5] = mark.value;
    if (++counted >= 5) line.emplace_back(mark.day, sum / 5);
  }
  return line;
}

int MostCommon(const std::map<int, int>& counts) {
  int value = 0, most = 0;
  for (const auto& [v, n] : counts)
    if (n > most && v > 0) value = v, most = n;
  return value;
}

}  // namespace exporting::report_page
