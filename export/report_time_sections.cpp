// The sections that follow the rounds over time: strokes per round, the index after every
// score, and putts, greens and fairways per round.
#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>

#include "export/report_page_parts.h"

namespace exporting::report_page {

namespace {

using rules::Tenths;

// The rounds with a date of `holes` holes (18, 9, or 0 for any other number).
bool OfStrokesChart(const ChosenRound& r, int holes) { return Dated(r) && r.holes == holes; }

// Draws the dated rounds of one hole count as dots, with a moving average and a par line. Each
// mark keeps the round's index in `rounds`, not its place among the marks; the title callback
// finds the round by it, so the vector must not be reordered until the chart is written.
void StrokesChart(HtmlWriter& w, const std::string& name, const std::vector<ChosenRound>& rounds, int holes) {
  TimeChart chart;
  chart.valueTitle = "Strokes per round";
  chart.marks.reserve(static_cast<std::size_t>(
      std::count_if(rounds.begin(), rounds.end(), [holes](const ChosenRound& r) { return OfStrokesChart(r, holes); })));
  std::map<int, int> pars;
  for (std::uint32_t i = 0; i < rounds.size(); ++i) {
    if (!OfStrokesChart(rounds[i], holes)) continue;
    double strokes = rounds[i].strokes;
    // Strokes of zero, below zero or not finite become NAN rather than dropping the round:
    // WriteTimeChart leaves such a mark out of the value range and draws its dot at the foot of
    // the axis.
    chart.marks.push_back({rounds[i].day, strokes > 0 && std::isfinite(strokes) ? strokes : NAN, i});
    ++pars[rounds[i].parPlayed];
  }
  // Holds `rounds` by reference and is called while WriteTimeChart draws the dots below, within
  // the caller's lifetime of the vector.
  chart.title = [&rounds](std::uint32_t i) { return RoundTitle(rounds[i]); };
  chart.lines.push_back({"average-line", MovingAverage(chart.marks)});
  int par = MostCommon(pars);
  // Without a positive par, parLine stays unset, so the line is not drawn and does not widen the
  // value range; the description then leaves par out too.
  if (par > 0) chart.parLine = par;
  chart.label = {"Strokes per " + name + " round",
                 "One dot per " + name + " round at its date (" + std::to_string(chart.marks.size()) +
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

// A figure of each round over time with the mean of the last five.
void TrendChart(HtmlWriter& w, TimeChart chart) {
  // Returning before the figure is opened avoids a heading above an empty chart.
  if (chart.marks.empty()) return;
  chart.markClass = "trend-mark";
  // The mean is taken from the finished marks, so they must all be in place, in date order, before
  // this call.
  chart.lines.push_back({"average-line", MovingAverage(chart.marks)});
  HtmlElement figure(w, "figure");
  w.element("h3", chart.label.name);
  WriteTimeChart(w, chart);
  const LegendKey keys[] = {{"key-round", "round"}, {"key-average", "mean of the last 5 rounds"}};
  WriteLegend(w, keys);
}

// The holes of a round with a date, or nothing: its figures per hole have a place in time.
std::optional<double> HolesOnADay(const ChosenRound& r) {
  double holes = r.holesPlayed;
  // Written as !(holes > 0) so that a NaN is turned away as well as zero and negative counts.
  // Callers divide by the result and rely on it being positive and finite.
  if (!Dated(r) || !(holes > 0) || !std::isfinite(holes)) return std::nullopt;
  return holes;
}

// A trend chart of one figure of the rounds with holes on a day (`value` gives nothing for
// a round without it); its marks are made when it is drawn and let go after.
void FigureTrend(HtmlWriter& w, const std::vector<ChosenRound>& rounds, TimeChart chart,
                 const std::function<std::optional<double>(const ChosenRound&, double holes)>& value) {
  for (std::uint32_t i = 0; i < rounds.size(); ++i) {
    auto holes = HolesOnADay(rounds[i]);
    if (!holes) continue;
    // A round for which `value` gives nothing leaves no mark, so it does not count towards the
    // mean. The index stored is that in `rounds`, which the chart's title callback expects.
    if (auto v = value(rounds[i], *holes)) chart.marks.push_back({rounds[i].day, *v, i});
  }
  TrendChart(w, std::move(chart));
}

}  // namespace

void StrokesSection(HtmlWriter& w, const std::vector<ChosenRound>& rounds) {
  HtmlElement section(w, "section", {{"id", "strokes"}});
  w.element("h2", "Strokes per round");
  const int undated =
      static_cast<int>(std::count_if(rounds.begin(), rounds.end(), [](const auto& r) { return !Dated(r); }));
  // An empty vector comes here too, as 0 equals 0, and then the section holds this sentence alone.
  if (undated == static_cast<int>(rounds.size())) w.element("p", "No rounds with a date.");
  // The 0 stands for any hole count but 18 and 9, as ChosenRound::holes holds it. A kind without
  // dated rounds gets no chart.
  for (const auto& [name, holes] : {std::pair{"18-hole", 18}, {"9-hole", 9}, {"other", 0}})
    if (std::any_of(rounds.begin(), rounds.end(), [holes](const auto& r) { return OfStrokesChart(r, holes); }))
      StrokesChart(w, name, rounds, holes);
  if (undated > 0)
    w.element("p", {{"class", "note"}},
              Plural(undated, "round comes", "rounds come") +
                  " before the first readable date of the files and cannot be placed on the time axis.");
}

// Builds the index line and the differential dots in one pass over the rounds, then lists the last
// of those same dots in a table. The two are gathered apart, since a round may have one figure
// without the other.
void IndexSection(HtmlWriter& w, const std::vector<ChosenRound>& rounds) {
  HtmlElement section(w, "section", {{"id", "index"}});
  w.element("h2", "Handicap index");
  TimeChart chart;
  chart.valueTitle = "Index (strokes)";
  chart.markClass = "differential-mark";
  TimeLine index{"index-line", {}};
  auto count = [&rounds](auto has) {
    return static_cast<std::size_t>(std::count_if(rounds.begin(), rounds.end(), has));
  };
  index.points.reserve(count([](const auto& r) { return Dated(r) && Given(r.indexAfter); }));
  chart.marks.reserve(count([](const auto& r) { return Dated(r) && Given(r.differential); }));
  for (std::uint32_t i = 0; i < rounds.size(); ++i) {
    const ChosenRound& r = rounds[i];
    if (!Dated(r)) continue;
    if (Given(r.indexAfter)) index.points.emplace_back(r.day, rules::TenthsValue(r.indexAfter));
    // The fourth field highlights the mark, so a differential that counts for the latest index is
    // drawn larger and in the highlight class.
    if (Given(r.differential)) chart.marks.push_back({r.day, rules::TenthsValue(r.differential), i, r.counting});
  }
  // The differential is printed without a test because a round becomes a mark only when it has
  // one; the index after it may be missing and is tested.
  chart.title = [&rounds](std::uint32_t i) {
    const ChosenRound& r = rounds[i];
    return DayText(r.day) + ", " + CourseText(r.course->name) + ": differential " + rules::TenthsText(r.differential) +
           (r.counting ? ", counts" : "") +
           (Given(r.indexAfter) ? "; index after " + rules::TenthsText(r.indexAfter) : "");
  };
  // Without differentials neither the chart nor the table is written, even if some index points
  // were gathered.
  if (chart.marks.empty()) {
    w.element("p", "No differentials: a round needs its course in the course file (rating and slope).");
    return;
  }
  // `index` is moved from here on; its points are reached through chart.lines.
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
  // The size is compared before subtracting, as an unsigned difference below zero would wrap. With
  // 50 marks the table starts at mark 30 and shows 20 rows; with 12 it starts at 0.
  std::size_t from = chart.marks.size() > 20 ? chart.marks.size() - 20 : 0;
  auto tenths = [](const std::optional<Tenths>& t) { return t ? rules::TenthsText(*t) : std::string(); };
  for (std::size_t i = from; i < chart.marks.size(); ++i) {
    // Rows follow the marks, so `item` leads back to the round; using the mark's own position
    // would pick a wrong one as soon as a round without a differential was skipped.
    const auto& r = rounds[chart.marks[i].item];
    TableRow(w, "td",
             {Label(DayText(r.day)),
              Label(CourseText(r.course->name)),
              {std::to_string(r.holes)},
              {Strokes(r)},
              {r.adjustedGross != rules::kNoAdjustedGross ? std::to_string(r.adjustedGross) : ""},
              {tenths(Given(r.differential))},
              Label(r.counting ? "\u2713" : ""),
              {tenths(Given(r.indexAfter))}});
  }
}

// Draws three trend charts that differ in their figure, title and range. The titles show the
// counts as recorded, while the dots show them scaled to 18 holes or to a percentage.
void GameFiguresSection(HtmlWriter& w, const std::vector<ChosenRound>& rounds) {
  HtmlElement section(w, "section", {{"id", "putts"}});
  w.element("h2", "Putts, greens and fairways");
  TimeChart putts, greens, fairways;
  putts.valueTitle = "Putts per 18 holes";
  greens.valueTitle = "Greens in regulation (%)";
  fairways.valueTitle = "Fairways hit (%)";
  // Percentages keep the full 0 to 100 axis, so the two charts can be compared and small changes
  // are not stretched over the whole height.
  greens.fixedRange = fairways.fixedRange = std::pair{0.0, 100.0};
  auto when = [&rounds](std::uint32_t i) {
    return DayText(rounds[i].day) + ", " + CourseText(rounds[i].course->name) + ": ";
  };
  // `when` is copied into the callback, which is moved into FigureTrend with its chart; only
  // `rounds` is held by reference.
  putts.title = [&rounds, when](std::uint32_t i) {
    return when(i) + Plural(rounds[i].putts, "putt", "putts") + " in " + Whole(rounds[i].holesPlayed) + " holes";
  };
  greens.title = [&rounds, when](std::uint32_t i) {
    return when(i) + std::to_string(rounds[i].greens) + " greens of " + Whole(rounds[i].holesPlayed);
  };
  fairways.title = [&rounds, when](std::uint32_t i) {
    return when(i) + std::to_string(rounds[i].fairwaysHit) + " fairways of " + std::to_string(rounds[i].fairwayHoles);
  };
  putts.label = {"Putts per round",
                 "Each round's putts, for 18 holes (a 9-hole round's counted twice), with the mean of the last five."};
  greens.label = {"Greens in regulation per round",
                  "The share of each round's holes reached in regulation, with the mean of the last five."};
  fairways.label = {"Fairways hit per round",
                    "The share of each round's fairways hit from the tee, with the mean of the last five."};
  // HolesOnADay is the same test FigureTrend uses, so when this sentence is written no chart
  // follows it.
  if (std::none_of(rounds.begin(), rounds.end(), [](const ChosenRound& r) { return HolesOnADay(r); }))
    w.element("p", "No rounds with a date.");
  FigureTrend(w, rounds, std::move(putts), [](const ChosenRound& r, double holes) -> std::optional<double> {
    if (r.putts <= 0) return std::nullopt;
    // Scales to 18 holes: 18 putts over 9 holes give 18 * 18 / 9 = 36. A round with no putts has
    // been left out above, as a zero would drag the mean down.
    return r.putts * 18.0 / holes;
  });
  FigureTrend(w, rounds, std::move(greens), [](const ChosenRound& r, double holes) -> std::optional<double> {
    // Unlike putts, zero greens is a real result and gets a dot at 0%. A negative count is raised
    // to 0 and a share above the whole is held at 100: 9 greens of 18 holes give 50, 12 of 9 give
    // 100.
    return std::min(100.0, 100.0 * std::max<int>(r.greens, 0) / holes);
  });
  FigureTrend(w, rounds, std::move(fairways), [](const ChosenRound& r, double) -> std::optional<double> {
    // Also keeps the division below from dividing by zero, for instance on a round of par 3s
    // without fairway holes.
    if (r.fairwayHoles <= 0) return std::nullopt;
    return std::min(100.0, 100.0 * std::max<int>(r.fairwaysHit, 0) / r.fairwayHoles);
  });
}

}  // namespace exporting::report_page
