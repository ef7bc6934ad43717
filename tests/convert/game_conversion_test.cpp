/*
 * Checks the in-memory conversion of version 5 game and player data, mostly by encoding the
 * converted record and reading the bytes at fixed offsets. The single-record tests cover copied,
 * filled and computed fields; the whole-file tests cover statistics carried from record to record
 * and incomplete records. Layout detection is tested on converted output too, and the last test
 * checks the version 5 field table itself.
 */
#include "convert/game_conversion.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <string>

#include "convert/player_conversion.h"
#include "store/bytes.h"
#include "tests/convert/v5_fixture.h"

namespace convert {
namespace {

using convert_testing::FileOf;
using convert_testing::FrontNineGame;
using convert_testing::GameOfHoles;
using convert_testing::V5Game;

// Copies the bytes out so that two runs can be compared as vectors. Nothing checks the range: at +
// width must not pass the end of b.
std::vector<std::uint8_t> Slice(std::span<const std::uint8_t> b, std::size_t at, std::size_t width) {
  return {b.begin() + static_cast<std::ptrdiff_t>(at), b.begin() + static_cast<std::ptrdiff_t>(at + width)};
}

// A run of bytes with the same width in both layouts; a row may cover several neighbouring fields.
struct Mapping {
  const char* field;
  std::size_t v5At, width, v6At;
};

TEST(ConvertGameRecord, CopiesEveryMappedFieldToItsPlace) {
  // Rows down to ParPlayed move up by 12 bytes (4 to 16, 217 to 229); the last four move
  // separately. "class counters" is nine 2-byte counts, 103 to 120, landing at 115 to 132.
  constexpr Mapping kMappings[] = {
      {"GameDate", 4, 10, 16},       {"CourseName", 14, 18, 26},       {"City", 32, 18, 44},
      {"State", 50, 2, 62},          {"Partner", 52, 30, 64},          {"GreenFee", 82, 4, 94},
      {"CartFee", 86, 4, 98},        {"NinesCode", 90, 5, 102},        {"HolesPlayed", 95, 4, 107},
      {"TotalStrokes", 99, 4, 111},  {"class counters", 103, 18, 115}, {"StrokesPerHole", 121, 4, 133},
      {"ratings", 125, 10, 137},     {"Holes", 137, 72, 149},          {"FrontPar", 209, 2, 221},
      {"FrontStrokes", 211, 2, 223}, {"BackPar", 213, 2, 225},         {"BackStrokes", 215, 2, 227},
      {"ParPlayed", 217, 2, 229},    {"SavedFlag", 219, 2, 254},       {"NetScore", 242, 4, 231},
      {"NetPerHole", 246, 4, 235},   {"CourseHandicap", 254, 2, 239},
  };
  V5Game v5 = FrontNineGame();
  auto out = ConvertGameRecord(v5.bytes, 0.0f, {}).Encode();
  for (const auto& m : kMappings) EXPECT_EQ(Slice(out, m.v6At, m.width), Slice(v5.bytes, m.v5At, m.width)) << m.field;
}

TEST(ConvertGameRecord, FillsTheFieldsWithoutASource) {
  auto out = ConvertGameRecord(FrontNineGame().bytes, 12.4f, {}).Encode();
  EXPECT_EQ(store::GetFloat(out, 0), 12.4f);
  EXPECT_EQ(store::GetInt16(out, 14), 0) << "SandSaves";
  EXPECT_EQ(store::GetInt16(out, 147), 8) << "RateOverall of 7 8 9 10 6";
  EXPECT_EQ(store::GetText(out, 241, 13), "Cardlan 6.0_C");
  EXPECT_EQ(store::GetInt16(out, 254), 2) << "the old status word follows the tag";
}

TEST(ConvertGameRecord, StatisticsComeFromTheHolesPlayedOrTheRecordBefore) {
  const CarriedStatistics previous{1, 2, 3, 4, 5};
  // Only exactly 9 or 18 holes give a record its own statistics. 9.5 and the next float above 18
  // take the previous ones, so the comparison allows no tolerance.
  struct Case {
    float holes;
    CarriedStatistics expected;
  } cases[] = {
      {9.0f, {5, 20, 2, 7, 3}},
      {18.0f, {10, 40, 4, 14, 7}},
      {0.0f, previous},
      {9.5f, previous},
      {std::nextafter(18.0f, 19.0f), previous},
  };
  for (const auto& c : cases) {
    auto out = ConvertGameRecord(GameOfHoles(c.holes).bytes, 0.0f, previous).Encode();
    // The sixth value is SandSaves at 4 + 2 * 5 = 14, which stays 0 even when the other five are
    // carried over.
    const std::int16_t expected[] = {c.expected.GreensInReg,  c.expected.TotalPutts,  c.expected.Par3Holes,
                                     c.expected.FairwayHoles, c.expected.FairwaysHit, 0};
    for (std::size_t i = 0; i < std::size(expected); ++i)
      EXPECT_EQ(store::GetInt16(out, 4 + 2 * i), expected[i]) << "holes " << c.holes << ", field " << i;
  }
}

TEST(ConvertGameRecord, OverallRatingIsTheRoundedMean) {
  // The mean of five whole numbers ends in .0, .2, .4, .6 or .8, so an exact half never arises.
  struct Case {
    std::array<std::int16_t, 5> ratings;
    std::int16_t overall;
  } cases[] = {
      {{3, 4, 4, 3, 4}, 4},                             // 3.6, where the golf log's own evaluation truncates to 3
      {{3, 4, 3, 3, 4}, 3},                             // 3.4
      {{3, 3, 3, 3, 3}, 3}, {{10, 10, 10, 10, 9}, 10},  // 9.8
      {{0, 0, 0, 0, 0}, 0},
  };
  for (const auto& c : cases) {
    auto record = ConvertGameRecord(FrontNineGame().ratings(c.ratings).bytes, 0.0f, {});
    EXPECT_EQ(record.RateOverall, c.overall)
        << c.ratings[0] << c.ratings[1] << c.ratings[2] << c.ratings[3] << c.ratings[4];
  }
}

TEST(ConvertGameFile, ConvertsWholeRecordsCarryingStatisticsForward) {
  // Odd holes-played values take the statistics of the record before; the first has none.
  auto v5 = FileOf({GameOfHoles(0), GameOfHoles(9), GameOfHoles(7), GameOfHoles(18), GameOfHoles(4)}, 10);
  auto out = ConvertGameFile(v5, 3.5f);
  // Stops the test on a short result, because the loop below would read past its end.
  ASSERT_EQ(out.size(), 5u * 256u);
  // Record 3 (7 holes) repeats the 20 putts of record 2, and record 5 (4 holes) the 40 of record
  // 4.
  const std::int16_t putts[] = {0, 20, 20, 40, 40};
  for (std::size_t i = 0; i < 5; ++i) {
    std::span<const std::uint8_t> record(out.data() + 256 * i, 256);
    EXPECT_EQ(store::GetInt16(record, 6), putts[i]) << "record " << i + 1;
    EXPECT_EQ(store::GetFloat(record, 0), 3.5f);
    EXPECT_EQ(store::GetText(record, 241, 13), "Cardlan 6.0_C");
  }
}

TEST(ConvertGameFile, EmptyAndPartialFilesGiveNoRecords) {
  EXPECT_TRUE(ConvertGameFile({}, 0.0f).empty());
  EXPECT_TRUE(ConvertGameFile(std::vector<std::uint8_t>(255, 0x20), 0.0f).empty());
}

TEST(HoldsCurrentLayout, RecognisesEitherWriterTagInAnyWholeRecord) {
  // The tag covers bytes 241 to 253 and so overwrites version 5's NetScore and NetPerHole; these
  // records serve only for detection.
  auto tagged = [](std::string_view tag) {
    V5Game g = FrontNineGame();
    return g.text(241, 13, tag);
  };
  EXPECT_FALSE(HoldsCurrentLayout(FileOf({FrontNineGame(), FrontNineGame()})));
  EXPECT_FALSE(HoldsCurrentLayout({}));
  EXPECT_TRUE(HoldsCurrentLayout(FileOf({FrontNineGame(), tagged("@Cardlan v6.1")})));
  EXPECT_TRUE(HoldsCurrentLayout(FileOf({tagged("Cardlan 6.0_C")})));
  EXPECT_TRUE(HoldsCurrentLayout(ConvertGameFile(FileOf({FrontNineGame()}), 0.0f)));
  // A trailing partial record is not a record.
  auto partial = FileOf({FrontNineGame()});
  auto tail = tagged("@Cardlan v6.1").bytes;
  // The 255 bytes added still contain the complete tag, so only the missing last byte keeps them
  // from counting.
  partial.insert(partial.end(), tail.begin(), tail.end() - 1);
  EXPECT_FALSE(HoldsCurrentLayout(partial));
}

TEST(ConvertPlayerRecord, KeepsTheIndexAndMarksTheRecordSaved) {
  auto p = ConvertPlayerRecord(convert_testing::PlayerV5(14.2f));
  EXPECT_EQ(p.Index, 14.2f);
  EXPECT_EQ(p.IndexSaved, 1);
  EXPECT_EQ(store::TrimRight(p.PlayerName), kConvertedPlayerName);
  EXPECT_EQ(ConvertPlayerRecord({}).Index, 0.0f) << "an empty player file reads as index 0";
}

}  // namespace
}  // namespace convert

namespace {

TEST(V5GameFields, TileTheVersion5RecordWithTheUnreadBytesNamed) {
  // FirstUntiledByte gives the record length when the fields leave no gap and no overlap.
  EXPECT_EQ(store::FirstUntiledByte<store::GameRecord>(convert::kV5GameFields, 256), 256u);
  std::size_t unread = 0;
  for (const auto& field : convert::kV5GameFields)
    if (field.type == store::StoredType::Unread) unread += field.width;
  EXPECT_EQ(unread, 4u + 2u + 21u + 4u);  // bytes 0-3, 135-136, 221-241 and 250-253
}

}  // namespace
