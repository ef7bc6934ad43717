// The export writes each row straight from the record's bytes into its output block; a
// kept row (GameRow) takes the long way through values of their own. Both must give the
// same bytes, for texts that need quotes, escapes or UTF-8 of several bytes, and for a
// block that has to grow in the middle of a row.
#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include "export/csv_writer.h"
#include "export/field_table.h"
#include "export/json_writer.h"
#include "export/row_output.h"
#include "export/text_block.h"
#include "export_fixture.h"
#include "store/bytes.h"

namespace {

using exporting::ColumnValue;

std::vector<store::GameRecord> AwkwardGames() {
  std::vector<store::GameRecord> games;
  auto game = [&](const std::string& partner, const std::string& course) {
    auto g = export_test::Game("LINKS", 18, 90, 80);
    g.Partner = store::Padded(partner, store::kPartnerWidth);
    g.CourseName = store::Padded(course, store::kCourseNameWidth);
    games.push_back(g);
  };
  game("Smith, \"Bo\"", "a\\b");
  game("\"\"", ",");
  game("\x01\x1b\x7f tab\t", "\xC9\xCD\xBB \x81\xFF");  // control bytes show as their glyphs
  game(std::string("zero\0padded", 11), std::string("\0\0LINKS\0\0", 9));
  game("", "");
  auto nine = export_test::Game("LINKS", 9, 45, 40);
  nine.GreenFee = std::numeric_limits<float>::quiet_NaN();
  nine.CartFee = -std::numeric_limits<float>::infinity();
  nine.PlayerIndex = -0.0f;
  nine.GameDate = std::string("\0 4/1/26\0\0", 10);
  games.push_back(nine);
  return games;
}

std::string InPlace(exporting::Format format, const store::GameRecord& game, const exporting::GameHandicap& handicap) {
  exporting::TextBlock block(16);  // grows inside the row
  const store::Bytes256 bytes = game.Encode();
  const exporting::ExportedGame row{bytes, handicap};
  if (format == exporting::Format::Csv) {
    exporting::CsvRowWriter writer(block);
    exporting::WriteRow(writer, exporting::GameTable(), "F,\"1\".DAT", 7, row);
  } else {
    exporting::JsonRowWriter writer(block, exporting::GameColumns());
    exporting::WriteRow(writer, exporting::GameTable(), "F,\"1\".DAT", 7, row);
  }
  return std::string(block.text());
}

TEST(ColumnWritersTest, ARowWrittenInPlaceEqualsTheKeptRow) {
  exporting::GameHandicap handicap;
  handicap.course = rules::CourseRating{72.1f, 131};
  handicap.adjustedGross = 88;
  handicap.differential = 142;
  handicap.counting = true;
  handicap.indexAfter = -15;
  for (const auto& game : AwkwardGames()) {
    for (const auto& h : {exporting::GameHandicap{}, handicap}) {
      const auto kept = exporting::GameRow("F,\"1\".DAT", 7, game, h);
      std::string csv, json;
      exporting::AppendCsvRow(csv, kept);
      exporting::AppendJsonObject(json, exporting::GameColumns(), kept);
      EXPECT_EQ(InPlace(exporting::Format::Csv, game, h), csv) << game.Partner;
      EXPECT_EQ(InPlace(exporting::Format::Json, game, h), json) << game.Partner;
    }
  }
}

TEST(ColumnWritersTest, StoredTextIsQuotedAndEscapedAsItsWriterNeeds) {
  struct Case {
    std::string stored, csv, json;
  } cases[] = {
      {"plain   ", "plain", "\"plain\""},
      {"Smith, \"Bo\"  ", "\"Smith, \"\"Bo\"\"\"", "\"Smith, \\\"Bo\\\"\""},
      {"a\\b", "a\\b", "\"a\\\\b\""},
      {std::string("\x81\x01\0 \0", 5), "\xC3\xBC\xE2\x98\xBA", "\"\xC3\xBC\xE2\x98\xBA\""},
      {"\"", "\"\"\"\"", "\"\\\"\""},
  };
  for (const auto& c : cases) {
    exporting::TextBlock csv(1), json(1);
    exporting::CsvRowWriter(csv).value(0, ColumnValue::StoredText(c.stored));
    exporting::JsonRowWriter(json, {"t"}).value(0, ColumnValue::StoredText(c.stored));
    EXPECT_EQ(csv.text(), c.csv) << c.stored;
    EXPECT_EQ(json.text(), "\"t\":" + c.json) << c.stored;
  }
}

// Whole and one-decimal reals take a short way; it must give the general form's text.
TEST(ColumnWritersTest, RealsOfTheShortWayMatchTheShortestRoundTripText) {
  auto check = [](float v) {
    char general[64], ours[exporting::kNumberTextRoom];
    const std::string expected(general, std::to_chars(general, general + sizeof general, v).ptr);
    ASSERT_EQ(std::string(ours, exporting::WriteNumberText(v, ours)), expected) << expected;
  };
  auto around = [&](float v) {
    check(v);
    check(std::nextafter(v, std::numeric_limits<float>::infinity()));
    check(std::nextafter(v, -std::numeric_limits<float>::infinity()));
  };
  for (int tenths = -20000; tenths <= 20000; ++tenths) around(static_cast<float>(tenths / 10.0));
  for (int tenths = -1000000; tenths <= 1000000; tenths += 97) around(static_cast<float>(tenths / 10.0));
  for (float v : {0.0f, -0.0f, 99999.0f, 100000.0f, -100000.0f, 99999.9f, 1e30f, 1e-30f, 0.05f, 0.25f}) around(v);
}

}  // namespace
