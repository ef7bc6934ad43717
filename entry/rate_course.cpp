/*
 * Fills the six course ratings of a game, either all with the default or from five typed answers
 * and their average. RateCourse asks first; on a refusal it returns before the screen is cleared,
 * otherwise it draws a new screen and sends each answer through RatingFromAnswer. Its result tells
 * the caller which of the two screens is showing.
 */
#include "entry/rate_course.h"

#include "platform/colours.h"
#include "platform/keys.h"
#include "toolkit/number_format.h"
#include "toolkit/toolkit.h"

namespace entry {

namespace colour = platform::colour;

namespace {

constexpr std::int16_t kDefaultRating = 3;

// True for Y or Enter, false for N or Esc; other keys repeat the question.
bool WantsToRate(platform::Console& con) {
  auto& s = con.screen();
  for (;;) {
    s.setColor(colour::Black, colour::Green);
    toolkit::CenterText(con, 24, " Do you want to rate the Course  [Y/n] ");
    s.setColor(colour::Grey, colour::Black);
    int k = toolkit::ReadUpperKey(con);
    if (k == 'Y' || k == platform::key::Enter) return true;
    if (k == 'N' || k == platform::key::Esc) return false;
  }
}

void DrawRatingScreen(platform::Console& con) {
  auto& s = con.screen();
  s.clear();
  s.setColor(colour::Blue, colour::Grey);
  toolkit::DrawBox(con, 2, 15, 5, 65);
  toolkit::CenterText(con, 3, "Enter a value from 1 to 10 for each item");
  // The 3 is written out in this text and has to be changed together with kDefaultRating.
  toolkit::CenterText(con, 4, "Default value = 3");
  toolkit::DrawBox(con, 7, 1, 11, 80);
}

// Items of the left column end before the right one at column 40; the right ones inside
// the frame.
std::int16_t AskRating(platform::Console& con, int row, int col, std::string_view prompt) {
  // The limit of 39 stops a left item's echo just before column 40, where its right neighbour's
  // prompt begins.
  con.screen().locate(row, col);
  return RatingFromAnswer(toolkit::InputNumber(con, prompt, col < 40 ? 39 : 79));
}

}  // namespace

// Rounding comes before the limits: 7.5 gives 8, 10.5 gives 10, and 0.5 gives 0, which then
// becomes 3 rather than 1. Limiting before the cast also keeps large numbers from overflowing 16
// bits.
std::int16_t RatingFromAnswer(std::string_view digits) {
  double rating = toolkit::RoundHalfEven(toolkit::ParseNumber(digits));
  if (rating > 10) rating = 10;
  if (rating < 1) rating = kDefaultRating;
  return static_cast<std::int16_t>(rating);
}

bool RateCourse(platform::Console& con, store::GameRecord& game) {
  if (!WantsToRate(con)) {
    game.RateGreens = game.RateFairways = game.RateLayout = kDefaultRating;
    game.RateFacilities = game.RatePersonnel = game.RateOverall = kDefaultRating;
    return false;
  }
  DrawRatingScreen(con);
  game.RateGreens = AskRating(con, 8, 3, "Greens: ");
  game.RateFairways = AskRating(con, 8, 40, "FairWays: ");
  game.RateLayout = AskRating(con, 9, 3, "Course Layout: ");
  game.RateFacilities = AskRating(con, 9, 40, "Facilities: ");
  game.RatePersonnel = AskRating(con, 10, 3, "Personnel: ");
  // Needs the five ratings above. Integer division drops the fraction: 8, 7, 9, 6 and 8 add up to
  // 38 and give 7. With each between 1 and 10, so is the result.
  game.RateOverall = static_cast<std::int16_t>(
      (game.RateGreens + game.RateFairways + game.RateLayout + game.RateFacilities + game.RatePersonnel) / 5);
  auto& s = con.screen();
  s.locate(10, 40);
  s.print("Overall Rating:" + toolkit::NumberItem(game.RateOverall));
  return true;
}

}  // namespace entry
