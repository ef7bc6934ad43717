/*
 * Takes four statistics on rows 21 to 23, each along the same path: AskStatistic reads a number, a
 * Check function decides what is stored, ShowReplacement writes over the answer if needed, and the
 * checked value goes into the game. The Check functions touch neither screen nor record, so the
 * rules can be exercised alone. HolesPlayed and Par3Holes must be final before EnterGameStatistics
 * runs, because the limits come from them.
 */
#include "entry/add_game_statistics.h"

#include "platform/colours.h"
#include "toolkit/box_characters.h"
#include "toolkit/integer_answer.h"
#include "toolkit/number_format.h"
#include "toolkit/toolkit.h"

namespace entry {

namespace colour = platform::colour;

namespace {

// Any value other than exactly 18 gets the nine-hole limits.
bool Eighteen(float holesPlayed) { return holesPlayed == 18; }

void ShowReplacement(platform::Screen& s, int row, int col, int fieldWidth, const CheckedStatistic& checked) {
  // Empty text means the typed answer stands, so its echo is left alone.
  if (!checked.shown.empty()) toolkit::ShowInPlace(s, row, col, fieldWidth, checked.shown);
}

// The answer's echo stays within the field its replacement is shown in, from `fieldCol`
// on for `fieldWidth` columns, so a replacement always covers it.
std::int16_t AskStatistic(platform::Console& con, int row, int col, std::string_view prompt, int fieldCol,
                          int fieldWidth) {
  con.screen().locate(row, col);
  return toolkit::InputInteger(con, prompt, {}, fieldCol + fieldWidth - 1);
}

// 18 holes with four par 3s leave 14 fairways. The printed total and the check on the answer both
// use this figure, so they agree.
int FairwayHoles(const store::GameRecord& game) { return static_cast<int>(game.HolesPlayed) - game.Par3Holes; }

}  // namespace

CheckedStatistic CheckGreensInReg(std::int16_t typed, float holesPlayed) {
  if (Eighteen(holesPlayed) && typed > 18) return {18, "18"};
  if (!Eighteen(holesPlayed) && typed > 9) return {9, "9"};
  if (typed == 0) return {0, toolkit::NumberItem(std::int16_t{0})};
  return {typed, ""};
}

// There is no upper limit: on 18 holes 11 becomes 40, while 12 or 60 stands.
CheckedStatistic CheckTotalPutts(std::int16_t typed, float holesPlayed) {
  if (Eighteen(holesPlayed) && typed < 12) return {40, "40"};
  if (!Eighteen(holesPlayed) && typed < 6) return {20, "20"};
  return {typed, ""};
}

// With 14 fairway holes a typed 15 is stored and shown as 14. A 0 keeps its value but is still
// rewritten on screen.
CheckedStatistic CheckFairwaysHit(std::int16_t typed, int fairwayHoles) {
  if (typed > fairwayHoles) {
    auto most = static_cast<std::int16_t>(fairwayHoles);
    return {most, toolkit::NumberItem(most) + "  "};
  }
  if (typed == 0) return {0, toolkit::NumberItem(std::int16_t{0})};
  return {typed, ""};
}

// Unlike greens and fairways, a 0 here gets no replacement text and stays as typed.
CheckedStatistic CheckSandSaves(std::int16_t typed, float holesPlayed) {
  if (Eighteen(holesPlayed) && typed > 18) return {18, "18 "};
  if (!Eighteen(holesPlayed) && typed > 9) return {9, "9  "};
  return {typed, ""};
}

void EnterGameStatistics(platform::Console& con, store::GameRecord& game) {
  auto& s = con.screen();
  s.setColor(colour::Black, colour::Grey);
  toolkit::CenterText(con, 19, toolkit::DoubleRule(78));
  toolkit::CenterText(con, 20, " Complete these questions pressing <Enter> after each answer ");

  s.showCursor(true);
  s.setCursorShape(7, 7);
  auto greens = CheckGreensInReg(AskStatistic(con, 21, 2, "Greens in Regulation: ", 23, 10), game.HolesPlayed);
  ShowReplacement(s, 21, 23, 10, greens);
  // The checked value is stored, not the typed one, so record and screen agree after a
  // replacement.
  game.GreensInReg = greens.value;

  auto putts = CheckTotalPutts(AskStatistic(con, 21, 45, "Total Putts: ", 58, 20), game.HolesPlayed);
  ShowReplacement(s, 21, 58, 20, putts);
  game.TotalPutts = putts.value;

  s.locate(22, 2);
  s.print("Total FairWays:" + toolkit::NumberItem(static_cast<std::int16_t>(FairwayHoles(game))));
  s.showCursor(false);
  auto fairways = CheckFairwaysHit(AskStatistic(con, 22, 45, "Fairways Hit: ", 59, 20), FairwayHoles(game));
  ShowReplacement(s, 22, 59, 20, fairways);
  game.FairwaysHit = fairways.value;

  auto sand = CheckSandSaves(AskStatistic(con, 23, 2, "Sand Saves: ", 14, 20), game.HolesPlayed);
  ShowReplacement(s, 23, 14, 20, sand);
  game.SandSaves = sand.value;
}

}  // namespace entry
