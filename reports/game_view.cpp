#include "reports/game_view.h"

#include <cmath>
#include <limits>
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
  w.put("City ........ " + store::TrimRight(g.City) + ", " + g.State);
  w.end();
  w.at(6, 4);
  w.put("Date of Play ... " + g.GameDate);
  w.end();
  w.at(6, 43);
  w.put("Handicap ...." + NumberItem(g.CourseHandicap));
  w.end();
  w.at(7, 4);
  w.put(Picture("Green Fee ...... $###.##", g.GreenFee));
  w.end();
  w.at(7, 43);
  w.put(Picture("Cart Fee .... $##.##", g.CartFee));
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
  w.s.setColor(colour::Blue);
  toolkit::CenterText(w.con, 10, "* * * * *   S C O R I N G   * * * * *");
  w.at(11, 4);
  w.put("Score .........." + NumberItem(g.TotalStrokes), highlight == ReviewHighlight::Score ? colour::Blue : kItem);
  w.zone();
  w.put("Holes Played ......." + NumberItem(g.HolesPlayed));
  w.zone();
  w.put("NET Score ......" + NumberItem(g.NetScore));
  w.end();
  PutThree(w, 12, "HoleInOne ......" + NumberItem(g.HolesInOne), "DoubleEagle ........" + NumberItem(g.DoubleEagles),
           "Eagle .........." + NumberItem(g.Eagles));
  PutThree(w, 13, "Birdie ........." + NumberItem(g.Birdies), "Par ................" + NumberItem(g.Pars),
           "Bogey .........." + NumberItem(g.Bogeys));
  PutThree(w, 14, "Double Bogey ..." + NumberItem(g.DoubleBogeys), "Triple Bogey ......." + NumberItem(g.TripleBogeys),
           "Other .........." + NumberItem(g.Others));
  w.at(15, 4);
  w.put(Picture("Hole Avg ....... #.#", g.StrokesPerHole) + std::string(5, ' ') +
        Picture("NET Per Hole ....... #.#", g.NetPerHole) + std::string(4, ' ') + "Total Putts ...." +
        NumberItem(g.TotalPutts));
  w.end();
  PutThree(w, 16, "% Greens In Reg." + NumberText(rules::GreensPercentage(g)) + "%",
           "# Greens in Reg ...." + NumberItem(g.GreensInReg),
           Picture("Putting Avg .... #.#", rules::PuttingAverage(g)));
  PutThree(w, 17, "% FairWays Hit ." + NumberText(rules::FairwaysPercentage(g)) + "%",
           "# FairWays Hit ....." + NumberItem(g.FairwaysHit), "Sand Saves ....." + NumberItem(g.SandSaves));
}

void DrawEvaluation(ViewWriter& w, const store::GameRecord& g) {
  w.s.setColor(colour::Blue);
  toolkit::CenterText(w.con, 19, "* * * * *  Club/Course Evaluation  * * * * *");
  PutThree(w, 20, "Greens ........." + NumberItem(g.RateGreens), "Fairways ..........." + NumberItem(g.RateFairways),
           "Course Layout .." + NumberItem(g.RateLayout));
  PutThree(w, 21, "Facilities ....." + NumberItem(g.RateFacilities),
           "Personnel .........." + NumberItem(g.RatePersonnel), "Club OverAll ..." + NumberItem(g.RateOverall));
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
  toolkit::CenterText(con, 2, " Game Record Number" + NumberText(static_cast<std::int64_t>(number)) + " ");
  toolkit::CenterText(con, 24, "[ Hit any Key for Score Card ]");
  ViewWriter w{con, s};
  DrawViewHeader(w, game, highlight, golferName);
  DrawScoring(w, game, highlight);
  DrawEvaluation(w, game);
  toolkit::WaitForKey(con);
}

}  // namespace reports
