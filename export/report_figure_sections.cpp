// The sections of sums over the rounds: scoring per season, par 3s, 4s and 5s, each
// course with its holes, personal bests, the two nines, and the months.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <utility>

#include "export/field_values.h"
#include "export/report_page_parts.h"
#include "rules/game_date.h"

namespace exporting::report_page {

namespace {

using rules::IsoDay;
using rules::Tenths;

// The text is the file's name, followed by the months it covers once it has a dated round, such as
// "(2023-04 to 2023-10)". The caller passes the index of the file, which must match the figures in
// `season`.
std::string SeasonName(const SeasonReportData& data, std::size_t i, const SeasonFigures& season) {
  std::string name = std::get<std::string>(FileNameValue(data.fileNames[i]));
  // FiguresBySeason sets firstDay and lastDay from the same dated round, so testing the first is
  // enough to read both. The first seven characters of an ISO day are its year and month.
  if (season.firstDay)
    name += " (" + IsoDay(*season.firstDay).substr(0, 7) + " to " + IsoDay(*season.lastDay).substr(0, 7) + ")";
  return name;
}

// A low chart of strokes over par: bars above the line for over, below it for under.
BarChart AgainstParChart(std::string valueTitle, std::string categoryTitle) {
  // The bars and the label are left to the caller, which must fill both before the chart is drawn.
  BarChart chart;
  chart.valueTitle = std::move(valueTitle);
  chart.categoryTitle = std::move(categoryTitle);
  chart.signedValues = true;
  chart.barClass = "bar-above";
  chart.height = 220;
  return chart;
}

// Draws one course's holes as a small figure with a sentence on the hardest and easiest. Only
// holes with an average get a bar, so a course whose rounds were all of nine holes can have fewer
// than 18 bars.
void CourseHoles(HtmlWriter& w, const CourseFigures& course) {
  BarChart chart = AgainstParChart("Strokes over par", "Hole");
  std::optional<std::size_t> hardest, easiest;
  for (std::size_t h = 0; h < 18; ++h) {
    auto average = course.holes[h].average();
    if (!average) continue;
    // Both comparisons are strict, so of holes with equal averages the lowest-numbered one is
    // named. The stored indexes point at holes already found to have an average, which is why
    // those averages are read without a test.
    if (!hardest || *average > *course.holes[*hardest].average()) hardest = h;
    if (!easiest || *average < *course.holes[*easiest].average()) easiest = h;
    std::string hole = std::to_string(h + 1);
    chart.bars.push_back({hole, *average, "",
                          "Hole " + hole + " (par " + std::to_string(course.holePar[h]) + "): " + Signed(*average, 2) +
                              " in " + Plural(static_cast<int>(course.holes[h].holes), "round", "rounds")});
  }
  // The first hole with an average sets both hardest and easiest, so one test covers the two.
  // Returning before the figure element is opened leaves no empty figure on the page.
  if (!hardest) return;
  auto holeText = [&](std::size_t h) {
    return "hole " + std::to_string(h + 1) + " (par " + std::to_string(course.holePar[h]) + ", " +
           Signed(*course.holes[h].average(), 2) + ")";
  };
  std::string verdict = "Hardest " + holeText(*hardest) + ", easiest " + holeText(*easiest) + ".";
  chart.label = {"Holes of " + CourseText(course.name) + " against par",
                 "The mean strokes over par on each hole of " + CourseText(course.name) + ". " + verdict};
  HtmlElement figure(w, "figure");
  w.element("h3", CourseText(course.name));
  WriteBarChart(w, chart);
  w.element("p", {{"class", "note"}}, verdict);
}

}  // namespace

// Writes a stacked chart and a table of the same seasons. Both walk `order`, so their rows agree
// in number and sequence.
void DistributionSection(HtmlWriter& w, const SeasonReportData& data) {
  HtmlElement section(w, "section", {{"id", "scoring"}});
  w.element("h2", "Scores on the holes");
  auto seasons = FiguresBySeason(data);
  // The seasons in the order they were played (one without a date last), not as named.
  std::vector<std::size_t> order;
  // Files without a chosen round are left out. Indexes are kept rather than copies because
  // SeasonName looks up the file's name by the same index.
  for (std::size_t i = 0; i < seasons.size(); ++i)
    if (seasons[i].rounds > 0) order.push_back(i);
  // INT32_MAX stands in for a missing first day and puts such seasons last. The stable sort keeps
  // seasons with the same first day in the order of their files.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return seasons[a].firstDay.value_or(INT32_MAX) < seasons[b].firstDay.value_or(INT32_MAX);
  });
  StackedChart chart;
  chart.partNames.assign(kScoreClassNames.begin(), kScoreClassNames.end());
  for (std::size_t i : order)
    chart.rows.push_back({SeasonName(data, i, seasons[i]), {seasons[i].classes.begin(), seasons[i].classes.end()}});
  // A row is made for each file with a chosen round, so this is empty when no round was chosen
  // from any file.
  if (chart.rows.empty()) {
    w.element("p", "No holes played.");
    return;
  }
  chart.label = {"Scoring per season",
                 "For each game file, the share of its holes played as eagles or better, birdies, pars, bogeys, "
                 "double bogeys and worse."};
  {
    // The block ends the figure before the table begins; without it the element would stay open to
    // the end of the function and the table would land inside it.
    HtmlElement figure(w, "figure");
    WriteStackedChart(w, chart);
    static constexpr HtmlName kParts[] = {"key-part-0", "key-part-1", "key-part-2",
                                          "key-part-3", "key-part-4", "key-part-5"};
    std::vector<LegendKey> keys;
    // Keys and names are paired by position, so kParts must keep one entry for each scoring class,
    // in the order of kScoreClassNames.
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
    // Gives the count with its part of the season's holes: 30 of 120 holes reads "30 (25%)". A
    // season whose rounds have no hole played has a total of 0 and shows 0% instead of dividing by
    // it.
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

// Draws the averages that HoleSums::add gathered by par. Holes of any other par are not in these
// sums.
void HoleParSection(HtmlWriter& w, const HoleSums& sums) {
  HtmlElement section(w, "section", {{"id", "by-par"}});
  w.element("h2", "Par 3s, 4s and 5s");
  const auto& byPar = sums.byPar;
  BarChart chart = AgainstParChart("Strokes over par per hole", "Holes by their par");
  for (int par = 3; par <= 5; ++par) {
    // The sums are stored from par 3 on, so par 3 is at index 0 and par 5 at index 2.
    const auto& t = byPar[static_cast<std::size_t>(par - 3)];
    auto average = t.average();
    std::string label = "Par " + std::to_string(par);
    // A par without holes still gets a bar, of height 0 and marked "none", because the chart's
    // label below reads bars 0, 1 and 2 by position.
    chart.bars.push_back({label, average.value_or(0), average ? Signed(*average, 2) : "none",
                          label + " holes: " + (average ? Signed(*average, 2) : "none played") + " in " +
                              std::to_string(t.holes) + " holes"});
  }
  chart.label = {"Average against par on par 3s, 4s and 5s",
                 "The mean strokes over par on the par-3, par-4 and par-5 holes played: " + chart.bars[0].valueText +
                     ", " + chart.bars[1].valueText + " and " + chart.bars[2].valueText + "."};
  HtmlElement figure(w, "figure");
  WriteBarChart(w, chart);
}

// Writes a table with a row for each course and kind of round, then a small chart of holes for
// each course. The rating and slope belong to the course and so repeat on each of its rows.
void CourseSection(HtmlWriter& w, const std::vector<ChosenRound>& rounds, const HoleSums& sums) {
  HtmlElement section(w, "section", {{"id", "courses"}});
  w.element("h2", "Courses");
  auto courses = FiguresByCourse(rounds, sums);
  if (courses.empty()) {
    w.element("p", "No rounds.");
    return;
  }
  {
    // The table has its own block so that its elements are closed before the note and the charts
    // are written.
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
        // This holds the sum of the differentials; the division by their number comes in the last
        // cell. Rows of 9 or other holes have no differentials and leave that cell blank.
        double mean = 0;
        for (Tenths d : row.differentials) mean += rules::TenthsValue(d);
        TableRow(w, "td",
                 {Label(CourseText(course.name)),
                  {row.holes ? std::to_string(row.holes) : "other"},
                  {std::to_string(row.rounds)},
                  {row.best ? Fixed(row.strokes / row.rounds, 1) : ""},
                  {row.best ? Whole(*row.best) : ""},
                  {std::to_string(MostCommon(row.pars))},
                  {course.rating ? Fixed(course.rating->rating, 1) : "not on file"},
                  {course.rating ? Whole(course.rating->slope) : ""},
                  {row.differentials.empty() ? "" : Fixed(mean / static_cast<double>(row.differentials.size()), 1)}});
      }
  }
  w.element("p", {{"class", "note"}}, "The mean differential is of the course's 18-hole scores.");
  HtmlElement charts(w, "div", {{"class", "small-charts"}});
  // A course without any hole played writes nothing here, though it has its rows in the table
  // above.
  for (const auto& course : courses) CourseHoles(w, course);
}

