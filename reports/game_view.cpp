/*
 * Draws one stored game as a full-screen record view and waits for a key. ShowGameRecord prepares
 * the screen and the frame, then passes one ViewWriter through three steps that fill the rows
 * downwards: course and fees, scoring, and the evaluation of the club. Figures are shortened to
 * the room of their column, so a wide value doesn't run into the next item or the frame. The
 * record is only read, and the caller's highlight decides whether the course or the score is
 * written in blue.
 */
#include "reports/game_view.h"

#include <cmath>
#include <limits>
#include <string>
#include <string_view>

#include "platform/colours.h"
#include "rules/game_figures.h"
#include "store/bytes.h"
#include "toolkit/number_format.h"
#include "toolkit/toolkit.h"

namespace reports {

namespace colour = platform::colour;

using toolkit::NumberItem;
using toolkit::NumberText;
using toolkit::Picture;

namespace {

// Black on white for the view's items; blue for its headings and the highlighted item.
constexpr int kItem = colour::Black;

// The room of the items of a row of three, from columns 4, 29 and 57: each ends before
// the next (the zone step moves on from the column after it) or the frame at column 79.
constexpr int kFirst = 24, kSecond = 27, kThird = 22;

using toolkit::LabelledWithin;
using toolkit::PercentWithin;
using toolkit::PictureWithin;

// Writes the items of the view. Each put sets its own colour, black unless told otherwise, so a
// blue heading or highlighted item doesn't colour what is put after it. It holds references to the
// console and its screen, which must outlive it.
struct ViewWriter {
  platform::Console& con;
  platform::Screen& s;

