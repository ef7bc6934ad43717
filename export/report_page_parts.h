// The pieces the season report's sections share: how dates and figures are written,
// what a round's mark says, and tables that scroll on a narrow screen. Also the sections
// themselves, each a <section> of the page.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "export/html_writer.h"
#include "export/report_figures.h"
#include "export/svg_chart.h"

namespace exporting::report_page {

std::string DayText(std::int32_t day);  // "YYYY-MM-DD", or "no date"
std::string Whole(double v);
std::string Signed(double v, int decimals);  // "+0.45", "-0.10", "0.00"
std::string Plural(int n, const char* one, const char* many);
std::string Strokes(const ChosenRound& r);
std::string CourseText(const std::string& name);
std::string RoundTitle(const ChosenRound& r);
// A round's index figure, or nothing for rules::kNoTenths.
std::optional<rules::Tenths> Given(rules::Tenths t);
// The mean of the last five values, from the fifth on.
// Marks without a value (not a number) are passed over.
std::vector<std::pair<std::int32_t, double>> MovingAverage(const std::vector<TimeMark>& marks);
// The value counted most often among those above 0 (the smaller of a tie); 0 for none.
int MostCommon(const std::map<int, int>& counts);

struct Cell {
  std::string text;
  bool number = true;
};
Cell Label(std::string text);
void TableRow(HtmlWriter& w, HtmlName cellTag, std::initializer_list<Cell> cells);

// A table that scrolls sideways on a narrow screen rather than squeezing its figures.
class Table {
 public:
  Table(HtmlWriter& w, std::initializer_list<Cell> heads);

 private:
  HtmlElement wide_, table_;
};

// The sections over time: strokes per round, the index, putts, greens and fairways.
void StrokesSection(HtmlWriter& w, const std::vector<ChosenRound>& rounds);
void IndexSection(HtmlWriter& w, const std::vector<ChosenRound>& rounds);
void GameFiguresSection(HtmlWriter& w, const std::vector<ChosenRound>& rounds);
// The sections of sums: scoring per season, par 3s to 5s, courses, bests, nines, months.
void DistributionSection(HtmlWriter& w, const SeasonReportData& data);
void HoleParSection(HtmlWriter& w, const HoleSums& sums);
void CourseSection(HtmlWriter& w, const std::vector<ChosenRound>& rounds, const HoleSums& sums);
void BestsSection(HtmlWriter& w, const std::vector<ChosenRound>& rounds);
void NinesSection(HtmlWriter& w, const HoleSums& sums);
void MonthSection(HtmlWriter& w, const std::vector<ChosenRound>& rounds);

}  // namespace exporting::report_page