void BestsSection(HtmlWriter& w, const std::vector<ChosenRound>& rounds) {
  HtmlElement section(w, "section", {{"id", "bests"}});
  w.element("h2", "Personal bests");
  auto bests = FindPersonalBests(rounds);
  Table table(w, {Label("Best"), {"Figure"}, Label("Date"), Label("Course")});
  // Without a round the row says "none" and ignores the figure passed in, with blank date and
  // course cells to keep the four columns.
  auto row = [&](const char* what, const std::optional<ChosenRound>& r, const std::string& figure) {
    if (!r)
      TableRow(w, "td", {Label(what), {"none"}, Label(""), Label("")});
    else
      TableRow(w, "td", {Label(what), {figure}, Label(DayText(r->day)), Label(CourseText(r->course->name))});
  };
  // The figure is built before `row` is called, so the test for a round has to be made here too;
  // reading an empty optional would be undefined.
  row("Lowest 18-hole round", bests.lowest18, bests.lowest18 ? Strokes(*bests.lowest18) + " strokes" : "");
  row("Lowest 9-hole round", bests.lowest9, bests.lowest9 ? Strokes(*bests.lowest9) + " strokes" : "");
  // No test is needed here: the count is a plain number that stays 0 as long as mostPars is empty,
  // and then the row shows "none".
  row("Most pars in a round", bests.mostPars, Plural(bests.mostParsCount, "par", "pars"));
  row("Fewest putts in an 18-hole round", bests.fewestPutts,
      bests.fewestPutts ? Plural(bests.fewestPutts->putts, "putt", "putts") : "");
}

