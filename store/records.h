// The records of the data files (COURSE.DAT, PLAYER.DAT and the game file) and the
// in-memory list entries built from them. Text fields hold their stored bytes, blank
// padding included; Encode pads or cuts them to their widths.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "store/record_field.h"

namespace store {

using Bytes128 = std::array<std::uint8_t, 128>;
using Bytes256 = std::array<std::uint8_t, 256>;

// Written into every course record this program adds.
inline constexpr const char* kCourseWriterTag = "Cardlan v6.1 course record";
inline constexpr const char* kGameWriterTag = "@Cardlan v6.1";
inline constexpr const char* kConvertedWriterTag = "Cardlan 6.0_C";

// The widths of the stored text fields, in bytes. A course's name, city and state have the
// same widths in the course record, the game record and the list entries.
inline constexpr std::size_t kCourseNameWidth = 18;
inline constexpr std::size_t kCityWidth = 18;
inline constexpr std::size_t kStateWidth = 2;
inline constexpr std::size_t kCourseWriterTagWidth = 38;
inline constexpr std::size_t kPlayerNameWidth = 122;
inline constexpr std::size_t kGameDateWidth = 10;
inline constexpr std::size_t kPartnerWidth = 30;
inline constexpr std::size_t kNinesCodeWidth = 5;
inline constexpr std::size_t kGameWriterTagWidth = 13;

// Where hole `hole` (1 to 18) sits in a course's HolePar and a game's Holes.
constexpr std::size_t HoleIndex(int hole) { return static_cast<std::size_t>(hole - 1); }

struct CourseRecord {
  static constexpr std::size_t kLength = 128;
  std::string CourseName = std::string(kCourseNameWidth, ' ');
  std::string City = std::string(kCityWidth, ' ');
  std::string State = std::string(kStateWidth, ' ');
  std::int16_t CoursePar = 0;
  float Rating = 0;
  float Slope = 0;
  std::int16_t FrontPar = 0;
  std::int16_t BackPar = 0;
  std::array<std::int16_t, 18> HolePar{};  // hole h at HolePar[h - 1]
  std::string WriterTag = std::string(kCourseWriterTagWidth, ' ');
  std::int16_t SavedFlag = 0;

  Bytes128 Encode() const;
  static CourseRecord Decode(std::span<const std::uint8_t> bytes);
};

struct PlayerRecord {
  static constexpr std::size_t kLength = 128;
  float Index = 0;
  std::string PlayerName = std::string(kPlayerNameWidth, ' ');
  std::int16_t IndexSaved = 0;

  Bytes128 Encode() const;
  static PlayerRecord Decode(std::span<const std::uint8_t> bytes);
};

struct GameRecord {
  static constexpr std::size_t kLength = 256;
  float PlayerIndex = 0;
  std::int16_t GreensInReg = 0;
  std::int16_t TotalPutts = 0;
  std::int16_t Par3Holes = 0;
  std::int16_t FairwayHoles = 0;
  std::int16_t FairwaysHit = 0;
  std::int16_t SandSaves = 0;
  std::string GameDate = std::string(kGameDateWidth, ' ');
  std::string CourseName = std::string(kCourseNameWidth, ' ');
  std::string City = std::string(kCityWidth, ' ');
  std::string State = std::string(kStateWidth, ' ');
  std::string Partner = std::string(kPartnerWidth, ' ');
  float GreenFee = 0;
  float CartFee = 0;
  std::string NinesCode = std::string(kNinesCodeWidth, ' ');
  float HolesPlayed = 0;
  float TotalStrokes = 0;
  std::int16_t HolesInOne = 0;
  std::int16_t DoubleEagles = 0;
  std::int16_t Eagles = 0;
  std::int16_t Birdies = 0;
  std::int16_t Pars = 0;
  std::int16_t Bogeys = 0;
  std::int16_t DoubleBogeys = 0;
  std::int16_t TripleBogeys = 0;
  std::int16_t Others = 0;
  float StrokesPerHole = 0;
  std::int16_t RateGreens = 0;
  std::int16_t RateFairways = 0;
  std::int16_t RateLayout = 0;
  std::int16_t RateFacilities = 0;
  std::int16_t RatePersonnel = 0;
  std::int16_t RateOverall = 0;
  std::array<HoleScore, 18> Holes{};  // hole h at Holes[h - 1]
  std::int16_t FrontPar = 0;
  std::int16_t FrontStrokes = 0;
  std::int16_t BackPar = 0;
  std::int16_t BackStrokes = 0;
  std::int16_t ParPlayed = 0;
  float NetScore = 0;
  float NetPerHole = 0;
  std::int16_t CourseHandicap = 0;
  std::string WriterTag = std::string(kGameWriterTagWidth, ' ');
  std::int16_t SavedFlag = 0;

