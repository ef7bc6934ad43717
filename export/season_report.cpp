#include "export/season_report.h"

#include <cmath>
#include <map>
#include <utility>

#include "export/field_values.h"
#include "export/html_text.h"
#include "export/svg_chart.h"
#include "rules/summary_figures.h"
#include "store/bytes.h"
#include "toolkit/number_format.h"

namespace exporting {

namespace {

using store::GameRecord;

constexpr const char* kStyle = R"(
body { font-family: "DejaVu Sans", Arial, sans-serif; color: #1b1b1b; background: #fff; margin: 1.5rem auto; max-width: 60rem; padding: 0 1rem; }
h1 { font-size: 1.6rem; margin: 0 0 .3rem; color: #1b5e20; }
h2 { font-size: 1.25rem; margin: 1.6rem 0 .5rem; border-bottom: 2px solid #2e7d32; break-after: avoid; }
h3 { font-size: 1rem; margin: 1rem 0 .3rem; break-after: avoid; }
table { border-collapse: collapse; margin: .4rem 0; font-size: .9rem; }
td, th { padding: .15rem .6rem; text-align: left; }
td.number { text-align: right; font-variant-numeric: tabular-nums; }
table.summary td:nth-child(3) { padding-left: 2rem; }
tr:nth-child(even) td { background: #f1f5f1; }
figure { margin: .5rem 0 1rem; break-inside: avoid; }
figcaption { font-size: .8rem; color: #555; }
svg.chart { width: 100%; height: auto; background: #fafcfa; border: 1px solid #d5dfd5; }
.grid { stroke: #c8d2c8; stroke-width: 1; }
.axis, .value, .label { font-size: 11px; fill: #333; }
.game-mark { fill: #2e7d32; }
.net-mark { fill: #f9a825; stroke: #6d4c00; stroke-width: .8; }
.course-mark { fill: #1565c0; }
.key { display: inline-block; width: .8em; height: .8em; margin-right: .3em; vertical-align: baseline; }
.note { font-size: .85rem; color: #555; }
@page { margin: 12mm; }
@media print { body { margin: 0; max-width: none; padding: 0; font-size: 10pt; } }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
)";

// The figures as the summary screen writes them, without the blanks of their columns.
std::string Shown(const std::string& text) { return store::Trim(text); }
std::string Count(std::int64_t value) { return Shown(toolkit::NumberText(value)); }
std::string Real(float value) { return Shown(toolkit::NumberText(value)); }
std::string Decimals(std::string_view picture, float value) { return Shown(toolkit::Picture(picture, value)); }

struct Figure {
  std::string label, value;
};

// The summary screen's rows, two figures to a row, in its order.
std::vector<std::pair<Figure, Figure>> SummaryRows(const rules::SummaryFigures& f) {
  const auto& t = f.totals;
  const auto& a = f.averages;
  return {
      {{"Total Games Played", Count(f.games)}, {"18 Hole Games", Count(f.eighteenHoleGames)}},
      {{"Total Holes Played", Real(t.holes)}, {"Total Strokes", Real(t.strokes)}},
      {{"* Stroke Average", Decimals("##.##", a.stroke)}, {"* NET Stroke Average", Decimals("##.##", a.netStroke)}},
      {{"Per Hole Average", Decimals("#.##", a.perHole)}, {"* NET Per Hole Average", Decimals("#.##", a.netPerHole)}},
      {{"Hole In One", Count(t.holesInOne)}, {"Double Eagle", Count(t.doubleEagles)}},
      {{"Eagle", Count(t.eagles)}, {"Birdie", Count(t.birdies)}},
      {{"Par", Count(t.pars)}, {"Bogey", Count(t.bogeys)}},
      {{"Double Bogey", Count(t.doubleBogeys)}, {"Triple Bogey", Count(t.tripleBogeys)}},
      {{"Others", Count(t.others)}, {"Sand Saves", Count(t.sandSaves)}},
      {{"Total Putts", Count(t.putts)}, {"Putting Average", Decimals("#.##", a.putting)}},
      {{"Greens in Regulation", Count(t.greens)}, {"Percent Greens in Reg.", Real(a.greensPercent) + "%"}},
      {{"FairWays Hit", Count(t.fairwaysHit)}, {"Percent FairWays Hit", Real(a.fairwaysPercent) + "%"}},
      {{"Total Green Fee", "$" + Decimals("####.##", t.greenFees)},
       {"Total Cart Fee", "$" + Decimals("###.##", t.cartFees)}},
  };
}

std::string SummaryTable(const rules::SummaryFigures& f) {
  std::string s = "<table class=\"summary\">\n";
  for (const auto& [left, right] : SummaryRows(f)) {
    s += "<tr><td>" + EscapeHtml(left.label) + "</td><td class=\"number\">" + EscapeHtml(left.value) + "</td><td>" +
         EscapeHtml(right.label) + "</td><td class=\"number\">" + EscapeHtml(right.value) + "</td></tr>\n";
  }
  s += "</table>\n<p class=\"note\">* For 18 hole games only.</p>\n";
  return s;
}

std::string Text(const std::string& stored) { return std::get<std::string>(TextValue(stored)); }
// A game file's name as valid UTF-8, as the page declares itself (a name from a system of
// another character set keeps U+FFFD for its stray bytes).
std::string FileName(const RecordsOf<GameRecord>& season) {
  return std::get<std::string>(FileNameValue(season.fileName()));
}

std::string MarkTitle(int number, const GameRecord& g) {
  return "Record " + std::to_string(number) + ", " + Text(g.GameDate) + ", " + Text(g.CourseName) + " with " +
         Text(g.Partner) + ": " + Real(g.TotalStrokes) + " strokes, NET " + Real(g.NetScore);
}

std::string HolesName(float holes) { return Real(holes) + "-hole games"; }

// The games of a file grouped by holes played (18, then 9, then any other count), in file order.
std::string SeasonCharts(const RecordsOf<GameRecord>& season) {
  std::map<float, std::vector<GameMark>, std::greater<>> groups;
  std::vector<GameMark> unnumbered;  // holes played is not a number: a group of its own
  for (std::size_t i = 0; i < season.records.size(); ++i) {
    const auto& g = season.records[i];
    int number = static_cast<int>(i + 1);
    GameMark mark{number, g.TotalStrokes, g.NetScore, MarkTitle(number, g)};
    (std::isnan(g.HolesPlayed) ? unnumbered : groups[g.HolesPlayed]).push_back(std::move(mark));
  }
  std::string s;
  auto chart = [&s](const std::string& name, const std::vector<GameMark>& marks) {
    s +=
        "<figure>\n<h3>" + EscapeHtml(name) + "</h3>\n" + GameScoreChart(marks) +
        "<figcaption><span class=\"key\" style=\"background:#2e7d32\"></span>strokes "
        "<span class=\"key\" style=\"background:#f9a825\"></span>NET score, by record number</figcaption>\n</figure>\n";
  };
  for (const auto& [holes, marks] : groups) chart(HolesName(holes), marks);
  if (!unnumbered.empty()) chart("Games without a number of holes", unnumbered);
  return s;
}

std::string SeasonSection(const RecordsOf<GameRecord>& season, const rules::SummaryFigures& figures) {
  return "<section class=\"season\">\n<h2>" + EscapeHtml(FileName(season)) + "</h2>\n" + SummaryTable(figures) +
         SeasonCharts(season) + "</section>\n";
}

// Average strokes per course and number of holes, over every game file.
std::string CourseSection(const SeasonReportData& data) {
  struct Sum {
    double strokes = 0;
    int games = 0;
  };
  std::map<std::pair<std::string, float>, Sum> sums;
  for (const auto& season : data.seasons)
    for (const auto& g : season.records) {
      if (!std::isfinite(g.TotalStrokes) || std::isnan(g.HolesPlayed)) continue;
      auto& sum = sums[{Text(g.CourseName), g.HolesPlayed}];
      sum.strokes += g.TotalStrokes;
      ++sum.games;
    }
  std::vector<LabelledValue> rows;
  for (const auto& [key, sum] : sums) {
    double average = sum.strokes / sum.games;
    rows.push_back({key.first + " (" + Real(key.second) + " holes)", average,
                    Decimals("###.#", static_cast<float>(average)) + " in " + std::to_string(sum.games) +
                        (sum.games == 1 ? " game" : " games")});
  }
  std::string s = "<section>\n<h2>Average strokes per course</h2>\n";
  if (rows.empty()) return s + "<p>No games.</p>\n</section>\n";
  return s + "<figure>\n" + HorizontalBarChart(rows) + "</figure>\n</section>\n";
}

std::string ComparisonSection(const SeasonReportData& data, const std::vector<rules::SummaryFigures>& figures) {
  const std::vector<std::string> series = {"Greens in regulation %", "Fairways hit %", "Putts per hole"};
  std::vector<SeasonGroup> groups;
  std::string legend = "<table>\n<tr><th>Season</th><th>Game file</th>";
  for (const auto& name : series) legend += "<th>" + EscapeHtml(name) + "</th>";
  legend += "</tr>\n";
  for (std::size_t i = 0; i < figures.size(); ++i) {
    const auto& a = figures[i].averages;
    SeasonGroup group{FileName(data.seasons[i]),
                      {{series[0], static_cast<double>(a.greensPercent), Real(a.greensPercent) + "%"},
                       {series[1], static_cast<double>(a.fairwaysPercent), Real(a.fairwaysPercent) + "%"},
                       {series[2], a.putting, Decimals("#.##", a.putting)}}};
    legend += "<tr><td><span class=\"key\" style=\"background:" + SeasonColour(i) + "\"></span>" +
              std::to_string(i + 1) + "</td><td>" + EscapeHtml(group.name) + "</td>";
    for (const auto& v : group.values) legend += "<td class=\"number\">" + EscapeHtml(v.valueText) + "</td>";
    legend += "</tr>\n";
    groups.push_back(std::move(group));
  }
  legend += "</table>\n";
  return "<section>\n<h2>Greens, fairways and putting per season</h2>\n<figure>\n" +
         SeasonComparisonChart(series, groups) + "</figure>\n" + legend + "</section>\n";
}

std::string Heading(const SeasonReportData& data) {
  int games = 0;
  for (const auto& season : data.seasons) games += static_cast<int>(season.records.size());
  return "<header>\n<h1>Golf season report</h1>\n<p>Current Index " + Decimals("##.#", data.currentIndex) +
         " &middot; Courses On Record " + std::to_string(data.courseCount) + " &middot; " +
         std::to_string(data.seasons.size()) + (data.seasons.size() == 1 ? " game file, " : " game files, ") +
         std::to_string(games) + (games == 1 ? " game" : " games") + "</p>\n</header>\n";
}

}  // namespace

std::string SeasonReportHtml(const SeasonReportData& data) {
  std::vector<rules::SummaryFigures> figures;
  for (const auto& season : data.seasons) figures.push_back(rules::SummarizeGames(season.records));
  std::string html =
      "<!DOCTYPE html>\n<html lang=\"en\">\n<head>\n<meta charset=\"utf-8\">\n"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\">\n"
      "<title>Golf season report</title>\n<style>" +
      std::string(kStyle) + "</style>\n</head>\n<body>\n" + Heading(data) + "<main>\n";
  for (std::size_t i = 0; i < data.seasons.size(); ++i) html += SeasonSection(data.seasons[i], figures[i]);
  html += CourseSection(data);
  html += ComparisonSection(data, figures);
  html += "</main>\n</body>\n</html>\n";
  return html;
}

}  // namespace exporting
