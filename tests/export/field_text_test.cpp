/*
 * Checks the text that exported values turn into, from a single float up to the season report's
 * page. Values travel as FieldValue, a variant whose NoValue alternative marks a missing value,
 * which CSV and JSON spell differently. The writer tests hand values straight in, while the row
 * and report tests start from a GameRecord. Non-ASCII text is spelled as hex escapes of its bytes.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "export/csv_writer.h"
#include "export/field_table.h"
#include "export/json_writer.h"
#include "export/season_report.h"
#include "export_fixture.h"

namespace {

using exporting::FieldValue;

TEST(RealTextTest, ShortestFormThatReadsBack) {
  EXPECT_EQ(exporting::RealText(18.0f), "18");
  EXPECT_EQ(exporting::RealText(12.8f), "12.8");
  EXPECT_EQ(exporting::RealText(5.2222223f), "5.2222223");
  EXPECT_EQ(exporting::RealText(1e30f), "1e+30");
  EXPECT_EQ(exporting::RealText(-0.5f), "-0.5");
  // 0.1 and 1/3 have no exact binary form, 3.4028235e38 is the largest float and 1e-40 is
  // subnormal. The comparison is exact, so a digit too few fails it.
  for (float v : {0.1f, 1.0f / 3.0f, 3.4028235e38f, 1e-40f}) {
    std::string text = exporting::RealText(v);
    // from_chars leaves its target alone when it can't parse, so a failed read stays 0, which is
    // none of the values, and fails the comparison.
    float back = 0;
    std::from_chars(text.data(), text.data() + text.size(), back);
    EXPECT_EQ(back, v) << text;
  }
}

TEST(CsvWriterTest, QuotesOnlyWhereNeededAndLeavesNoValueEmpty) {
  std::string out;
  exporting::AppendCsvRow(
      out, {FieldValue{std::string("plain")}, FieldValue{std::string("a,b")}, FieldValue{std::string("say \"hi\"")},
            FieldValue{exporting::NoValue{}}, FieldValue{std::int64_t{-3}}, FieldValue{2.5f}});
  EXPECT_EQ(out, "plain,\"a,b\",\"say \"\"hi\"\"\",,-3,2.5\r\n");
}

TEST(CsvWriterTest, ControlCharactersNeverLeaveRaw) {
  std::string out;
  exporting::AppendCsvRow(out, {FieldValue{std::string("two\r\nlines")}, FieldValue{std::string("\x1b[2Jx,\x7f")},
                                FieldValue{std::string("tab\there")}});
  const std::string fffd = "\xEF\xBF\xBD";
  // Each control byte gives one U+FFFD, so CR LF gives two. With no line break left the first
  // field needs no quotes; the second is quoted for its comma alone.
  EXPECT_EQ(out, "two" + fffd + fffd + "lines,\"" + fffd + "[2Jx," + fffd + "\",tab" + fffd + "here\r\n");
}

TEST(JsonWriterTest, EscapesAndWritesNull) {
  std::string out;
  exporting::AppendJsonObject(out, {"a", "b", "c", "d"},
                              {FieldValue{std::string("q\"\\\x01")}, FieldValue{exporting::NoValue{}},
                               FieldValue{std::int64_t{7}}, FieldValue{1e30f}});
  // Names and values pair up by position. Unlike in CSV, a control byte survives here as an
  // escape, and a missing value is written out as null.
  EXPECT_EQ(out, "{\"a\":\"q\\\"\\\\\\u0001\",\"b\":null,\"c\":7,\"d\":1e+30}\n");
}

TEST(FileNameValueTest, InvalidUtf8AndControlCharactersBecomeTheReplacementCharacter) {
  struct Case {
    std::string name, shown;
  } cases[] = {
      {"CARD_LAN.DAT", "CARD_LAN.DAT"},
      {"J\xC3\xBCrgen.dat", "J\xC3\xBCrgen.dat"},
      {"J\x81rgen.dat", "J\xEF\xBF\xBDrgen.dat"},                          // a CP437 name copied from DOS
      {"\xC0\xAF.dat", "\xEF\xBF\xBD\xEF\xBF\xBD.dat"},                    // an overlong slash
      {"\xED\xA0\x80", "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD"},            // a surrogate
      {"end\xE2\x82", "end\xEF\xBF\xBD\xEF\xBF\xBD"},                      // cut short
      {"a\x1b]0;owned\x07.dat", "a\xEF\xBF\xBD]0;owned\xEF\xBF\xBD.dat"},  // a terminal's title set
      {"del\x7f\n.dat", "del\xEF\xBF\xBD\xEF\xBF\xBD.dat"},
  };
  // Bad bytes are replaced one at a time, not once per broken sequence: the surrogate's three
  // bytes give three U+FFFD. A lone 81 is not read as CP437 here, as it is in a partner's name.
  for (const auto& c : cases) EXPECT_EQ(std::get<std::string>(exporting::FileNameValue(c.name)), c.shown) << c.name;
}

TEST(FieldTableTest, GameRowDecodesEveryFieldUnderItsName) {
  store::GameRecord g;
  g.Partner = "J\x81rgen" + std::string(24, ' ');  // CP437 0x81 is u with diaeresis
  g.GameDate = "06/05/95  ";
  g.GreenFee = std::numeric_limits<float>::quiet_NaN();
  g.Holes[17].Strokes = 6;
  g.SavedFlag = 2;
  const auto& names = exporting::GameColumns();
  auto row = exporting::GameRow("CARD_LAN.DAT", 4, g);
  ASSERT_EQ(names.size(), row.size());
  // 89 columns in all; adding or dropping one means changing this sum too.
  EXPECT_EQ(names.size(), 2u + 34u + 36u + 10u + 7u);
  auto value = [&](const std::string& name) {
    for (std::size_t i = 0; i < names.size(); ++i)
      if (names[i] == name) return row[i];
    // ASSERT and FAIL return without a value and would not compile in this lambda, so a missing
    // name is recorded and a default value returned.
    ADD_FAILURE() << "no column " << name;
    return FieldValue{};
  };
  EXPECT_EQ(std::get<std::string>(value("source_file")), "CARD_LAN.DAT");
  EXPECT_EQ(std::get<std::int64_t>(value("record_number")), 4);
  EXPECT_EQ(std::get<std::string>(value("partner")), "J\xC3\xBCrgen");
  EXPECT_EQ(std::get<std::string>(value("game_date")), "06/05/95");
  EXPECT_EQ(std::get<std::string>(value("game_date_iso")), "1995-06-05");
  EXPECT_TRUE(std::holds_alternative<exporting::NoValue>(value("green_fee")));
  EXPECT_EQ(std::get<std::int64_t>(value("hole_18_strokes")), 6);
  EXPECT_EQ(std::get<std::int64_t>(value("saved_flag")), 2);
  EXPECT_EQ(names.back(), "saved_flag");
}

TEST(FieldTableTest, ADatePaddedWithZeroBytesHasItsIsoDate) {
  store::GameRecord g;
  // The length is given because a string built from the bare literal would end at the first zero
  // byte and lose the padding.
  g.GameDate = std::string("06/05/95\0\0", 10);
  auto row = exporting::GameRow("CARD_LAN.DAT", 1, g);
  const auto& names = exporting::GameColumns();
  auto text = [&](const std::string& name) -> std::string {
    const auto& v = row[static_cast<std::size_t>(std::find(names.begin(), names.end(), name) - names.begin())];
    return std::holds_alternative<std::string>(v) ? std::get<std::string>(v) : "(no value)";
  };
  EXPECT_EQ(text("game_date"), "06/05/95");
  EXPECT_EQ(text("game_date_iso"), "1995-06-05");
}

// A game file named in another character set (a byte that is no UTF-8, a control byte)
// still gives a page of valid UTF-8, as its charset declares: the name shows with U+FFFD.
TEST(SeasonReportTest, AFileNameOfAnotherCharacterSetStaysValidUtf8) {
  exporting::SeasonReportData data;
  data.fileNames.push_back("saison\xE9\x1B.dat");
  data.addGame(0, 1, export_test::Game("LINKS", 18, 90, 80));
  const std::string html = exporting::SeasonReportHtml(data);
  EXPECT_EQ(html.find("saison\xE9"), std::string::npos);
  EXPECT_EQ(html.find('\x1B'), std::string::npos);
  EXPECT_NE(html.find("<td>saison\xEF\xBF\xBD\xEF\xBF\xBD.dat"), std::string::npos);
}

// 76 and 94 must not look alike: the strokes axis starts at a round number near the
// lowest score, and a round without strokes keeps its mark at the foot of the axis.
TEST(SeasonReportTest, TheStrokesAxisStartsNearTheLowestScore) {
  exporting::SeasonReportData data;
  data.fileNames.push_back("2026.DAT");
  int n = 0;
  for (float strokes : {94.0f, 76.0f, std::numeric_limits<float>::quiet_NaN(), 85.0f}) {
    auto game = export_test::Game("LINKS", 18, strokes, 0);
    data.addGame(0, ++n, game);
  }
  const std::string html = exporting::SeasonReportHtml(data);
  // What comes before this chart is cut off, so the first closing svg tag found from here is the
  // chart's own. If the chart is missing, substr throws.
  const std::string chart = html.substr(html.find("aria-label=\"Strokes per 18-hole round\""));
  auto axisValue = [&](const char* value) {
    // A label that is not found gives npos, the largest size_t, which is never below the chart's
    // end, so the answer is false.
    return chart.find("text-anchor=\"end\">" + std::string(value) + "</text>") < chart.find("</svg>");
  };
  EXPECT_TRUE(axisValue("75"));
  EXPECT_TRUE(axisValue("95"));
  EXPECT_FALSE(axisValue("0"));
  std::size_t marks = 0;
  // Marks beyond the chart's end are not counted. Four games were added, so the one with NaN
  // strokes must have its mark too.
  for (std::size_t at = chart.find("class=\"game-mark\""); at < chart.find("</svg>");
       at = chart.find("class=\"game-mark\"", at + 1))
    ++marks;
  EXPECT_EQ(marks, 4u);
}

}  // namespace
