// The records of the data files (COURSE.DAT, PLAYER.DAT and the game file) and the
// in-memory list entries built from them. Text fields hold their stored bytes, blank
// padding included; Encode pads or cuts them to their widths.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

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

struct HoleScore {
  std::int16_t Par = 0;
  std::int16_t Strokes = 0;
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

// A game as the reviews, deletion and printout list it.
struct GameListEntry {
  std::int16_t Number = 0;
  std::string Date = std::string(kGameDateWidth, ' ');
  std::string CourseName = std::string(kCourseNameWidth, ' ');
  float Score = 0;
};

}  // namespace store
