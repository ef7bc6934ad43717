/*
 * Pins the byte layout of the stored records by encoding filled structs and reading fields back at
 * literal offsets. Each encoded record is then checked through Decode, so writer and reader must
 * agree with each other as well as with the fixed positions.
 */
#include <gtest/gtest.h>

#include "store/bytes.h"
#include "store/records.h"

namespace {

using namespace store;

TEST(Records, GameRecordFieldOffsets) {
  GameRecord g;
  g.PlayerIndex = 12.5f;
  g.GreensInReg = 9;
  g.SandSaves = -2;
  g.GameDate = "06/05/95";
  g.CourseName = "OAK HILL";
  g.HolesPlayed = 18;
  g.TotalStrokes = 85;
  g.Others = 3;
  g.StrokesPerHole = 4.5f;
  g.RateOverall = 7;
  // The first and last holes pin the stride: four bytes a hole from 149, so hole 17 starts at 149
  // + 17 * 4 = 217.
  g.Holes[0] = {4, 5};
  g.Holes[17] = {3, 2};
  g.ParPlayed = 72;
  g.NetPerHole = 4.0f;
  g.CourseHandicap = 15;
  g.WriterTag = kGameWriterTag;
  g.SavedFlag = 1;
  Bytes256 b = g.Encode();
  EXPECT_EQ(GetFloat(b, 0), 12.5f);
  EXPECT_EQ(b[4], 9);
  EXPECT_EQ(GetInt16(b, 14), -2);
  EXPECT_EQ(GetText(b, 16, 10), "06/05/95  ");
  EXPECT_EQ(GetText(b, 26, 18), "OAK HILL          ");
  // A text field never assigned is still written as spaces, not zero bytes.
  EXPECT_EQ(GetText(b, 44, 18), std::string(18, ' '));
  // The whole-number count is stored as a float, so reading it as an integer would fail.
  EXPECT_EQ(GetFloat(b, 107), 18.0f);
  EXPECT_EQ(GetFloat(b, 111), 85.0f);
  EXPECT_EQ(GetInt16(b, 131), 3);
  EXPECT_EQ(GetFloat(b, 133), 4.5f);
  EXPECT_EQ(GetInt16(b, 147), 7);
  EXPECT_EQ(GetInt16(b, 149), 4);
  EXPECT_EQ(GetInt16(b, 151), 5);
  EXPECT_EQ(GetInt16(b, 217), 3);
  EXPECT_EQ(GetInt16(b, 219), 2);
  EXPECT_EQ(GetInt16(b, 229), 72);
  EXPECT_EQ(GetFloat(b, 235), 4.0f);
  EXPECT_EQ(GetInt16(b, 239), 15);
  EXPECT_EQ(GetText(b, 241, 13), "@Cardlan v6.1");
  EXPECT_EQ(b[254], 1);
  EXPECT_EQ(b[255], 0);
  // Comparing re-encoded bytes exposes a set field that Decode drops or misplaces.
  EXPECT_EQ(GameRecord::Decode(b).Encode(), b);
}

TEST(Records, CourseAndPlayerRoundTrip) {
  CourseRecord c;
  c.CourseName = "PEBBLE";
  c.State = "ca";
  c.CoursePar = 72;
  c.Rating = 70.5f;
  c.Slope = 113;
  c.HolePar[17] = 5;
  c.SavedFlag = 1;
  auto b = c.Encode();
  EXPECT_EQ(GetText(b, 0, 18), "PEBBLE            ");
  EXPECT_EQ(GetText(b, 36, 2), "ca");
  EXPECT_EQ(GetInt16(b, 38), 72);
  EXPECT_EQ(GetFloat(b, 40), 70.5f);
  EXPECT_EQ(GetFloat(b, 44), 113.0f);
  EXPECT_EQ(GetInt16(b, 86), 5);
  EXPECT_EQ(GetInt16(b, 126), 1);
  EXPECT_EQ(CourseRecord::Decode(b).Encode(), b);
  PlayerRecord p;
  p.Index = 12.8f;
  p.IndexSaved = 1;
  auto pb = p.Encode();
  EXPECT_EQ(GetFloat(pb, 0), 12.8f);
  EXPECT_EQ(GetText(pb, 4, 122), std::string(122, ' '));
  EXPECT_EQ(PlayerRecord::Decode(std::vector<std::uint8_t>(128, 0)).Index, 0.0f);
}

}  // namespace
