// The sections that follow the rounds over time: strokes per round, the index after every
// score, and putts, greens and fairways per round.
#include <cmath>

#include "export/report_page_parts.h"

namespace exporting::report_page {

namespace {

using rules::Tenths;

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
  std::map<int, int> pars;
  for (const auto* r : rounds) ++pars[r->round->parPlayed];
  int par = MostCommon(pars);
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

}  // namespace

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

}  // namespace exporting::report_page
