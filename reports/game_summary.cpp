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

using toolkit::NumberItem;
using toolkit::Picture;

rules::SummaryTotals ReadTotals(const store::ShellState& state) {
  rules::SummaryTotals t;
  store::RecordFile games(state.GameFilePath, store::GameRecord::kLength);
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
  PutLine(s, 8, 6,
          Picture("* Stroke Average ........ ##.##", a.stroke) + std::string(4, ' ') +
              Picture("* NET Stroke Average .... ##.##", a.netStroke));
  PutLine(s, 9, 8,
          Picture("Per Hole Average ...... #.##", a.perHole) + std::string(5, ' ') +
              Picture("* NET Per Hole Average .. #.##", a.netPerHole));
  s.locate(10, 8);
  s.setColor(colour::Blue);
  s.print(Picture("Current Index ......... ##.#", index) + std::string(7, ' '));
  s.setColor(colour::Black);
  s.print("Courses On Record ....." + NumberItem(static_cast<std::int64_t>(courseCount)));
  s.endRow();
}

void DrawCounts(platform::Screen& s, const rules::SummaryTotals& t, const rules::SummaryAverages& a) {
  PutPair(s, 12, "Hole In One ..........." + NumberItem(t.holesInOne),
          "Double Eagle .........." + NumberItem(t.doubleEagles));
  PutPair(s, 13, "Eagle ................." + NumberItem(t.eagles), "Birdie ................" + NumberItem(t.birdies));
  PutPair(s, 14, "Par ..................." + NumberItem(t.pars), "Bogey ................." + NumberItem(t.bogeys));
  PutPair(s, 15, "Double Bogey .........." + NumberItem(t.doubleBogeys),
          "Triple Bogey .........." + NumberItem(t.tripleBogeys));
  PutPair(s, 16, "Others ................" + NumberItem(t.others), "Sand Saves ............" + NumberItem(t.sandSaves));
  PutPair(s, 17, "Total Putts ..........." + NumberItem(t.putts), Picture("Putting Average ....... #.##", a.putting));
  PutPair(s, 18, "Greens in Regulation .." + NumberItem(t.greens),
          "Percent Greens in Reg.." + toolkit::NumberText(a.greensPercent) + "%");
  PutPair(s, 19, "FairWays Hit .........." + NumberItem(t.fairwaysHit),
          "Percent FairWays Hit .." + toolkit::NumberText(a.fairwaysPercent) + "%");
  PutLine(s, 21, 8,
          Picture("Total Green Fee ....... $####.##", t.greenFees) + std::string(3, ' ') +
              Picture("Total Cart Fee ........ $###.##", t.cartFees));
}

void DrawHeading(platform::Console& con, const store::ShellState& state) {
  toolkit::CenterText(con, 3,
                      "* * * " + std::to_string(state.GameCount) + " Game Summary as of " + toolkit::DayName(con) +
                          toolkit::LongDate(con) + " * * *");
  toolkit::CenterText(con, 4, "For: " + state.GolferName);
}

}  // namespace

void GameSummary(platform::Console& con, const store::ShellState& state, const store::PlayerRecord& player) {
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
  PutPair(s, 6, "Total Games Played ...." + NumberItem(static_cast<std::int64_t>(state.GameCount)),
          "18 Hole Games ........." + NumberItem(static_cast<std::int64_t>(state.EighteenHoleCount)));
  PutPair(s, 7, "Total Holes Played ...." + NumberItem(t.holes), "Total Strokes ........." + NumberItem(t.strokes));
  DrawAverages(s, a, player.Index, state.CourseCount);
  DrawCounts(s, t, a);
  PutLine(s, 23, 6, "* For 18 hole games only.");
  toolkit::WaitForKey(con);
}

}  // namespace reports