  void at(int row, int col) { s.locate(row, col); }
  void put(std::string_view text, int fg = kItem) {
    s.setColor(fg);
    s.print(text);
  }
  void zone() {
    s.setColor(kItem);
    s.zone();
  }
  void end() { s.endRow(); }
};

void DrawViewHeader(ViewWriter& w, const store::GameRecord& g, ReviewHighlight highlight,
                    const std::string& golferName) {
  w.at(3, 4);
  w.put("Record for: " + golferName);
  w.end();
  w.at(5, 4);
  w.put("Course/Club .... " + g.CourseName, highlight == ReviewHighlight::Course ? colour::Blue : kItem);
  w.zone();
  // The city is trimmed so that the comma follows its last letter, not the blanks behind it.
  w.put("City ........ " + store::TrimRight(g.City) + ", " + g.State);
  w.end();
  w.at(6, 4);
  w.put("Date of Play ... " + g.GameDate);
  w.end();
  w.at(6, 43);
  w.put(LabelledWithin("Handicap ....", g.CourseHandicap, 36));
  w.end();
  w.at(7, 4);
  // The room of 39 runs from column 4 to 42, up to the cart fee at column 43; the 36 of the items
  // placed there runs from column 43 to 78, just inside the frame.
  w.put(PictureWithin("Green Fee ...... $###.##", g.GreenFee, 39));
  w.end();
  w.at(7, 43);
  w.put(PictureWithin("Cart Fee .... $##.##", g.CartFee, 36));
  w.end();
  w.at(8, 4);
  w.put("Played with .... " + g.Partner);
  w.end();
}

// Three labelled items a zone step apart, from column 4.
void PutThree(ViewWriter& w, int row, const std::string& a, const std::string& b, const std::string& c) {
  w.at(row, 4);
  w.put(a);
  w.zone();
  w.put(b);
  w.zone();
  w.put(c);
  w.end();
}

void DrawScoring(ViewWriter& w, const store::GameRecord& g, ReviewHighlight highlight) {
  // The colour is set on the screen directly because CenterText takes the console and not the
  // writer. The next put goes back to black.
  w.s.setColor(colour::Blue);
  toolkit::CenterText(w.con, 10, "* * * * *   S C O R I N G   * * * * *");
  w.at(11, 4);
  w.put(LabelledWithin("Score ..........", g.TotalStrokes, kFirst),
        highlight == ReviewHighlight::Score ? colour::Blue : kItem);
  w.zone();
  w.put(LabelledWithin("Holes Played .......", g.HolesPlayed, kSecond));
  w.zone();
  w.put(LabelledWithin("NET Score ......", g.NetScore, kThird));
  w.end();
  PutThree(w, 12, LabelledWithin("HoleInOne ......", g.HolesInOne, kFirst),
           LabelledWithin("DoubleEagle ........", g.DoubleEagles, kSecond),
           LabelledWithin("Eagle ..........", g.Eagles, kThird));
  PutThree(w, 13, LabelledWithin("Birdie .........", g.Birdies, kFirst),
           LabelledWithin("Par ................", g.Pars, kSecond),
           LabelledWithin("Bogey ..........", g.Bogeys, kThird));
  PutThree(w, 14, LabelledWithin("Double Bogey ...", g.DoubleBogeys, kFirst),
           LabelledWithin("Triple Bogey .......", g.TripleBogeys, kSecond),
           LabelledWithin("Other ..........", g.Others, kThird));
  // Fixed blanks bring the second and third items to columns 29 and 57; a value too wide
  // for them (a hole average of 10.3) moves what follows on while the row holds it.
  std::string averages = Picture("Hole Avg ....... #.#", g.StrokesPerHole) + std::string(5, ' ') +
                         Picture("NET Per Hole ....... #.#", g.NetPerHole) + std::string(4, ' ') + "Total Putts ....";
  w.at(15, 4);
  // The 75 characters are columns 4 to 78. With averages that fit their pictures the text takes 20
  // + 5 + 24 + 4 + 16 = 69, which leaves 6 for the putts. The length is tested with the real
  // figures, since wider averages use up part of that rest.
  if (averages.size() + NumberItem(g.TotalPutts).size() <= 75) {
    w.put(averages + NumberItem(g.TotalPutts));
  } else {
    // When the row is too long, the three items go to their usual columns one by one, each
    // shortened to its own room, so a wide average no longer moves the others.
    w.put(PictureWithin("Hole Avg ....... #.#", g.StrokesPerHole, kFirst));
    w.at(15, 29);
    w.put(PictureWithin("NET Per Hole ....... #.#", g.NetPerHole, kSecond));
    w.at(15, 57);
    w.put(LabelledWithin("Total Putts ....", g.TotalPutts, kThird));
  }
  w.end();
  // The two percentages and the putting average are worked out from the record each time it is
  // drawn; the other figures of these rows are printed as stored.
  PutThree(w, 16, PercentWithin("% Greens In Reg.", rules::GreensPercentage(g), kFirst),
           LabelledWithin("# Greens in Reg ....", g.GreensInReg, kSecond),
           PictureWithin("Putting Avg .... #.#", rules::PuttingAverage(g), kThird));
  PutThree(w, 17, PercentWithin("% FairWays Hit .", rules::FairwaysPercentage(g), kFirst),
           LabelledWithin("# FairWays Hit .....", g.FairwaysHit, kSecond),
           LabelledWithin("Sand Saves .....", g.SandSaves, kThird));
}

// Fills the last two rows above the frame's bottom line with the six ratings, in the same columns
// as the scoring rows.
void DrawEvaluation(ViewWriter& w, const store::GameRecord& g) {
  w.s.setColor(colour::Blue);
  toolkit::CenterText(w.con, 19, "* * * * *  Club/Course Evaluation  * * * * *");
  PutThree(w, 20, LabelledWithin("Greens .........", g.RateGreens, kFirst),
           LabelledWithin("Fairways ...........", g.RateFairways, kSecond),
           LabelledWithin("Course Layout ..", g.RateLayout, kThird));
  PutThree(w, 21, LabelledWithin("Facilities .....", g.RateFacilities, kFirst),
           LabelledWithin("Personnel ..........", g.RatePersonnel, kSecond),
           LabelledWithin("Club OverAll ...", g.RateOverall, kThird));
}

}  // namespace

void ShowGameRecord(platform::Console& con, const store::GameRecord& game, int number, ReviewHighlight highlight,
                    const std::string& golferName) {
  auto& s = con.screen();
  s.setColor(colour::Black, colour::Cyan);
  s.setRows(25);  // the review's list may have used more rows
  s.clear();
  s.setColor(colour::Blue, colour::Grey);
  toolkit::DrawBox(con, 2, 2, 24, 79);
  // Both texts stand on the frame's own top and bottom lines, so they have to be written after the
  // box, which would otherwise cover them.
  toolkit::CenterText(con, 2, " Game Record Number" + NumberText(static_cast<std::int64_t>(number)) + " ");
  toolkit::CenterText(con, 24, "[ Hit any Key for Score Card ]");
  ViewWriter w{con, s};
  DrawViewHeader(w, game, highlight, golferName);
  DrawScoring(w, game, highlight);
  DrawEvaluation(w, game);
  // The key only ends this view. The score card that the bottom line promises is the caller's next
  // step.
  toolkit::WaitForKey(con);
}

}  // namespace reports
