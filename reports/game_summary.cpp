/*
 * Draws a one-screen summary of the golfer's games and waits for a key. GameSummary first runs
 * through the game file to build the totals, derives the averages from them, and then paints the
 * frame, the heading and the rows from top to bottom. Totals and averages are passed down as
 * finished values, so the drawing helpers read no file. Most rows hold two items, at columns 8 and
 * 43, whose figures are shortened to a fixed room so that a large value can't push its neighbour
 * or break the frame.
 */
#include "reports/game_summary.h"

#include <cstdint>
#include <string>

#include "platform/colours.h"
#include "rules/summary_figures.h"
#include "store/record_file.h"
#include "toolkit/number_format.h"
#include "toolkit/toolkit.h"

namespace reports {

namespace colour = platform::colour;

namespace {

using toolkit::LabelledWithin;
using toolkit::Picture;
using toolkit::PictureWithin;

// The room of the two items of a row, from columns 8 and 43: the first ends before the
// zone step moves on from column 43, the second before the frame at column 79.
constexpr int kLeft = 34, kRight = 36;

// Two pictures `gap` blanks apart, as they stand while the row's `width` holds them; else
// each shortened to the room its own picture and the gap give.
std::string TwoPictures(std::string_view first, double a, int gap, std::string_view second, double b, int width) {
  std::string row = Picture(first, a) + std::string(static_cast<std::size_t>(gap), ' ') + Picture(second, b);
  // The stroke averages take 31 + 4 + 31 = 66 characters in a width of 73, so a figure a little
  // wider than its picture still fits and just moves the second item along.
  if (static_cast<int>(row.size()) <= width) return row;
  const int firstRoom = static_cast<int>(first.size()) + gap;
  // One column less than the room keeps a blank between the items. The resize then pads the first
  // to its full room, so the second starts at a fixed place: 31 + 4 = 35 characters after column
  // 6, which is column 41.
  std::string left = PictureWithin(first, a, firstRoom - 1);
  left.resize(static_cast<std::size_t>(firstRoom), ' ');
  return left + PictureWithin(second, b, width - firstRoom);
}

rules::SummaryTotals ReadTotals(const store::ShellState& state) {
  rules::SummaryTotals t;
  store::RecordFile games(state.GameFilePath, store::GameRecord::kLength);
  // Record numbers start at 1. The upper end is the game count of the shell state, not the length
  // of the file, so the two have to agree; a count of 0 leaves the totals as they were
  // constructed.
  for (int n = 1; n <= state.GameCount; ++n) {
    t.add(games.get<store::GameRecord>(n));
  }
  return t;
}

// Two labelled items, the second a zone step after the first, from column 8.
void PutPair(platform::Screen& s, int row, const std::string& a, const std::string& b) {
  s.locate(row, 8);
  s.print(a);
  s.zone();
  s.print(b);
  s.endRow();
}

void PutLine(platform::Screen& s, int row, int col, const std::string& text) {
  s.locate(row, col);
  s.print(text);
  s.endRow();
}

void DrawAverages(platform::Screen& s, const rules::SummaryAverages& a, float index, int courseCount) {
  PutLine(
      s, 8, 6,
      TwoPictures("* Stroke Average ........ ##.##", a.stroke, 4, "* NET Stroke Average .... ##.##", a.netStroke, 73));
  PutLine(
      s, 9, 8,
      TwoPictures("Per Hole Average ...... #.##", a.perHole, 5, "* NET Per Hole Average .. #.##", a.netPerHole, 71));
  s.locate(10, 8);
  s.setColor(colour::Blue);
  // This row can't go through PutPair, as its two items differ in colour. Instead of a zone step,
  // the index is padded to 35 characters, which from column 8 puts the count at column 43. Black
  // is set again before the count because the rows drawn afterwards rely on the current colour.
  std::string current = PictureWithin("Current Index ......... ##.#", index, kLeft);
  current.resize(35, ' ');  // the count from column 43
  s.print(current);
  s.setColor(colour::Black);
  s.print(LabelledWithin("Courses On Record .....", static_cast<std::int64_t>(courseCount), kRight));
  s.endRow();
}

void DrawCounts(platform::Screen& s, const rules::SummaryTotals& t, const rules::SummaryAverages& a) {
  PutPair(s, 12, LabelledWithin("Hole In One ...........", t.holesInOne, kLeft),
          LabelledWithin("Double Eagle ..........", t.doubleEagles, kRight));
  PutPair(s, 13, LabelledWithin("Eagle .................", t.eagles, kLeft),
          LabelledWithin("Birdie ................", t.birdies, kRight));
  PutPair(s, 14, LabelledWithin("Par ...................", t.pars, kLeft),
          LabelledWithin("Bogey .................", t.bogeys, kRight));
  PutPair(s, 15, LabelledWithin("Double Bogey ..........", t.doubleBogeys, kLeft),
          LabelledWithin("Triple Bogey ..........", t.tripleBogeys, kRight));
  PutPair(s, 16, LabelledWithin("Others ................", t.others, kLeft),
          LabelledWithin("Sand Saves ............", t.sandSaves, kRight));
  PutPair(s, 17, LabelledWithin("Total Putts ...........", t.putts, kLeft),
          PictureWithin("Putting Average ....... #.##", a.putting, kRight));
  PutPair(s, 18, LabelledWithin("Greens in Regulation ..", t.greens, kLeft),
          toolkit::PercentWithin("Percent Greens in Reg..", a.greensPercent, kRight));
  PutPair(s, 19, LabelledWithin("FairWays Hit ..........", t.fairwaysHit, kLeft),
          toolkit::PercentWithin("Percent FairWays Hit ..", a.fairwaysPercent, kRight));
  PutLine(s, 21, 8,
          TwoPictures("Total Green Fee ....... $####.##", t.greenFees, 3, "Total Cart Fee ........ $###.##", t.cartFees,
                      71));
}

void DrawHeading(platform::Console& con, const store::ShellState& state) {
  toolkit::CenterText(con, 3,
                      "* * * " + std::to_string(state.GameCount) + " Game Summary as of " + toolkit::DayName(con) +
                          toolkit::LongDate(con) + " * * *");
  toolkit::CenterText(con, 4, "For: " + state.GolferName);
}

}  // namespace

void GameSummary(platform::Console& con, const store::ShellState& state, const store::PlayerRecord& player) {
  // The file is read before the screen is touched, and the averages need the finished totals
  // together with the number of 18 hole games.
  rules::SummaryTotals t = ReadTotals(state);
  rules::SummaryAverages a = rules::ComputeAverages(t, state.EighteenHoleCount);
  auto& s = con.screen();
  s.setColor(colour::Black, colour::Cyan);
  s.clear();
  s.setColor(colour::Blue, colour::Grey);
  toolkit::DrawBox(con, 2, 2, 24, 79);
  toolkit::CenterText(con, 24, "[ Hit any Key ]");
  s.setColor(colour::Black);
  DrawHeading(con, state);
  PutPair(s, 6, LabelledWithin("Total Games Played ....", static_cast<std::int64_t>(state.GameCount), kLeft),
          LabelledWithin("18 Hole Games .........", static_cast<std::int64_t>(state.EighteenHoleCount), kRight));
  PutPair(s, 7, LabelledWithin("Total Holes Played ....", t.holes, kLeft),
          LabelledWithin("Total Strokes .........", t.strokes, kRight));
  DrawAverages(s, a, player.Index, state.CourseCount);
  DrawCounts(s, t, a);
  // The footnote for the items marked with a star in rows 8 and 9; the per hole average without a
  // star is not meant by it.
  PutLine(s, 23, 6, "* For 18 hole games only.");
  toolkit::WaitForKey(con);
}

}  // namespace reports
