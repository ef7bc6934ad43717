/*
 * Builds the text of one printed page from a game record: header, statistics, score card and
 * summary, in that order. PrintedPage works on a copy of the record, and each Add function appends
 * its lines to the shared Page, which ends them and closes the page. Columns are made by a Line
 * that pads itself to a given print position, so the frame fits only as long as the widths in
 * Rule, the bar columns and the row spacing agree. Nothing is sent to a printer here.
 */
#include "reports/print_record_page.h"

#include <string_view>

#include "rules/game_figures.h"
#include "store/bytes.h"
#include "toolkit/box_characters.h"
#include "toolkit/number_format.h"

namespace reports {

namespace {

using toolkit::NumberItem;
using toolkit::Picture;

// One printed line, with the print head's column (counted from 1) for TAB.
class Line {
 public:
  Line& tab(int column) {
    // The next character goes to column size + 1. With 2 characters on the line, tab(7) pads to 6,
    // so the next text starts at column 7. A line already at or past the column stays as it is,
    // and the text simply follows on.
    if (static_cast<int>(text_.size()) + 1 < column) text_.resize(static_cast<std::size_t>(column - 1), ' ');
    return *this;
  }
  Line& put(std::string_view text) {
    text_ += text;
    return *this;
  }
  Line& blanks(std::size_t n) { return put(std::string(n, ' ')); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Collects the lines, each ended by carriage return and line feed. finish adds the form feed that
// ejects the sheet to the returned text, not to the page itself.
class Page {
 public:
  void add(const Line& line) { text_ += line.text() + "\r\n"; }
  void empty() { text_ += "\r\n"; }
  std::string finish() { return text_ + "\x0C"; }

 private:
  std::string text_;
};

using toolkit::DoubleRule, toolkit::kDoubleBottomLeft, toolkit::kDoubleBottomRight, toolkit::kDoubleCross;
using toolkit::kDoubleDownTee, toolkit::kDoubleLeftTee, toolkit::kDoubleRightTee, toolkit::kDoubleTopLeft;
using toolkit::kDoubleTopRight, toolkit::kDoubleUpTee, toolkit::kDoubleVertical;

// A rule is 1 + 37 + 1 + 38 + 1 = 78 characters. Printed from column 2 it ends at column 79 with
// its middle sign at column 40, right on the bars of the score rows.
std::string Rule(char left, char middle, char right) {
  return std::string(1, left) + DoubleRule(37) + middle + DoubleRule(38) + right;
}

// Three labelled items at columns 2, 30 and 55.
Line Columns(std::string_view a, std::string_view b, std::string_view c) {
  Line line;
  // The first item has 28 columns before the second and the second has 25 before the third. A
  // longer one pushes the rest to the right, as tab never goes back.
  line.tab(2).put(a).tab(30).put(b).tab(55).put(c);
  return line;
}

// One-digit holes get a blank, so \"#7 \" and \"#16\" are both three characters and the figures
// behind them line up.
std::string HoleLabel(int hole) { return hole < 10 ? "#" + std::to_string(hole) + " " : "#" + std::to_string(hole); }

// The frame's bars of the score card rows stand at columns 40 and 79 (the blanks the
// spacing of one- and two-digit scores gives); a wider value is shortened to stay left of them.
constexpr int kMiddleBar = 40, kRightBar = 79;

Line& PutBefore(Line& line, std::int16_t value, int bar) {
  // The room reaches to the column before the bar. With 19 characters on the line and the bar at
  // column 40 it is 40 - 1 - 19 = 20, columns 20 to 39. The caller's tab then fills what the value
  // leaves.
  return line.put(toolkit::NumberItemWithin(value, bar - 1 - static_cast<int>(line.text().size())));
}

// Holes h and h + 9 side by side.
Line HoleRow(const store::GameRecord& g, int h) {
  // h has to be from 1 to 9, since the right half shows h + 9, the holes 10 to 18.
  const store::HoleScore& front = g.Holes[store::HoleIndex(h)];
  const store::HoleScore& back = g.Holes[store::HoleIndex(h + 9)];
  Line line;
  line.tab(2).put(std::string(1, kDoubleVertical)).tab(7);
  line.put(HoleLabel(h)).blanks(3).put(NumberItem(front.Par)).blanks(4);
  PutBefore(line, front.Strokes, kMiddleBar).tab(kMiddleBar).put(std::string(1, kDoubleVertical)).blanks(4);
  line.put(HoleLabel(h + 9)).blanks(3).put(NumberItem(back.Par)).blanks(4);
  PutBefore(line, back.Strokes, kRightBar).tab(kRightBar).put(std::string(1, kDoubleVertical));
  return line;
}

// The par of a nine cleared to 0 is followed by 4 blanks instead of 2.
Line TotalsRow(const store::GameRecord& g) {
  // The gap depends on the strokes, not on the par. That works because PrintedPage has already
  // cleared the par of a nine without strokes when the other nine has some. Such a nine shows 0
  // for par and strokes, each a digit shorter than usual, and the two extra blanks keep the 0
  // strokes under the last digit of the scores.
  std::size_t frontGap = g.FrontStrokes > 0 ? 2 : 4;
  std::size_t backGap = g.BackStrokes > 0 ? 2 : 4;
  Line line;
  line.tab(2).put(std::string(1, kDoubleVertical)).tab(5);
  line.put(" Front  ").put(NumberItem(g.FrontPar)).blanks(frontGap);
  // The 3 blanks and the 7 characters of the next label make 10, as do the 4 + 3 + 3 before the
  // par in HoleRow, so both pars start at the same column.
  PutBefore(line, g.FrontStrokes, kMiddleBar).tab(kMiddleBar).put(std::string(1, kDoubleVertical)).blanks(3);
  line.put("Back   ").put(NumberItem(g.BackPar)).blanks(backGap);
  PutBefore(line, g.BackStrokes, kRightBar).tab(kRightBar).put(std::string(1, kDoubleVertical));
  return line;
}

void AddHeader(Page& page, const store::GameRecord& g, int number, const std::string& golfer) {
  page.add(Line().tab(2).put("Cardlan v6.1"));
  page.add(Line().tab(2).put("Game Record and Score Card for: ").put(golfer));
  page.add(Line().tab(2).put("Game Record #").put(toolkit::NumberText(static_cast<std::int64_t>(number))));
  page.empty();
  // The course name starts at column 19 and has 21 columns before the city; a longer one would
  // move the city to the right.
  page.add(Line()
               .tab(2)
               .put("Course/Club .... ")
               .put(g.CourseName)
               .tab(40)
               .put("City .......... ")
               .put(store::TrimRight(g.City))
               .put(", ")
               .put(g.State));
  // The figure labelled Course Index on paper is CourseHandicap, which the record view on screen
  // calls Handicap.
  page.add(Line()
               .tab(2)
               .put("Date of Play ... ")
               .put(g.GameDate)
               .tab(40)
               .put("Course Index ..")
               .put(NumberItem(g.CourseHandicap)));
  page.add(Line()
               .tab(2)
               .put(Picture("Green Fee ...... $###.## ", g.GreenFee))
               .tab(40)
               .put(Picture("Cart Fee ...... $##.##", g.CartFee)));
  page.add(Line().tab(2).put("Played with .... ").put(g.Partner));
  page.empty();
}

void AddStatistics(Page& page, const store::GameRecord& g) {
  page.add(Columns("Score .........." + NumberItem(g.TotalStrokes), "NET Score ......" + NumberItem(g.NetScore),
                   "Holes Played ..." + NumberItem(g.HolesPlayed)));
  page.add(Columns("HoleInOne ......" + NumberItem(g.HolesInOne), "DoubleEagle ...." + NumberItem(g.DoubleEagles),
                   "Eagle .........." + NumberItem(g.Eagles)));
  page.add(Columns("Birdie ........." + NumberItem(g.Birdies), "Par ............" + NumberItem(g.Pars),
                   "Bogey .........." + NumberItem(g.Bogeys)));
  page.add(Columns("Double Bogey ..." + NumberItem(g.DoubleBogeys), "Triple Bogey ..." + NumberItem(g.TripleBogeys),
                   "Other .........." + NumberItem(g.Others)));
  page.add(Columns(Picture("Hole Average ... #.#", g.StrokesPerHole), Picture("NET Hole Avg ... #.#", g.NetPerHole),
                   "Greens in Reg .." + NumberItem(g.GreensInReg)));
  // The percentages and the putting average are computed while printing, by the same rules
  // functions as on screen.
  page.add(Columns("Greens Percent ." + NumberItem(rules::GreensPercentage(g)) + "%",
                   "Total Putts ...." + NumberItem(g.TotalPutts),
                   Picture("Putting Avg .... #.#", rules::PuttingAverage(g))));
  page.add(Columns("FairWays Hit ..." + NumberItem(g.FairwaysHit),
                   "FairWay Percent." + NumberItem(rules::FairwaysPercentage(g)) + "%",
                   "Sand Saves ....." + NumberItem(g.SandSaves)));
  page.empty();
  page.add(Line().tab(30).put("Course/Club Ratings"));
  page.empty();
  page.add(Columns("Greens ........." + NumberItem(g.RateGreens), "Fairways ......." + NumberItem(g.RateFairways),
                   "Course Layout .." + NumberItem(g.RateLayout)));
  page.add(Columns("Facilities ....." + NumberItem(g.RateFacilities), "Personnel ......" + NumberItem(g.RatePersonnel),
                   "Club OverAll ..." + NumberItem(g.RateOverall)));
  page.empty();
  page.empty();
}

void AddScoreCard(Page& page, const store::GameRecord& g) {
  page.add(Line().tab(2).put(std::string(1, kDoubleTopLeft) + DoubleRule(76) + kDoubleTopRight));
  // The blanks bring the headings over the figures and the closing bar to its place: 4 + 20 + 18 +
  // 20 + 16 = 78 characters come before it, so it stands at column 79.
  page.add(Line()
               .tab(2)
               .put(std::string(1, kDoubleVertical))
               .tab(5)
               .put(" Hole   Par   Score ")
               .blanks(18)
               .put(" Hole   Par   Score ")
               .blanks(16)
               .put(std::string(1, kDoubleVertical)));
  page.add(Line().tab(2).put(Rule(kDoubleLeftTee, kDoubleDownTee, kDoubleRightTee)));
  for (int h = 1; h <= 9; ++h) page.add(HoleRow(g, h));
  page.add(Line().tab(2).put(Rule(kDoubleLeftTee, kDoubleCross, kDoubleRightTee)));
  // A game without strokes for either nine gets no totals row, and the bottom rule follows the
  // cross rule directly.
  if (g.FrontStrokes > 0 || g.BackStrokes > 0) page.add(TotalsRow(g));
  page.add(Line().tab(2).put(Rule(kDoubleBottomLeft, kDoubleUpTee, kDoubleBottomRight)));
}

void AddSummary(Page& page, const store::GameRecord& g) {
  page.add(Line()
               .tab(4)
               .put("PAR for")
               .put(NumberItem(g.HolesPlayed))
               .put("Holes:")
               .put(NumberItem(g.ParPlayed))
               .tab(42)
               .put("SCORE for")
               .put(NumberItem(g.HolesPlayed))
               .put("Holes:")
               .put(NumberItem(g.TotalStrokes)));
  page.add(Line()
               .tab(4)
               .put("Club/Course: ")
               .put(g.CourseName)
               .tab(42)
               .put("NET SCORE for Game:")
               .put(NumberItem(g.NetScore)));
  page.add(Line().tab(25).put("* * * * *   N O T E S   * * * * *"));
}

}  // namespace

// Changes the record in place, in memory only. With 41 strokes on the front and 0 on the back,
// BackPar becomes 0; if both nines have strokes, or neither has, both pars stay. The strokes are
// not touched, so a second call changes nothing more.
void ClearParOfUnplayedNine(store::GameRecord& game) {
  if (game.FrontStrokes > 0 && game.BackStrokes == 0) game.BackPar = 0;
  if (game.FrontStrokes == 0 && game.BackStrokes > 0) game.FrontPar = 0;
}

std::string PrintedPage(const store::GameRecord& game, int number, const std::string& golfer) {
  store::GameRecord g = game;
  // The par has to be cleared before the score card is added, because TotalsRow prints it and
  // spaces its figures on that condition. Working on g leaves the caller's record as it was.
  ClearParOfUnplayedNine(g);
  Page page;
  AddHeader(page, g, number, golfer);
  AddStatistics(page, g);
  AddScoreCard(page, g);
  AddSummary(page, g);
  return page.finish();
}

}  // namespace reports
