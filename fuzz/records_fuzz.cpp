// The record decoders and the number formats: any bytes decode to a record that encodes
// back to the same bytes, and every numeric field of it - NaN, infinities and huge reals
// included - writes in the standard number form, the text form and the screens' pictures.
//
// Input: 256 bytes read as a game record, their first 128 as a course and a player record.
#include <array>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_input.h"
#include "store/records.h"
#include "toolkit/number_format.h"

namespace {

using fuzzing::Check;

// The pictures the screens and the printed record fill in.
constexpr std::array<const char*, 10> kPictures = {"Cart Fee .... $##.##",
                                                   "Green Fee ...... $###.##",
                                                   "Total Green Fee ....... $####.##",
                                                   "Current Index ......... ##.#",
                                                   "Hole Avg ....... #.#",
                                                   "Per Hole Average ...... #.##",
                                                   "* NET Stroke Average .... ##.##",
                                                   "##.##",
                                                   "#",
                                                   "Index: ##.#"};

// The sign place is a blank for zero and up: 7 gives " 7" and -7 gives "-7". The magnitude is
// taken as an int, where 32768 fits, so -32768 has its digits too.
void CheckInteger(std::int16_t value) {
  std::string text = toolkit::NumberText(value);
  Check(text == (value < 0 ? "-" : " ") + std::to_string(std::abs(static_cast<int>(value))),
        "an integer's text form is its sign place and digits");
  Check(toolkit::NumberItem(value) == text + " ", "the standard form adds one blank");
}

// Takes any bit pattern a float can hold. The text form is checked for every value, while the
// length of a filled picture depends on the value's range.
void CheckReal(float value) {
  std::string text = toolkit::NumberText(value);
  Check(text.size() >= 2 && text.size() <= 16, "a real's text form is short: " + text);
  Check(text[0] == ' ' || text[0] == '-', "a real's text form starts with its sign place");
  Check(toolkit::NumberItem(value) == text + " ", "the standard form adds one blank");
  for (const char* picture : kPictures) {
    std::string filled = toolkit::Picture(picture, value);
    std::string shape(picture);
    // Below one half even the one-place picture "#" needs a single digit, so the length must match
    // exactly. NaN fails both comparisons and skips this check, as negative values do.
    if (value >= 0.0f && value < 0.5f) {
      Check(filled.size() == shape.size(), "a small value fits every picture: " + filled);
    }
    // The lead is everything before the first #, the dollar sign included: "Cart Fee .... $". For
    // "##.##" it is empty and the comparison holds trivially. It is checked for NaN and infinities
    // as well.
    std::string lead = shape.substr(0, shape.find('#'));
    Check(filled.compare(0, lead.size(), lead) == 0, "a picture keeps its text: " + filled);
    // A number too wide for its picture may make the text longer, never shorter. NaN and
    // infinities have no promised length.
    if (std::isfinite(value)) Check(filled.size() >= shape.size(), "a number fills its picture: " + filled);
  }
}

template <class Record>
void CheckRoundTrip(std::span<const std::uint8_t> bytes, const char* what) {
  // The comparison runs over the encoded length, so bytes must hold at least that many. Since any
  // input is decoded, a real has to keep its exact bits, those of a NaN included.
  Record record = Record::Decode(bytes);
  auto encoded = record.Encode();
  Check(std::equal(encoded.begin(), encoded.end(), bytes.begin()),
        std::string("a decoded ") + what + " encodes to the same bytes");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::vector<std::uint8_t> bytes(data, data + std::min<std::size_t>(size, 256));
  // Short input is filled up with zeros, so an empty one becomes a record of 256 zero bytes and
  // the views below stay in range. The span is taken after this, because resizing can move the
  // buffer.
  bytes.resize(256, 0);
  std::span<const std::uint8_t> record(bytes);

  CheckRoundTrip<store::GameRecord>(record, "game record");
  CheckRoundTrip<store::CourseRecord>(record.first(128), "course record");
  CheckRoundTrip<store::PlayerRecord>(record.first(128), "player record");

  auto game = store::GameRecord::Decode(record);
  for (std::int16_t v :
       {game.GreensInReg, game.TotalPutts,     game.Par3Holes,    game.FairwayHoles,   game.FairwaysHit,
        game.SandSaves,   game.HolesInOne,     game.DoubleEagles, game.Eagles,         game.Birdies,
        game.Pars,        game.Bogeys,         game.DoubleBogeys, game.TripleBogeys,   game.Others,
        game.RateGreens,  game.RateFairways,   game.RateLayout,   game.RateFacilities, game.RatePersonnel,
        game.RateOverall, game.FrontPar,       game.FrontStrokes, game.BackPar,        game.BackStrokes,
        game.ParPlayed,   game.CourseHandicap, game.SavedFlag})
    CheckInteger(v);
  for (const auto& hole : game.Holes) {
    CheckInteger(hole.Par);
    CheckInteger(hole.Strokes);
  }
  // HolesPlayed and TotalStrokes are counts but are stored as reals, so they can be NaN or
  // fractional here and belong with the fees and averages.
  for (float v : {game.PlayerIndex, game.GreenFee, game.CartFee, game.HolesPlayed, game.TotalStrokes,
                  game.StrokesPerHole, game.NetScore, game.NetPerHole})
    CheckReal(v);

  // The same leading 128 bytes serve as a course and then as a player, so one input reaches the
  // fields of all three layouts.
  auto course = store::CourseRecord::Decode(record.first(128));
  for (std::int16_t v : course.HolePar) CheckInteger(v);
  for (std::int16_t v : {course.CoursePar, course.FrontPar, course.BackPar, course.SavedFlag}) CheckInteger(v);
  CheckReal(course.Rating);
  CheckReal(course.Slope);

  auto player = store::PlayerRecord::Decode(record.first(128));
  CheckReal(player.Index);
  CheckInteger(player.IndexSaved);
  return 0;
}
