#include "export/season_report.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <map>

#include "export/day_calendar.h"
#include "export/field_values.h"
#include "export/report_figures.h"
#include "export/svg_chart.h"

namespace exporting {

namespace {

using rules::Tenths;

// Every colour of the page, once; the classes below name them.
constexpr RawHtml kStyle(R"(
:root { --ink: #1b1b1b; --muted: #555; --rule: #2e7d32; --title: #1b5e20; --stripe: #f1f5f1;
  --panel: #fafcfa; --frame: #d5dfd5; --grid: #dde5dd; --round: #2e7d32; --average: #e65100;
  --par: #c62828; --index: #1565c0; --counting: #f9a825; --counting-edge: #6d4c00; --bar: #1565c0;
  --below: #2e7d32; --above: #c62828;
  --part0: #6a1b9a; --part1: #1565c0; --part2: #2e7d32; --part3: #f9a825; --part4: #ef6c00; --part5: #b71c1c; }
body { font-family: "DejaVu Sans", Arial, sans-serif; color: var(--ink); background: #fff; margin: 1.5rem auto;
  max-width: 60rem; padding: 0 1rem; line-height: 1.4; }
h1 { font-size: 1.6rem; margin: 0 0 .3rem; color: var(--title); }
h2 { font-size: 1.25rem; margin: 1.8rem 0 .5rem; border-bottom: 2px solid var(--rule); break-after: avoid; }
h3 { font-size: 1rem; margin: 1rem 0 .3rem; break-after: avoid; }
.lead { font-size: 1.05rem; margin: .2rem 0; }
nav { margin: .6rem 0; font-size: .9rem; }
nav a { color: var(--title); margin-right: .5rem; white-space: nowrap; }
.wide { overflow-x: auto; }
table { border-collapse: collapse; margin: .4rem 0; font-size: .9rem; }
td, th { padding: .15rem .5rem; text-align: left; vertical-align: top; white-space: nowrap; }
th { border-bottom: 1px solid var(--frame); }
td.number, th.number { text-align: right; font-variant-numeric: tabular-nums; }
tr:nth-child(even) td { background: var(--stripe); }
figure { margin: .5rem 0 1.2rem; break-inside: avoid; max-width: 46rem; }
.small-charts { display: grid; grid-template-columns: repeat(auto-fill, minmax(20rem, 1fr)); gap: 0 1.2rem; }
.small-charts figure { max-width: none; }
.note, .legend { font-size: .85rem; color: var(--muted); margin: .2rem 0; }
svg.chart { width: 100%; height: auto; background: var(--panel); border: 1px solid var(--frame); }
svg.chart text { font-size: 12px; fill: var(--ink); }
svg.chart .axis-title { font-size: 12px; font-weight: bold; }
.grid { stroke: var(--grid); stroke-width: 1; }
.tick, .baseline { stroke: var(--muted); stroke-width: 1; }
.game-mark { fill: var(--round); fill-opacity: .8; }
.trend-mark { fill: var(--round); fill-opacity: .6; }
.differential-mark { fill: var(--index); fill-opacity: .45; }
.counting-mark { fill: var(--counting); stroke: var(--counting-edge); stroke-width: 1; }
.average-line { fill: none; stroke: var(--average); stroke-width: 2.5; }
.index-line { fill: none; stroke: var(--index); stroke-width: 2.5; }
.par-line { stroke: var(--par); stroke-width: 1.5; stroke-dasharray: 6 4; }
.bar { fill: var(--bar); }
.bar-above { fill: var(--above); }
.bar-below { fill: var(--below); }
.part-0 { fill: var(--part0); } .key-part-0 { background: var(--part0); }
.part-1 { fill: var(--part1); } .key-part-1 { background: var(--part1); }
.part-2 { fill: var(--part2); } .key-part-2 { background: var(--part2); }
.part-3 { fill: var(--part3); } .key-part-3 { background: var(--part3); }
.part-4 { fill: var(--part4); } .key-part-4 { background: var(--part4); }
.part-5 { fill: var(--part5); } .key-part-5 { background: var(--part5); }
.legend-entry { white-space: nowrap; margin-right: .4em; }
.key { display: inline-block; width: .9em; height: .9em; margin: 0 .3em 0 .6em; vertical-align: -.1em; }
.key-round { background: var(--round); }
.key-counting { background: var(--counting); }
.key-differential { background: var(--index); opacity: .45; }
.key-average, .key-index, .key-par { height: .25em; vertical-align: .2em; }
.key-average { background: var(--average); }
.key-index { background: var(--index); }
.key-par { background: var(--par); }
@media (max-width: 600px) {
  body { margin: .8rem auto; padding: 0 .5rem; }
  svg.chart text, svg.chart .axis-title { font-size: 17px; }
  td, th { padding: .15rem .3rem; }
}
@page { margin: 12mm; }
@media print { body { margin: 0; max-width: none; padding: 0; font-size: 10pt; } nav { display: none; }
  .wide { overflow: visible; } }
* { -webkit-print-color-adjust: exact; print-color-adjust: exact; }
)");

std::string DayText(std::int32_t day) { return day == rules::kEarliestDay ? "no date" : IsoDay(day); }

std::string Whole(double v) { return Fixed(v, 0); }

std::string Signed(double v, int decimals) {
  std::string text = Fixed(v, decimals);
  return text[0] == '-' || std::stod(text) == 0 ? text : "+" + text;
}

std::string Plural(int n, const char* one, const char* many) { return std::to_string(n) + " " + (n == 1 ? one : many); }

std::string Strokes(const ChosenRound& r) { return Fixed(r.details->strokes, 0); }

std::string CourseText(const std::string& name) { return name.empty() ? "(no course name)" : name; }

std::string RoundTitle(const ChosenRound& r) {
  return DayText(r.score->day) + ", " + CourseText(r.details->courseName) + " with " + r.details->partner + ": " +
         Strokes(r) + " strokes, par " + std::to_string(r.round->parPlayed) + " (file " +
         std::to_string(r.round->file + 1) + ", record " + std::to_string(r.round->recordNumber) + ")";
}

bool Dated(const ChosenRound& r) { return r.score->day != rules::kEarliestDay; }

// ---- tables

struct Cell {
  std::string text;
  bool number = true;
};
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

// A table that scrolls sideways on a narrow screen rather than squeezing its figures.
class Table {
 public:
  Table(HtmlWriter& w, std::initializer_list<Cell> heads) : wide_(w, "div", {{"class", "wide"}}), table_(w, "table") {
    w.newline();
    TableRow(w, "th", heads);
  }

 private:
  HtmlElement wide_, table_;
};

// ---- sections

void Heading(HtmlWriter& w, const SeasonReportData& data, const rules::HandicapHistory& history,
             const std::vector<ChosenRound>& rounds) {
  HtmlElement header(w, "header");
  w.element("h1", data.golferName.empty() ? "Golf report" : "Golf report: " + data.golferName);
  w.newline();
  std::vector<std::int32_t> days;
  for (const auto& r : rounds)
    if (Dated(r)) days.push_back(r.score->day);
  std::string range = days.empty() ? "No dated rounds" : DayText(days.front()) + " to " + DayText(days.back());
  w.element("p", {{"class", "lead"}},
            range + " \u00B7 " + Plural(static_cast<int>(rounds.size()), "round", "rounds") + " in " +
                Plural(static_cast<int>(data.fileNames.size()), "game file", "game files"));
  w.newline();
  {
    HtmlElement p(w, "p", {{"class", "lead"}});
    w.text("Handicap index ");
    w.element("strong", history.index ? rules::TenthsText(*history.index) : "none yet");
    w.text(history.index
               ? " (World Handicap System, from every round on file" +
                     std::string(history.lowIndex ? "; low index " + rules::TenthsText(*history.lowIndex) : "") +
                     (history.cap != rules::IndexCap::None ? "; " + std::string(IndexCapText(history.cap)) : "") + ")"
               : " (an index needs three rounds on a course of the course file)");
    w.text(" \u00B7 Index on record " + Fixed(data.recordedIndex, 1));
  }
  w.newline();
  const auto& c = data.choice;
  if (c.any()) {
    std::string chosen = "Rounds chosen:";
    if (c.fromDay) chosen += " from " + DayText(*c.fromDay);
    if (c.toDay) chosen += " to " + DayText(*c.toDay);
    if (c.course) chosen += " on " + *c.course;
    w.element("p", {{"class", "note"}}, chosen);
    w.newline();
  }
}

// Links to the sections, for a long page on a small screen.
void Contents(HtmlWriter& w) {
  static constexpr std::pair<const char*, const char*> kSections[] = {
      {"strokes", "Strokes"}, {"index", "Index"}, {"scoring", "Scoring"}, {"by-par", "Par 3s, 4s, 5s"},
      {"courses", "Courses"}, {"bests", "Bests"}, {"nines", "Nines"},     {"putts", "Putts, greens, fairways"},
      {"months", "Months"}};
  HtmlElement nav(w, "nav", {{"aria-label", "Sections"}});
  for (const auto& [id, name] : kSections) {
    w.element("a", {{"href", std::string("#") + id}}, name);
    w.text(" ");
  }
}

// The mean of the last five values, from the fifth on.
std::vector<std::pair<std::int32_t, double>> MovingAverage(const std::vector<TimeMark>& marks) {
  std::vector<std::pair<std::int32_t, double>> line;
  double sum = 0;
  for (std::size_t i = 0; i < marks.size(); ++i) {
    sum += marks[i].value;
    if (i >= 5) sum -= marks[i - 5].value;
    if (i >= 4) line.emplace_back(marks[i].day, sum / 5);
  }
  return line;
}

int MostCommonPar(const std::vector<const ChosenRound*>& rounds) {
  std::map<int, int> count;
  for (const auto* r : rounds) ++count[r->round->parPlayed];
  int par = 0, most = 0;
  for (const auto& [p, n] : count)
    if (n > most && p > 0) par = p, most = n;
  return par;
}

void StrokesChart(HtmlWriter& w, const std::string& name, const std::vector<const ChosenRound*>& rounds) {
  TimeChart chart;
  chart.valueTitle = "Strokes per round";
  for (const auto* r : rounds) {
    double strokes = r->details->strokes;
    chart.marks.push_back({r->score->day, strokes > 0 && std::isfinite(strokes) ? strokes : NAN, RoundTitle(*r)});
  }
  std::vector<TimeMark> scored;
  std::copy_if(chart.marks.begin(), chart.marks.end(), std::back_inserter(scored),
               [](const TimeMark& m) { return std::isfinite(m.value); });
  chart.lines.push_back({"average-line", MovingAverage(scored)});
  int par = MostCommonPar(rounds);
  if (par > 0) chart.parLine = par;
  chart.label = {"Strokes per " + name + " round",
                 "One dot per " + name + " round at its date (" + std::to_string(rounds.size()) +
                     " rounds), the mean of the last five rounds as a line" +
                     (par > 0 ? ", and par " + std::to_string(par) + " as a dashed line" : std::string()) + "."};
  HtmlElement figure(w, "figure");
  w.element("h3", chart.label.name);
  WriteTimeChart(w, chart);
  const LegendKey keys[] = {{"key-round", "round"},
                            {"key-average", "mean of the last 5 rounds"},
                            {"key-par", par > 0 ? "par " + std::to_string(par) : "par"}};
  WriteLegend(w, keys);
}

void StrokesSection(HtmlWriter& w, const std::vector<ChosenRound>& rounds) {
  HtmlElement section(w, "section", {{"id", "strokes"}});
  w.element("h2", "Strokes per round");
  std::vector<const ChosenRound*> eighteen, nine, other;
  int undated = 0;
  for (const auto& r : rounds) {
    if (!Dated(r)) {
      ++undated;
      continue;
    }
    (r.round->holes == 18 ? eighteen : r.round->holes == 9 ? nine : other).push_back(&r);
  }
  if (eighteen.empty() && nine.empty() && other.empty()) w.element("p", "No rounds with a date.");
  if (!eighteen.empty()) StrokesChart(w, "18-hole", eighteen);
  if (!nine.empty()) StrokesChart(w, "9-hole", nine);
  if (!other.empty()) StrokesChart(w, "other", other);
  if (undated > 0)
    w.element("p", {{"class", "note"}},
              Plural(undated, "round comes", "rounds come") +
                  " before the first readable date of the files and cannot be placed on the time axis.");
}

void IndexSection(HtmlWriter& w, const std::vector<ChosenRound>& rounds) {
  HtmlElement section(w, "section", {{"id", "index"}});
  w.element("h2", "Handicap index");
  TimeChart chart;
  chart.valueTitle = "Index (strokes)";
  chart.markClass = "differential-mark";
  TimeLine index{"index-line", {}};
  std::vector<const ChosenRound*> scored;
  for (const auto& r : rounds) {
    if (!Dated(r)) continue;
    if (r.score->indexAfter) index.points.emplace_back(r.score->day, rules::TenthsValue(*r.score->indexAfter));
    if (!r.score->differential) continue;
    scored.push_back(&r);
    chart.marks.push_back({r.score->day, rules::TenthsValue(*r.score->differential),
                           DayText(r.score->day) + ", " + CourseText(r.details->courseName) + ": differential " +
                               rules::TenthsText(*r.score->differential) + (r.score->counting ? ", counts" : "") +
                               (r.score->indexAfter ? "; index after " + rules::TenthsText(*r.score->indexAfter) : ""),
                           r.score->counting});
  }
  if (chart.marks.empty()) {
    w.element("p", "No differentials: a round needs its course in the course file (rating and slope).");
    return;
  }
  chart.lines.push_back(std::move(index));
  chart.label = {"Handicap index after every score",
                 "The index after each score as a line, and each score's differential as a dot (" +
                     std::to_string(chart.marks.size()) +
                     " differentials); the differentials of the latest index "
                     "are marked."};
  {
    HtmlElement figure(w, "figure");
    WriteTimeChart(w, chart);
    const LegendKey keys[] = {{"key-index", "index after the score"},
                              {"key-differential", "differential"},
                              {"key-counting", "counts for the latest index"}};
    WriteLegend(w, keys);
  }
  w.element("h3", "The latest scores");
  Table table(w, {Label("Date"),
                  Label("Course"),
                  {"Holes"},
                  {"Gross"},
                  {"Adjusted"},
                  {"Differential"},
                  Label("Counts"),
                  {"Index after"}});
  std::size_t from = scored.size() > 20 ? scored.size() - 20 : 0;
  auto tenths = [](const std::optional<Tenths>& t) { return t ? rules::TenthsText(*t) : std::string(); };
  for (std::size_t i = from; i < scored.size(); ++i) {
    const auto& r = *scored[i];
    TableRow(w, "td",
             {Label(DayText(r.score->day)),
              Label(CourseText(r.details->courseName)),
              {std::to_string(r.round->holes)},
              {Strokes(r)},
              {r.score->adjustedGross ? std::to_string(*r.score->adjustedGross) : ""},
              {tenths(r.score->differential)},
              Label(r.score->counting ? "\u2713" : ""),
              {tenths(r.score->indexAfter)}});
  }
}

std::string SeasonName(const SeasonReportData& data, std::size_t i, const SeasonFigures& season) {
  std::string name = std::get<std::string>(FileNameValue(data.fileNames[i]));
  if (season.firstDay)
    name += " (" + IsoDay(*season.firstDay).substr(0, 7) + " to " + IsoDay(*season.lastDay).substr(0, 7) + ")";
  return name;
}

void DistributionSection(HtmlWriter& w, const SeasonReportData& data, const std::vector<ChosenRound>& rounds) {
  HtmlElement section(w, "section", {{"id", "scoring"}});
  w.element("h2", "Scores on the holes");
  auto seasons = FiguresBySeason(data, rounds);
  // The seasons in the order they were played (one without a date last), not as named.
  std::vector<std::size_t> order;
  for (std::size_t i = 0; i < seasons.size(); ++i)
    if (seasons[i].rounds > 0) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return seasons[a].firstDay.value_or(INT32_MAX) < seasons[b].firstDay.value_or(INT32_MAX);
  });
  StackedChart chart;
  chart.partNames.assign(kScoreClassNames.begin(), kScoreClassNames.end());
  for (std::size_t i : order)
    chart.rows.push_back({SeasonName(data, i, seasons[i]), {seasons[i].classes.begin(), seasons[i].classes.end()}});
  if (chart.rows.empty()) {
    w.element("p", "No holes played.");
    return;
  }
  chart.label = {"Scoring per season",
                 "For each game file, the share of its holes played as eagles or better, birdies, pars, bogeys, "
                 "double bogeys and worse."};
  {
    HtmlElement figure(w, "figure");
    WriteStackedChart(w, chart);
    static constexpr HtmlName kParts[] = {"key-part-0", "key-part-1", "key-part-2",
                                          "key-part-3", "key-part-4", "key-part-5"};
    std::vector<LegendKey> keys;
    for (std::size_t p = 0; p < kScoreClasses; ++p) keys.push_back({kParts[p], kScoreClassNames[p]});
    WriteLegend(w, keys);
  }
  Table table(
      w,
      {Label("Season"), {"Rounds"}, {"Eagles or better"}, {"Birdies"}, {"Pars"}, {"Bogeys"}, {"Doubles"}, {"Worse"}});
  for (std::size_t i : order) {
    const auto& s = seasons[i];
    std::int64_t holes = 0;
    for (auto n : s.classes) holes += n;
    auto share = [&](std::size_t k) {
      return std::to_string(s.classes[k]) + " (" + Fixed(holes ? 100.0 * s.classes[k] / holes : 0, 0) + "%)";
    };
    TableRow(w, "td",
             {Label(SeasonName(data, i, s)),
              {std::to_string(s.rounds)},
              {share(0)},
              {share(1)},
              {share(2)},
              {share(3)},
              {share(4)},
              {share(5)}});
  }
}

void HoleParSection(HtmlWriter& w, const std::vector<ChosenRound>& rounds) {
  HtmlElement section(w, "section", {{"id", "by-par"}});
  w.element("h2", "Par 3s, 4s and 5s");
  auto byPar = ToParByHolePar(rounds);
  BarChart chart;
  chart.valueTitle = "Strokes over par per hole";
  chart.categoryTitle = "Holes by their par";
  chart.signedValues = true;
  chart.barClass = "bar-above";
  for (int par = 3; par <= 5; ++par) {
    const auto& t = byPar[static_cast<std::size_t>(par - 3)];
    auto average = t.average();
    std::string label = "Par " + std::to_string(par);
    chart.bars.push_back({label, average.value_or(0), average ? Signed(*average, 2) : "none",
                          label + " holes: " + (average ? Signed(*average, 2) : "none played") + " in " +
                              std::to_string(t.holes) + " holes"});
  }
  chart.height = 220;
  chart.label = {"Average against par on par 3s, 4s and 5s",
                 "The mean strokes over par on the par-3, par-4 and par-5 holes played: " + chart.bars[0].valueText +
                     ", " + chart.bars[1].valueText + " and " + chart.bars[2].valueText + "."};
  HtmlElement figure(w, "figure");
  WriteBarChart(w, chart);
}

std::string MostCommon(const std::map<int, int>& counts) {
  int value = 0, most = 0;
  for (const auto& [v, n] : counts)
    if (n > most) value = v, most = n;
  return std::to_string(value);
}

void CourseHoles(HtmlWriter& w, const CourseFigures& course) {
  BarChart chart;
  chart.valueTitle = "Strokes over par";
  chart.categoryTitle = "Hole";
  chart.signedValues = true;
  chart.barClass = "bar-above";
  std::optional<std::size_t> hardest, easiest;
  for (std::size_t h = 0; h < 18; ++h) {
    auto average = course.holes[h].average();
    if (!average) continue;
    if (!hardest || *average > *course.holes[*hardest].average()) hardest = h;
    if (!easiest || *average < *course.holes[*easiest].average()) easiest = h;
    std::string hole = std::to_string(h + 1);
    chart.bars.push_back({hole, *average, "",
                          "Hole " + hole + " (par " + std::to_string(course.holePar[h]) + "): " + Signed(*average, 2) +
                              " in " + Plural(static_cast<int>(course.holes[h].holes), "round", "rounds")});
  }
  if (!hardest) return;
  auto holeText = [&](std::size_t h) {
    return "hole " + std::to_string(h + 1) + " (par " + std::to_string(course.holePar[h]) + ", " +
           Signed(*course.holes[h].average(), 2) + ")";
  };
  std::string verdict = "Hardest " + holeText(*hardest) + ", easiest " + holeText(*easiest) + ".";
  chart.height = 220;
  chart.label = {"Holes of " + CourseText(course.name) + " against par",
                 "The mean strokes over par on each hole of " + CourseText(course.name) + ". " + verdict};
  HtmlElement figure(w, "figure");
  w.element("h3", CourseText(course.name));
  WriteBarChart(w, chart);
  w.element("p", {{"class", "note"}}, verdict);
}

void CourseSection(HtmlWriter& w, const std::vector<ChosenRound>& rounds) {
  HtmlElement section(w, "section", {{"id", "courses"}});
  w.element("h2", "Courses");
  auto courses = FiguresByCourse(rounds);
  if (courses.empty()) {
    w.element("p", "No rounds.");
    return;
  }
  {
    Table table(w, {Label("Course"),
                    {"Holes"},
                    {"Rounds"},
                    {"Average"},
                    {"Best"},
                    {"Par"},
                    {"Rating"},
                    {"Slope"},
                    {"Mean differential"}});
    for (const auto& course : courses)
      for (const auto& row : course.rows) {
        double mean = 0;
        for (Tenths d : row.differentials) mean += rules::TenthsValue(d);
        TableRow(w, "td",
                 {Label(CourseText(course.name)),
                  {row.holes ? std::to_string(row.holes) : "other"},
                  {std::to_string(row.rounds)},
                  {row.best ? Fixed(row.strokes / row.rounds, 1) : ""},
                  {row.best ? Whole(*row.best) : ""},
                  {MostCommon(row.pars)},
                  {course.rating ? Fixed(course.rating->rating, 1) : "not on file"},
                  {course.rating ? Whole(course.rating->slope) : ""},
                  {row.differentials.empty() ? "" : Fixed(mean / static_cast<double>(row.differentials.size()), 1)}});
      }
  }
  w.element("p", {{"class", "note"}}, "The mean differential is of the course's 18-hole scores.");
  HtmlElement charts(w, "div", {{"class", "small-charts"}});
  for (const auto& course : courses) CourseHoles(w, course);
}

void BestsSection(HtmlWriter& w, const std::vector<ChosenRound>& rounds) {
  HtmlElement section(w, "section", {{"id", "bests"}});
  w.element("h2", "Personal bests");
  auto bests = FindPersonalBests(rounds);
  Table table(w, {Label("Best"), {"Figure"}, Label("Date"), Label("Course")});
  auto row = [&](const char* what, const std::optional<ChosenRound>& r, const std::string& figure) {
    if (!r)
      TableRow(w, "td", {Label(what), {"none"}, Label(""), Label("")});
    else
      TableRow(w, "td",
               {Label(what), {figure}, Label(DayText(r->score->day)), Label(CourseText(r->details->courseName))});
  };
  row("Lowest 18-hole round", bests.lowest18, bests.lowest18 ? Strokes(*bests.lowest18) + " strokes" : "");
  row("Lowest 9-hole round", bests.lowest9, bests.lowest9 ? Strokes(*bests.lowest9) + " strokes" : "");
  row("Most pars in a round", bests.mostPars, Plural(bests.mostParsCount, "par", "pars"));
  row("Fewest putts in an 18-hole round", bests.fewestPutts,
      bests.fewestPutts ? Plural(bests.fewestPutts->details->putts, "putt", "putts") : "");
}

void NinesSection(HtmlWriter& w, const std::vector<ChosenRound>& rounds) {
  HtmlElement section(w, "section", {{"id", "nines"}});
  w.element("h2", "Front and back nine");
  auto nines = FrontAndBack(rounds);
  if (nines.rounds == 0) {
    w.element("p", "No 18-hole round with every hole played.");
    return;
  }
  double n = nines.rounds;
  double front = (nines.frontStrokes - nines.frontPar) / n, back = (nines.backStrokes - nines.backPar) / n;
  BarChart chart;
  chart.valueTitle = "Strokes over par per nine";
  chart.categoryTitle = "Nine";
  chart.signedValues = true;
  chart.barClass = "bar-above";
  chart.bars = {{"Front (1-9)", front, Signed(front, 2), "Front nine: " + Signed(front, 2) + " per round"},
                {"Back (10-18)", back, Signed(back, 2), "Back nine: " + Signed(back, 2) + " per round"}};
  chart.height = 220;
  chart.label = {"Front against back nine", "Mean strokes over par on the front nine (" + Signed(front, 2) +
                                                ") and the back nine (" + Signed(back, 2) + ") of " +
                                                Plural(nines.rounds, "18-hole round", "18-hole rounds") + "."};
  {
    HtmlElement figure(w, "figure");
    WriteBarChart(w, chart);
  }
  Table table(w, {Label("Nine"), {"Average strokes"}, {"Par"}, {"Against par"}});
  TableRow(w, "td",
           {Label("Front"), {Fixed(nines.frontStrokes / n, 2)}, {Fixed(nines.frontPar / n, 1)}, {Signed(front, 2)}});
  TableRow(w, "td",
           {Label("Back"), {Fixed(nines.backStrokes / n, 2)}, {Fixed(nines.backPar / n, 1)}, {Signed(back, 2)}});
}

// A figure of each round over time with the mean of the last five.
void TrendChart(HtmlWriter& w, TimeChart chart) {
  if (chart.marks.empty()) return;
  chart.markClass = "trend-mark";
  chart.lines.push_back({"average-line", MovingAverage(chart.marks)});
  HtmlElement figure(w, "figure");
  w.element("h3", chart.label.name);
  WriteTimeChart(w, chart);
  const LegendKey keys[] = {{"key-round", "round"}, {"key-average", "mean of the last 5 rounds"}};
  WriteLegend(w, keys);
}

void GameFiguresSection(HtmlWriter& w, const std::vector<ChosenRound>& rounds) {
  HtmlElement section(w, "section", {{"id", "putts"}});
  w.element("h2", "Putts, greens and fairways");
  TimeChart putts, greens, fairways;
  putts.valueTitle = "Putts per 18 holes";
  greens.valueTitle = "Greens in regulation (%)";
  fairways.valueTitle = "Fairways hit (%)";
  greens.fixedRange = fairways.fixedRange = std::pair{0.0, 100.0};
  for (const auto& r : rounds) {
    const auto& d = *r.details;
    double holes = d.holesPlayed;
    if (!Dated(r) || !(holes > 0) || !std::isfinite(holes)) continue;
    std::string when = DayText(r.score->day) + ", " + CourseText(d.courseName) + ": ";
    if (d.putts > 0) {
      double per18 = d.putts * 18.0 / holes;
      putts.marks.push_back(
          {r.score->day, per18, when + Plural(d.putts, "putt", "putts") + " in " + Whole(holes) + " holes"});
    }
    double green = std::min(100.0, 100.0 * std::max(d.greens, 0) / holes);
    greens.marks.push_back({r.score->day, green, when + std::to_string(d.greens) + " greens of " + Whole(holes)});
    if (d.fairwayHoles > 0) {
      double hit = std::min(100.0, 100.0 * std::max(d.fairwaysHit, 0) / d.fairwayHoles);
      fairways.marks.push_back(
          {r.score->day, hit, when + std::to_string(d.fairwaysHit) + " fairways of " + std::to_string(d.fairwayHoles)});
    }
  }
  putts.label = {"Putts per round",
                 "Each round's putts, for 18 holes (a 9-hole round's counted twice), with the mean of the last five."};
  greens.label = {"Greens in regulation per round",
                  "The share of each round's holes reached in regulation, with the mean of the last five."};
  fairways.label = {"Fairways hit per round",
                    "The share of each round's fairways hit from the tee, with the mean of the last five."};
  if (putts.marks.empty() && greens.marks.empty()) w.element("p", "No rounds with a date.");
  TrendChart(w, std::move(putts));
  TrendChart(w, std::move(greens));
  TrendChart(w, std::move(fairways));
}

void MonthSection(HtmlWriter& w, const std::vector<ChosenRound>& rounds) {
  HtmlElement section(w, "section", {{"id", "months"}});
  w.element("h2", "Rounds and fees per month");
  auto months = FiguresByMonth(rounds);
  if (months.empty()) {
    w.element("p", "No rounds with a date.");
    return;
  }
  BarChart count, fees;
  count.valueTitle = "Rounds";
  fees.valueTitle = "Green and cart fees ($)";
  count.categoryTitle = fees.categoryTitle = "Month";
  const bool few = months.size() <= 24;
  // At most about eight labels: every month, every quarter, or the Januaries of every k-th year.
  const int years = static_cast<int>(months.size() / 12) + 1, yearStep = (years + 7) / 8;
  for (const auto& m : months) {
    const int year = m.month / 12, month = m.month % 12 + 1;
    char name[16];
    std::snprintf(name, sizeof name, "%04d-%02d", year, month);
    std::string label;
    if (months.size() <= 8 || (months.size() <= 36 && (month - 1) % 3 == 0))
      label = name;
    else if (months.size() > 36 && month == 1 && year % yearStep == 0)
      label = std::to_string(year);
    count.bars.push_back({label, static_cast<double>(m.rounds), few ? std::to_string(m.rounds) : "",
                          std::string(name) + ": " + Plural(m.rounds, "round", "rounds")});
    fees.bars.push_back({label, m.fees, few ? Whole(m.fees) : "", std::string(name) + ": $" + Fixed(m.fees, 2)});
  }
  count.label = {"Rounds per month", "The number of rounds of each month from " +
                                         count.bars.front().title.substr(0, 7) + " to " +
                                         count.bars.back().title.substr(0, 7) + "."};
  fees.label = {"Fees per month", "The green and cart fees paid in each month, in dollars."};
  for (const auto* chart : {&count, &fees}) {
    HtmlElement figure(w, "figure");
    w.element("h3", chart->label.name);
    WriteBarChart(w, *chart);
  }
}

}  // namespace