void NinesSection(HtmlWriter& w, const HoleSums& sums) {
  HtmlElement section(w, "section", {{"id", "nines"}});
  w.element("h2", "Front and back nine");
  const auto& nines = sums.nines;
  // The means below divide by this count, so the section ends here when it is 0.
  if (nines.rounds == 0) {
    w.element("p", "No 18-hole round with every hole played.");
    return;
  }
  double n = nines.rounds;
  // The mean against par is the summed strokes less the summed par, over the rounds: 84 strokes
  // against a par of 72 in 2 rounds give 6, written "+6.00".
  double front = (nines.frontStrokes - nines.frontPar) / n, back = (nines.backStrokes - nines.backPar) / n;
  BarChart chart = AgainstParChart("Strokes over par per nine", "Nine");
  chart.bars = {{"Front (1-9)", front, Signed(front, 2), "Front nine: " + Signed(front, 2) + " per round"},
                {"Back (10-18)", back, Signed(back, 2), "Back nine: " + Signed(back, 2) + " per round"}};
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

// Draws two charts over the same months, one of rounds and one of fees. Rounds without a date
// belong to no month and appear in neither.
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
  // Up to 24 months the bars carry their figures as text; beyond that the figures are only in the
  // bars' titles.
  const bool few = months.size() <= 24;
  // At most about eight labels: every month, every quarter, or the Januaries of every k-th year.
  const int years = static_cast<int>(months.size() / 12) + 1, yearStep = (years + 7) / 8;
  for (const auto& m : months) {
    // Undoes year x 12 + month - 1: 24290 gives year 2024 and remainder 2, which is March.
    const int year = m.month / 12, month = m.month % 12 + 1;
    char name[16];
    std::snprintf(name, sizeof name, "%04d-%02d", year, month);
    std::string label;
    // With 20 months the labels fall on January, April, July and October. With 120 months `years`
    // is 11 and yearStep is 18 / 8 = 2, so the Januaries of even years are labelled. Other bars
    // keep an empty label.
    if (months.size() <= 8 || (months.size() <= 36 && (month - 1) % 3 == 0))
      label = name;
    else if (months.size() > 36 && month == 1 && year % yearStep == 0)
      label = std::to_string(year);
    // The title must begin with the year and month, since the chart's label below cuts its first
    // and last month out of the first seven characters of the titles.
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

}  // namespace exporting::report_page
