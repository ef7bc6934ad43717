// The score card of one game: par and strokes of all 18 holes in two framed columns,
// the nine-hole totals, and par, score and NET for the holes played.
#include <cstdint>
#include <string>

#include "platform/colours.h"
#include "reports/game_view.h"
#include "toolkit/box_characters.h"
#include "toolkit/number_format.h"
#include "toolkit/toolkit.h"

namespace reports {

namespace colour = platform::colour;

using toolkit::NumberItem;

namespace {

using toolkit::kDoubleBottomLeft, toolkit::kDoubleBottomRight, toolkit::kDoubleCross, toolkit::kDoubleDownTee;
using toolkit::kDoubleHorizontal, toolkit::kDoubleLeftTee, toolkit::kDoubleRightTee, toolkit::kDoubleTopLeft;
using toolkit::kDoubleTopRight, toolkit::kDoubleUpTee, toolkit::kDoubleVertical;

// One frame row from column 2: its two columns split at column 40 unless `middle` is 0.
std::string FrameRow(char left, char fill, char middle, char right) {
  if (middle == 0) return left + std::string(76, fill) + right;
  return left + std::string(37, fill) + middle + std::string(38, fill) + right;
}

void DrawFrame(platform::Screen& s) {
  auto row = [&s](int r, const std::string& text) {
    s.locate(r, 2);
    s.print(text);
    s.endRow();
  };
  row(4, FrameRow(kDoubleTopLeft, kDoubleHorizontal, 0, kDoubleTopRight));
  row(5, FrameRow(kDoubleVertical, ' ', 0, kDoubleVertical));
  row(6, FrameRow(kDoubleLeftTee, kDoubleHorizontal, kDoubleDownTee, kDoubleRightTee));
  for (int r = 7; r <= 15; ++r) row(r, FrameRow(kDoubleVertical, ' ', kDoubleVertical, kDoubleVertical));
  row(16, FrameRow(kDoubleLeftTee, kDoubleHorizontal, kDoubleCross, kDoubleRightTee));
  row(17, FrameRow(kDoubleVertical, ' ', kDoubleVertical, kDoubleVertical));
  row(18, FrameRow(kDoubleBottomLeft, kDoubleHorizontal, kDoubleUpTee, kDoubleBottomRight));
}

void DrawHoles(platform::Screen& s, const store::GameRecord& g) {
  s.locate(5, 6);
  s.print(" Hole   Par   Score " + std::string(18, ' ') + " Hole   Par   Score ");
  s.endRow();
  for (int h = 1; h <= 9; ++h) {
    const auto& front = g.Holes[store::HoleIndex(h)];
    const auto& back = g.Holes[store::HoleIndex(h + 9)];
    s.locate(h + 6, 6);
    s.print(" #" + std::to_string(h) + "     " + NumberItem(front.Par) + "    " + NumberItem(front.Strokes));
    s.endRow();
    s.locate(h + 6, 45);
    s.print("#" + std::to_string(h + 9) + "    " + NumberItem(back.Par) + "    " + NumberItem(back.Strokes));
    s.endRow();
  }
}

// A nine without strokes was not played: its par is shown as 0 beside the 0 strokes.
void DrawNineTotals(platform::Screen& s, const store::GameRecord& g) {
  std::int16_t frontPar = g.FrontStrokes == 0 ? std::int16_t{0} : g.FrontPar;
  std::int16_t backPar = g.BackStrokes == 0 ? std::int16_t{0} : g.BackPar;
  s.locate(17, 6);
  // Within 22 columns, so the zone step lands on column 29 and "OUT" stays left of the bar.
  s.print(" Front  " + toolkit::NumberItemWithin(frontPar, 5) + "   " + toolkit::NumberItemWithin(g.FrontStrokes, 6));
  s.zone();
  s.print("   OUT");
  s.endRow();
  s.locate(17, 45);
  s.print("Back   " + NumberItem(backPar) + "   " + NumberItem(g.BackStrokes) + "     IN");
  s.endRow();
}

void DrawPlayedTotals(platform::Console& con, const store::GameRecord& g) {
  auto& s = con.screen();
  s.locate(19, 5);
  s.print("Club/Course: " + g.CourseName);
  s.zone();
  // Each item within its room: from column 43 to the screen's edge, and the score's before
  // the NET score's label at column 43.
  const std::string holes = toolkit::NumberItemWithin(g.HolesPlayed, 6);
  s.print(toolkit::LabelledWithin("PAR for" + holes + "Holes:", g.ParPlayed, 38));
  s.endRow();
  s.locate(20, 5);
  s.print(toolkit::LabelledWithin("SCORE for" + holes + "Holes:", g.TotalStrokes, 38));
  s.endRow();
  s.locate(20, 43);
  s.print(toolkit::LabelledWithin("NET (Handicap) Score:", g.NetScore, 38));
  s.endRow();
  toolkit::CenterText(con, 21, toolkit::DoubleRule(78));
}

}  // namespace

void ShowScoreCard(platform::Console& con, const store::GameRecord& game, int number, const std::string& golferName) {
  auto& s = con.screen();
  s.setColor(colour::Black, colour::Grey);
  s.clear();
  s.locate(2, 6);
  s.print("ScoreCard for: " + golferName);
  s.endRow();
  s.setColor(colour::Blue);
  toolkit::CenterText(con, 3, "Game Record #" + std::to_string(number));
  s.locate(3, 6);
  s.print("Date: " + game.GameDate);
  s.endRow();
  s.locate(3, 64);
  s.print("Handicap:" + NumberItem(game.CourseHandicap));
  s.endRow();
  DrawFrame(s);
  s.setColor(colour::Black);
  DrawHoles(s, game);
  DrawNineTotals(s, game);
  DrawPlayedTotals(con, game);
  s.setColor(colour::Blue);
  toolkit::CenterText(con, 24, "[ Hit any Key for Menu ]");
  toolkit::WaitForKey(con);
}

}  // namespace reports