void WriteSeasonReport(const SeasonReportData& data, const PageSink& sink) {
  auto history = rules::ComputeHandicapHistory(data.rounds);
  auto rounds = ChooseRounds(data, history);
  HtmlWriter w(sink);
  w.raw(RawHtml("<!DOCTYPE html>\n"));
  w.open("html", {{"lang", "en"}});
  {
    HtmlElement head(w, "head");
    w.empty("meta", {{"charset", "utf-8"}});
    w.empty("meta", {{"name", "viewport"}, {"content", "width=device-width, initial-scale=1"}});
    w.element("title", data.golferName.empty() ? "Golf report" : "Golf report: " + data.golferName);
    HtmlElement style(w, "style");
    w.raw(kStyle);
  }
  {
    HtmlElement body(w, "body");
    Heading(w, data, history, rounds);
    Contents(w);
    HtmlElement main(w, "main");
    StrokesSection(w, rounds);
    IndexSection(w, rounds);
    DistributionSection(w, data, rounds);
    HoleParSection(w, rounds);
    CourseSection(w, rounds);
    BestsSection(w, rounds);
    NinesSection(w, rounds);
    GameFiguresSection(w, rounds);
    MonthSection(w, rounds);
  }
  w.close();
  w.newline();
  w.finish();
}

std::string SeasonReportHtml(const SeasonReportData& data) {
  std::string page;
  WriteSeasonReport(data, [&page](std::string_view piece) { page += piece; });
  return page;
}

}  // namespace exporting
