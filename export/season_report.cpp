/*
 * Writes the season page from top to bottom through one HtmlWriter: the style block, a heading
 * with the index and the dates, the links, then the sections. WriteSeasonReport first puts the
 * chosen rounds in date order, since the heading and the time charts read the earliest and latest
 * day from the ends of the vector. The sections get that one ordered vector, the hole sums or the
 * whole data, and write their part in turn. SeasonReportHtml takes the same path with a sink that
 * gathers the pieces into a string.
 */
#include "export/season_report.h"

#include <algorithm>

#include "export/report_figures.h"
#include "export/report_page_parts.h"

namespace exporting {

namespace {

using report_page::DayText;
using report_page::Plural;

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

// Serves both the title element and the h1, so the browser's tab and the page agree; without a
// golfer's name the colon is left out as well.
std::string PageTitle(const SeasonReportData& data) {
  return data.golferName.empty() ? "Golf report" : "Golf report: " + data.golferName;
}

// The rounds in date order: those without a day of their own come first.
void Heading(HtmlWriter& w, const SeasonReportData& data, const std::vector<ChosenRound>& rounds) {
  const rules::LatestIndex& history = data.index;
  HtmlElement header(w, "header");
  w.element("h1", PageTitle(data));
  w.newline();
  // Undated rounds carry the earliest day and so sort to the front. Once one dated round is found,
  // the rounds from there to the end are dated too, which makes back() the latest day; it is not
  // reached on an empty vector, where the search gives end().
  const auto firstDated = std::find_if(rounds.begin(), rounds.end(), Dated);
  std::string range =
      firstDated == rounds.end() ? "No dated rounds" : DayText(firstDated->day) + " to " + DayText(rounds.back().day);
  w.element("p", {{"class", "lead"}},
            range + " \u00B7 " + Plural(static_cast<int>(rounds.size()), "round", "rounds") + " in " +
                Plural(static_cast<int>(data.fileNames.size()), "game file", "game files"));
  w.newline();
  {
    HtmlElement p(w, "p", {{"class", "lead"}});
    w.text("Handicap index ");
    // This index covers all the rounds of the files read, so it does not change when a choice
    // narrows the rounds counted in the line above.
    w.element("strong", history.index ? rules::TenthsText(*history.index) : "none yet");
    w.text(history.index
               ? " (World Handicap System, from every round on file" +
                     std::string(history.lowIndex ? "; low index " + rules::TenthsText(*history.lowIndex) : "") +
                     (history.cap != rules::IndexCap::None ? "; " + std::string(IndexCapText(history.cap)) : "") + ")"
               : " (an index needs three rounds on a course of the course file)");
    // The index saved in the player's file stands beside the computed one as a figure of its own;
    // the two may differ, and either may be missing.
    w.text(" \u00B7 Index on record " + (data.recordedIndex ? Fixed(*data.recordedIndex, 1) : "none saved"));
  }
  w.newline();
  const auto& c = data.choice;
  // Each limit is optional by itself, so a choice with just a last day reads "Rounds chosen: to"
  // and that day.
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
  // The first of each pair must equal the id its section writes, such as "strokes", "index" and
  // "putts" in the sections over time; a changed id leaves its link leading nowhere.
  static constexpr std::pair<const char*, const char*> kSections[] = {
      {"strokes", "Strokes"}, {"index", "Index"}, {"scoring", "Scoring"}, {"by-par", "Par 3s, 4s, 5s"},
      {"courses", "Courses"}, {"bests", "Bests"}, {"nines", "Nines"},     {"putts", "Putts, greens, fairways"},
      {"months", "Months"}};
  HtmlElement nav(w, "nav", {{"aria-label", "Sections"}});
  for (const auto& [id, name] : kSections) {
    w.element("a", {{"href", std::string("#") + id}}, name);
    // The style keeps each link on one line, so these blanks are where a narrow screen can break
    // the row of links.
    w.text(" ");
  }
}

}  // namespace

// Takes the data by a reference it changes: the caller's chosen rounds stay in date order
// afterwards.
void WriteSeasonReport(SeasonReportData& data, const PageSink& sink) {
  // Must come before anything is written: WriteTimeChart takes its time range from the first and
  // last mark, and the undated rounds must stand in front for the heading.
  data.putInDateOrder();
  const std::vector<ChosenRound>& rounds = data.chosen;
  HtmlWriter w(sink);
  w.raw(RawHtml("<!DOCTYPE html>\n"));
  // Opened by hand, not as an HtmlElement, and closed by the w.close() near the end, after the
  // blocks of head and body have ended.
  w.open("html", {{"lang", "en"}});
  {
    HtmlElement head(w, "head");
    // Stands first in the head because browsers look for the character set within the first 1024
    // bytes, ahead of the title with its golfer's name.
    w.empty("meta", {{"charset", "utf-8"}});
    w.empty("meta", {{"name", "viewport"}, {"content", "width=device-width, initial-scale=1"}});
    w.element("title", PageTitle(data));
    HtmlElement style(w, "style");
    // The style sheet goes in raw, since browsers do not decode entities inside a style element;
    // an escaped quote around the font name would break that rule.
    w.raw(kStyle);
  }
  {
    HtmlElement body(w, "body");
    Heading(w, data, rounds);
    Contents(w);
    HtmlElement main(w, "main");
    // The sections follow the order of the links in Contents; a section added or moved here needs
    // the same change there.
    report_page::StrokesSection(w, rounds);
    report_page::IndexSection(w, rounds);
    report_page::DistributionSection(w, data);
    report_page::HoleParSection(w, data.holes);
    report_page::CourseSection(w, rounds, data.holes);
    report_page::BestsSection(w, rounds);
    report_page::NinesSection(w, data.holes);
    report_page::GameFiguresSection(w, rounds);
    report_page::MonthSection(w, rounds);
  }
  w.close();
  w.newline();
  w.finish();
}

// Takes the data by value, so the sorting in WriteSeasonReport works on this function's copy and
// not on the caller's rounds.
std::string SeasonReportHtml(SeasonReportData data) {
  std::string page;
  // The pieces arrive in page order and are appended at once, as a string_view need not outlive
  // the call.
  WriteSeasonReport(data, [&page](std::string_view piece) { page += piece; });
  return page;
}

}  // namespace exporting
