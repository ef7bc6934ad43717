/*
 * Asks a new game's header on rows 3 to 5 of one framed screen and stores the answers in the
 * GameRecord as they are taken. EnterGameHeader copies the course and player values and computes
 * the handicap first, then asks date, partner, fees and holes in that order. The holes answer
 * decides the rest: 18 ends the header at once, 9 leads to the nine question. The column limits
 * passed with the typed answers keep an echo clear of the next prompt on its row, so a prompt's
 * position and its neighbour's limit must change together.
 */
#include "entry/add_game_header.h"

#include <cmath>
#include <limits>
#include <string>

#include "platform/colours.h"
#include "store/bytes.h"
#include "toolkit/back_out.h"
#include "toolkit/integer_answer.h"
#include "toolkit/number_format.h"
#include "toolkit/toolkit.h"

namespace entry {

namespace colour = platform::colour;

namespace {

void DrawHeaderScreen(platform::Console& con, const store::CourseRecord& course) {
  auto& s = con.screen();
  s.setRows(25);
  s.setColor(colour::Black, colour::Grey);
  s.clear();
  toolkit::DrawBox(con, 1, 1, 25, 80);
  s.setColor(colour::Blue, colour::Grey);
  s.showCursor(false);
  s.locate(2, 2);
  s.print("Course: " + course.CourseName);
  s.locate(2, 35);
  s.print("City: " + course.City);
  s.locate(2, 67);
  s.print("State: " + course.State);
}

// The date as typed (its first 10 characters, trimmed); nullopt for Q. A blank answer is
// asked again.
std::optional<std::string> AskGameDate(platform::Console& con) {
  auto& s = con.screen();
  for (;;) {
    s.locate(3, 2);
    s.showCursor(true);
    s.setCursorShape(3, 7);
    s.print("Game Date [MM/DD/YY] ");
    // The partner is asked at column 35.
    std::string date = store::Trim(toolkit::ReadLine(con, static_cast<int>(store::kGameDateWidth), 34));
    // Trimming comes first, so spaces alone count as blank and a padded q still quits. Other text
    // is taken without a check of its form.
    if (date.empty()) continue;
    if (date == "Q" || date == "q") return std::nullopt;
    return date;
  }
}

std::string AskPartner(platform::Console& con) {
  auto& s = con.screen();
  s.locate(3, 35);
  s.showCursor(true);
  s.setCursorShape(7, 7);
  s.print("Partner: ");
  std::string partner = toolkit::ReadLine(con, static_cast<int>(store::kPartnerWidth), 79);
  // Only the test for blank uses trimmed text; ProperCase gets the answer as ReadLine returned it.
  if (store::Trim(partner).empty()) return "None Listed";
  return toolkit::ProperCase(partner);
}

// The answer's echo ends at `lastColumn`, before the next prompt on the row.
float AskAmount(platform::Console& con, int row, int col, std::string_view prompt, int lastColumn) {
  con.screen().locate(row, col);
  return toolkit::InputSingle(con, prompt, lastColumn);
}

// 9 or 18: an empty answer or anything but 1 to 9 means 18, 1 to 8 mean 9.
float AskHolesPlayed(platform::Console& con) {
  // The answer's field runs up to the index at column 67.
  constexpr int kAnswerWidth = 12;
  float holes = AskAmount(con, 4, 35, "Holes Played [9/18] ", 55 + kAnswerWidth - 1);
  // 12 or 9.5 becomes 18 and 4 becomes 9; later code compares HolesPlayed with exactly 18 and
  // relies on this.
  if (holes <= 0 || (holes > 9 && holes != 18)) {
    holes = 18;
    toolkit::ShowInPlace(con.screen(), 4, 55, kAnswerWidth, "18");
  } else if (holes < 9) {
    holes = 9;
    toolkit::ShowInPlace(con.screen(), 4, 55, kAnswerWidth, "9");
  }
  return holes;
}

void ShowHandicaps(platform::Screen& s, const store::GameRecord& game) {
  s.locate(4, 67);
  s.print(toolkit::PictureWithin("Index: ##.#", game.PlayerIndex, 13));  // up to the frame
  s.locate(5, 60);
  s.print(toolkit::LabelledWithin("Course Index:", game.CourseHandicap, 20));
}

std::optional<NinesAnswer> AskWhichNine(platform::Console& con) {
  auto& s = con.screen();
  for (;;) {
    s.setColor(colour::BrightWhite, colour::Black);
    s.locate(5, 2);
    s.print("Did you play the Front 9 or Back 9  [F/B/Quit]");
    s.setColor(colour::Black, colour::Grey);
    s.locate(5, 49);
    int key = toolkit::ReadUpperKey(con);
    switch (key) {
      case 'F': return NinesAnswer::Front;
      case 'B': return NinesAnswer::Back;
      case 'Q': return std::nullopt;
      default: toolkit::EscapeAtQuestion(con, key); break;
    }
  }
}

}  // namespace

// Adding one to the floor when the remainder reaches a half rounds halves upward below zero too:
// index -2.5 at slope 113 gives -2.5, floor -3, remainder 0.5, result -2. Index 12.4 at slope 125
// gives about 13.72, so 14.
std::int16_t CourseHandicapFor(float index, float slope) {
  float exact = index * slope / 113.0f;
  float whole = std::floor(exact);
  if (exact - whole >= 0.5f) whole += 1.0f;
  // NaN and values outside 16 bits are settled before the cast, because converting an out-of-range
  // float to an integer is undefined.
  if (std::isnan(whole)) return 0;
  if (!(whole >= std::numeric_limits<std::int16_t>::min())) return std::numeric_limits<std::int16_t>::min();
  if (whole > std::numeric_limits<std::int16_t>::max()) return std::numeric_limits<std::int16_t>::max();
  return static_cast<std::int16_t>(whole);
}

std::optional<NinesAnswer> EnterGameHeader(platform::Console& con, const store::CourseRecord& course,
                                           const store::PlayerRecord& player, store::GameRecord& game) {
  DrawHeaderScreen(con, course);
  game.CourseName = course.CourseName;
  game.City = course.City;
  game.PlayerIndex = player.Index;
  game.CourseHandicap = CourseHandicapFor(game.PlayerIndex, course.Slope);

  auto date = AskGameDate(con);
  // Quitting leaves the course and player fields already set in game, so after nullopt the caller
  // must not use the record as a complete one.
  if (!date) return std::nullopt;
  game.GameDate = store::Padded(*date, store::kGameDateWidth);
  game.Partner = store::Padded(AskPartner(con), store::kPartnerWidth);
  game.GreenFee = AskAmount(con, 4, 2, "GreenFee $", 18);
  game.CartFee = AskAmount(con, 4, 19, "CartFee $", 34);
  game.HolesPlayed = AskHolesPlayed(con);
  ShowHandicaps(con.screen(), game);

  if (game.HolesPlayed == 18) {
    game.NinesCode = "FB@18";
    return NinesAnswer::Eighteen;
  }
  auto nines = AskWhichNine(con);
  // AskWhichNine yields Front, Back or nullopt, so whatever is not Front is Back here. On
  // quitting, NinesCode keeps its earlier value.
  if (nines) game.NinesCode = *nines == NinesAnswer::Front ? "F@@09" : "B@@09";
  return nines;
}

}  // namespace entry
