#include "entry/add_game_scores.h"

#include <limits>
#include <string>
#include <string_view>

#include "platform/colours.h"
#include "rules/classify_hole.h"
#include "toolkit/box_characters.h"
#include "toolkit/integer_answer.h"
#include "toolkit/number_format.h"
#include "toolkit/toolkit.h"

namespace entry {

namespace colour = platform::colour;

namespace {

// One line of score boxes, from column 2: the lead, nine hole boxes with the gaps between
// them, and the nine's total box after the last gap.
std::string BoxLine(std::string_view lead, const std::string& box, std::string_view gap, std::string_view lastGap,
                    const std::string& total) {
  std::string line(lead);
  for (int hole = 1; hole <= 9; ++hole) line += (hole == 1 ? "" : std::string(gap)) + box;
  return line + std::string(lastGap) + total;
}

// The three lines of score boxes; the strokes of the nine's n-th hole go at column
// 11 + 7 x (n - 1), the nine's total at column 74.
const std::string kBoxTop =
    BoxLine("        ", toolkit::kDoubleSingleTopLeft + toolkit::DoubleRule(2) + toolkit::kDoubleSingleTopRight, "   ",
            "   ", toolkit::kDoubleTopLeft + toolkit::DoubleRule(4) + toolkit::kDoubleTopRight);
const std::string kBoxMiddle =
    BoxLine("Scores  ", toolkit::kSingleVertical + std::string(2, ' ') + toolkit::kSingleVertical, "---",
            "===", toolkit::kDoubleVertical + std::string(4, ' ') + toolkit::kDoubleVertical);
const std::string kBoxBottom =
    BoxLine("        ", toolkit::kDoubleSingleBottomLeft + toolkit::DoubleRule(2) + toolkit::kDoubleSingleBottomRight,
            "   ", "   ", toolkit::kDoubleBottomLeft + toolkit::DoubleRule(4) + toolkit::kDoubleBottomRight);

struct Nine {
  int firstHole;   // 1 or 10
  int headingRow;  // the grid takes this row and the four below it
  const char* heading;
  std::int16_t par;  // the course's par of the nine
};

Nine FrontNine(const store::CourseRecord& c) {
  return {1, 9, "Hole     1      2      3      4      5      6      7      8      9     Totals", c.FrontPar};
}
Nine BackNine(const store::CourseRecord& c) {
  return {10, 14, "Hole     10     11     12     13     14     15     16     17     18    Totals", c.BackPar};
}
int ScoreRow(const Nine& nine) { return nine.headingRow + 3; }

std::string ParLine(const store::CourseRecord& course, const Nine& nine) {
  std::string line = "Par     ";
  for (int h = nine.firstHole; h < nine.firstHole + 9; ++h) {
    if (h != nine.firstHole) line += "    ";
    line += toolkit::NumberItem(course.HolePar[store::HoleIndex(h)]);
  }
  return line + "     " + toolkit::NumberItem(nine.par);
}

void DrawNine(platform::Screen& s, const store::CourseRecord& course, const Nine& nine) {
  s.setColor(colour::Blue, colour::Grey);
  s.locate(nine.headingRow, 2);
  s.print(nine.heading);
  s.setColor(colour::Black, colour::Grey);
  const std::string lines[] = {ParLine(course, nine), kBoxTop, kBoxMiddle, kBoxBottom};
  for (int i = 0; i < 4; ++i) {
    s.locate(nine.headingRow + 1 + i, 2);
    s.print(lines[i]);
  }
  s.setColor(colour::Blue, colour::Grey);
}

// Asks the nine's holes in order and returns the nine's total. A hole needs at least one
// stroke; a score that would leave no room in the record's total field for one stroke on
// each hole still to come is asked again like a 0.
std::int16_t EnterNine(platform::Console& con, const store::CourseRecord& course, const Nine& nine,
                       store::GameRecord& game) {
  auto& s = con.screen();
  int total = 0;
  for (int h = nine.firstHole; h < nine.firstHole + 9; ++h) {
    s.locate(ScoreRow(nine), 11 + 7 * (h - nine.firstHole));
    if (h == nine.firstHole) {
      s.showCursor(true);
      s.setCursorShape(5, 7);
    }
    int holesAfter = nine.firstHole + 8 - h;
    // The echo may run over the box lines up to the next hole's box (4.5 and 100 fit),
    // and up to the totals box after hole 9.
    int lastColumn = s.cursorCol() + 5;
    std::int16_t strokes = toolkit::InputInteger(
        con, "",
        [total, holesAfter](std::int16_t n) {
          return n > 0 && total + n + holesAfter <= std::numeric_limits<std::int16_t>::max();
        },
        lastColumn);
    std::int16_t par = course.HolePar[store::HoleIndex(h)];
    game.Holes[store::HoleIndex(h)] = {par, strokes};
    rules::ClassifyHole(game, par, strokes);
    total += strokes;
  }
  s.locate(ScoreRow(nine), 74);
  s.print(toolkit::NumberItemWithin(static_cast<std::int16_t>(total), 4));  // inside the totals box
  return static_cast<std::int16_t>(total);
}

void DrawGridHeading(platform::Console& con) {
  auto& s = con.screen();
  s.setColor(colour::Black, colour::Grey);
  toolkit::CenterText(con, 6, toolkit::DoubleRule(78));
  s.setColor(colour::BrightWhite, colour::Blue);
  toolkit::CenterText(con, 7, " Type your score and press <Enter> after each hole ");
  s.setColor(colour::Blue, colour::Grey);
}

}  // namespace

void EnterScores(platform::Console& con, const store::CourseRecord& course, NinesAnswer nines,
                 store::GameRecord& game) {
  DrawGridHeading(con);
  if (nines != NinesAnswer::Back) {
    DrawNine(con.screen(), course, FrontNine(course));
    game.FrontStrokes = EnterNine(con, course, FrontNine(course), game);
  }
  if (nines != NinesAnswer::Front) {
    DrawNine(con.screen(), course, BackNine(course));
    game.BackStrokes = EnterNine(con, course, BackNine(course), game);
  }
}

}  // namespace entry