  Bytes256 Encode() const;
  static GameRecord Decode(std::span<const std::uint8_t> bytes);
};

// The layouts, one field a row in the order of their bytes. A new field is a member above
// and a row here; its export column follows from the row.
inline constexpr auto kCourseFields = std::to_array<Field<CourseRecord>>({
    TextField("course_name", 0, kCourseNameWidth, &CourseRecord::CourseName),
    TextField("city", 18, kCityWidth, &CourseRecord::City),
    TextField("state", 36, kStateWidth, &CourseRecord::State),
    Int16Field("course_par", 38, &CourseRecord::CoursePar),
    RealField("rating", 40, &CourseRecord::Rating),
    RealField("slope", 44, &CourseRecord::Slope),
    Int16Field("front_par", 48, &CourseRecord::FrontPar),
    Int16Field("back_par", 50, &CourseRecord::BackPar),
    HoleField("hole_#_par", 52, 2, &CourseRecord::HolePar),
    TextField("writer_tag", 88, kCourseWriterTagWidth, &CourseRecord::WriterTag),
    Int16Field("saved_flag", 126, &CourseRecord::SavedFlag),
});

inline constexpr auto kPlayerFields = std::to_array<Field<PlayerRecord>>({
    RealField("index", 0, &PlayerRecord::Index),
    TextField("player_name", 4, kPlayerNameWidth, &PlayerRecord::PlayerName),
    Int16Field("index_saved", 126, &PlayerRecord::IndexSaved),
});

inline constexpr auto kGameFields = std::to_array<Field<GameRecord>>({
    RealField("player_index", 0, &GameRecord::PlayerIndex),
    Int16Field("greens_in_reg", 4, &GameRecord::GreensInReg),
    Int16Field("total_putts", 6, &GameRecord::TotalPutts),
    Int16Field("par3_holes", 8, &GameRecord::Par3Holes),
    Int16Field("fairway_holes", 10, &GameRecord::FairwayHoles),
    Int16Field("fairways_hit", 12, &GameRecord::FairwaysHit),
    Int16Field("sand_saves", 14, &GameRecord::SandSaves),
    TextField("game_date", 16, kGameDateWidth, &GameRecord::GameDate),
    TextField("course_name", 26, kCourseNameWidth, &GameRecord::CourseName),
    TextField("city", 44, kCityWidth, &GameRecord::City),
    TextField("state", 62, kStateWidth, &GameRecord::State),
    TextField("partner", 64, kPartnerWidth, &GameRecord::Partner),
    RealField("green_fee", 94, &GameRecord::GreenFee),
    RealField("cart_fee", 98, &GameRecord::CartFee),
    TextField("nines_code", 102, kNinesCodeWidth, &GameRecord::NinesCode),
    RealField("holes_played", 107, &GameRecord::HolesPlayed),
    RealField("total_strokes", 111, &GameRecord::TotalStrokes),
    Int16Field("holes_in_one", 115, &GameRecord::HolesInOne),
    Int16Field("double_eagles", 117, &GameRecord::DoubleEagles),
    Int16Field("eagles", 119, &GameRecord::Eagles),
    Int16Field("birdies", 121, &GameRecord::Birdies),
    Int16Field("pars", 123, &GameRecord::Pars),
    Int16Field("bogeys", 125, &GameRecord::Bogeys),
    Int16Field("double_bogeys", 127, &GameRecord::DoubleBogeys),
    Int16Field("triple_bogeys", 129, &GameRecord::TripleBogeys),
    Int16Field("others", 131, &GameRecord::Others),
    RealField("strokes_per_hole", 133, &GameRecord::StrokesPerHole),
    Int16Field("rate_greens", 137, &GameRecord::RateGreens),
    Int16Field("rate_fairways", 139, &GameRecord::RateFairways),
    Int16Field("rate_layout", 141, &GameRecord::RateLayout),
    Int16Field("rate_facilities", 143, &GameRecord::RateFacilities),
    Int16Field("rate_personnel", 145, &GameRecord::RatePersonnel),
    Int16Field("rate_overall", 147, &GameRecord::RateOverall),
    HoleField("hole_#_par", 149, 4, HolePart<GameRecord>{&GameRecord::Holes, &HoleScore::Par}),
    HoleField("hole_#_strokes", 151, 4, HolePart<GameRecord>{&GameRecord::Holes, &HoleScore::Strokes}),
    Int16Field("front_par", 221, &GameRecord::FrontPar),
    Int16Field("front_strokes", 223, &GameRecord::FrontStrokes),
    Int16Field("back_par", 225, &GameRecord::BackPar),
    Int16Field("back_strokes", 227, &GameRecord::BackStrokes),
    Int16Field("par_played", 229, &GameRecord::ParPlayed),
    RealField("net_score", 231, &GameRecord::NetScore),
    RealField("net_per_hole", 235, &GameRecord::NetPerHole),
    Int16Field("course_handicap", 239, &GameRecord::CourseHandicap),
    TextField("writer_tag", 241, kGameWriterTagWidth, &GameRecord::WriterTag),
    Int16Field("saved_flag", 254, &GameRecord::SavedFlag),
});

// A game field by its name, for a reader of the record's bytes; a name not in the table
// does not compile where it is constant.
constexpr const Field<GameRecord>& GameField(std::string_view name) {
  return FieldNamed<GameRecord>(kGameFields, name);
}

static_assert(FirstUntiledByte<CourseRecord>(kCourseFields, CourseRecord::kLength) == CourseRecord::kLength);
static_assert(FirstUntiledByte<PlayerRecord>(kPlayerFields, PlayerRecord::kLength) == PlayerRecord::kLength);
static_assert(FirstUntiledByte<GameRecord>(kGameFields, GameRecord::kLength) == GameRecord::kLength);

// A game as the reviews, deletion and printout list it.
struct GameListEntry {
  std::int16_t Number = 0;
  std::string Date = std::string(kGameDateWidth, ' ');
  std::string CourseName = std::string(kCourseNameWidth, ' ');
  float Score = 0;
};

}  // namespace store
