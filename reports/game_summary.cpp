#include "reports/game_summary.h"

#include <cstdint>
#include <string>

#include "platform/colours.h"
#include "reports/game_view.h"
#include "store/record_file.h"
#include "toolkit/number_format.h"
#include "toolkit/toolkit.h"

namespace reports {

namespace colour = platform::colour;

namespace {

using toolkit::NumberItem;
using toolkit::Picture;

// Sums over the game file. The reals are float so that every addition is rounded to
// single precision, as the figures have always been added up.
struct Totals {
  float holes = 0, strokes = 0, strokes18 = 0, net18 = 0, greenFees = 0, cartFees = 0;
  // The counts are summed in 64 bits: two games of 20000 putts already pass the 16 bits
  // of the fields they add up.
  std::int64_t holesInOne = 0, doubleEagles = 0, eagles = 0, birdies = 0, pars = 0;
  std::int64_t bogeys = 0, doubleBogeys = 0, tripleBogeys = 0, others = 0;
  std::int64_t putts = 0, fairwayHoles = 0, greens = 0, fairwaysHit = 0, sandSaves = 0;

  void add(const store::GameRecord& g);
};

void Totals::add(const store::GameRecord& g) {
  holes += g.HolesPlayed;
  strokes += g.TotalStrokes;
  if (g.HolesPlayed == 18.0f) {
    strokes18 += g.TotalStrokes;
    net18 += g.NetScore;
  }
  greenFees += g.GreenFee;
  cartFees += g.CartFee;
  holesInOne += g.HolesInOne;
  doubleEagles += g.DoubleEagles;
  eagles += g.Eagles;
  birdies += g.Birdies;
  pars += g.Pars;
  bogeys += g.Bogeys;
  doubleBogeys += g.DoubleBogeys;
  tripleBogeys += g.TripleBogeys;
  others += g.Others;
  putts += g.TotalPutts;
  fairwayHoles += g.FairwayHoles;
  greens += g.GreensInReg;
  fairwaysHit += g.FairwaysHit;
  sandSaves += g.SandSaves;
}

// A quotient of the summary, in single precision; 0 without a divisor.
float Average(float sum, float count) { return count == 0.0f ? 0.0f : sum / count; }

struct Averages {
  float stroke = 0, netStroke = 0, perHole = 0, netPerHole = 0, putting = 0;
  float greensPercent = 0, fairwaysPercent = 0;
};

Averages ComputeAverages(const Totals& t, int eighteenHoleCount) {
  Averages a;
  float holes18 = static_cast<float>(18 * eighteenHoleCount);
  if (eighteenHoleCount > 0) {
    a.stroke = t.strokes18 * 18.0f / holes18;
    a.netStroke = t.net18 * 18.0f / holes18;
    a.netPerHole = t.net18 / holes18;
  }
  a.perHole = Average(t.strokes, t.holes);
  a.greensPercent = WholePercentage(static_cast<double>(t.greens), t.holes);
  a.fairwaysPercent = WholePercentage(static_cast<double>(t.fairwaysHit), static_cast<double>(t.fairwayHoles));
  a.putting = Average(static_cast<float>(t.putts), t.holes);
  return a;
}

Totals ReadTotals(const store::ShellState& state, store::GameRecord& buffer) {
  Totals t;
  store::RecordFile games(state.GameFilePath, store::GameRecord::kLength);
  for (int n = 1; n <= state.GameCount; ++n) {
    buffer = games.get<store::GameRecord>(n);
    t.add(buffer);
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

void DrawAverages(platform::Screen& s, const Averages& a, float index, int courseCount) {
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

void DrawCounts(platform::Screen& s, const Totals& t, const Averages& a) {
  PutPair(s, 12, "Hole In One ..........." + NumberItem(t.holesInOne),
          "Double Eagle .........." + NumberItem(t.doubleEagles));
  PutPair(s, 13, "Eagle ................." + NumberItem(t.eagles), "Birdie ................" + NumberItem(t.birdies));
  PutPair(s, 14, "Par ..................." + NumberItem(t.pars), "Bogey ................." + NumberItem(t.bogeys));
  PutPair(s, 15, "Double Bogey .........." + NumberItem(t.doubleBogeys),
          "Triple Bogey .........." + NumberItem(t.tripleBogeys));
  PutPair(s, 16, "Others ................" + NumberItem(t.others),
          "Sand Saves ............" + NumberItem(t.sandSaves));
  PutPair(s, 17, "Total Putts ..........." + NumberItem(t.putts),
          Picture("Putting Average ....... #.##", a.putting));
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

void GameSummary(platform::Console& con, const store::ShellState& state, store::GameRecord& buffer,
                 const store::PlayerRecord& player) {
  Totals t = ReadTotals(state, buffer);
  Averages a = ComputeAverages(t, state.EighteenHoleCount);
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
