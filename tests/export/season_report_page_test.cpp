// The season report of two seasons of 20 rounds each, through the real program: the
// rounds of the first file are stored latest first, so only a page drawn by date puts
// their marks in order; a 9-hole round every fourth in the second; the choice of rounds
// by date and course.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "export_fixture.h"
#include "rules/game_date.h"
#include "store/bytes.h"

namespace {

namespace fs = std::filesystem;
using export_test::Quoted;
using export_test::RunIn;

// A round of `holes` holes of par 4 with `bogeys` of them played in 5.
store::GameRecord Round(const std::string& date, const std::string& course, int holes, int bogeys) {
  auto g = export_test::Game(course, static_cast<float>(holes), static_cast<float>(4 * holes + bogeys), 0);
  g.GameDate = store::Padded(date, store::kGameDateWidth);
  for (std::size_t h = 0; h < 18; ++h)
    g.Holes[h] = h < static_cast<std::size_t>(holes)
                     ? store::HoleScore{4, static_cast<std::int16_t>(h < static_cast<std::size_t>(bogeys) ? 5 : 4)}
                     : store::HoleScore{};
  g.ParPlayed = static_cast<std::int16_t>(4 * holes);
  g.TotalPutts = static_cast<std::int16_t>(2 * holes - bogeys % 3);
  return g;
}

// MM/DD/YY as the screens store it.
std::string Date(std::int32_t day) {
  auto date = rules::DateOfDay(day);
  char text[16];
  std::snprintf(text, sizeof text, "%02d/%02d/%02d", date.month, date.day, date.year % 100);
  return text;
}

class SeasonReportPageTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char name[] = "/tmp/cardlan_report_XXXXXX";
    ASSERT_NE(::mkdtemp(name), nullptr);
    folder_ = name;
    export_test::WriteSeasons(folder_);  // COURSE.DAT with PEBBLE BEACH and SPYGLASS HILL
    std::vector<store::GameRecord> first, second;
    const std::int32_t lastOf2025 = rules::DayNumber({2025, 10, 25});
    for (int n = 0; n < 20; ++n)  // stored latest first
      first.push_back(Round(Date(lastOf2025 - 7 * n), n % 2 ? "SPYGLASS HILL" : "PEBBLE BEACH", 18, 8 + (n * 5) % 7));
    const std::int32_t firstOf2026 = rules::DayNumber({2026, 4, 1});
    for (int n = 0; n < 20; ++n)
      second.push_back(n % 4 == 3 ? Round(Date(firstOf2026 + 5 * n), "LINKS", 9, 4 + n % 3)
                                  : Round(Date(firstOf2026 + 5 * n), "PEBBLE BEACH", 18, 6 + n % 9));
    export_test::WriteBytes(folder_ / "2025.DAT", export_test::FileOf(first));
    export_test::WriteBytes(folder_ / "2026.DAT", export_test::FileOf(second));
  }
  void TearDown() override { fs::remove_all(folder_); }

  // The report of the two seasons with `choice`, checked by the page checker with `checks`.
  export_test::Run report(const std::string& choice, const std::string& checks) {
    auto run = RunIn(folder_, Quoted(export_test::Cardlan()) + " --report page.html " + choice + " 2025.DAT 2026.DAT");
    if (run.status != 0) return run;
    return RunIn(folder_, "python3 " + Quoted((export_test::ScriptFolder() / "check_report.py").string()) +
                              " page.html " + checks);
  }
  std::string page() const { return export_test::ReadText(folder_ / "page.html"); }

  fs::path folder_;
};

TEST_F(SeasonReportPageTest, RoundsAreDrawnByDateAndTheFiguresNameTheirRounds) {
  auto checked = report("", "--marks 40 --chart 'Strokes per 18-hole round' --chart 'Strokes per 9-hole round'");
  EXPECT_EQ(checked.status, 0) << checked.err << checked.out;
  std::string html = page();
  EXPECT_NE(html.find("2025-06-14 to 2026-07-05 \u00B7 40 rounds in 2 game files"), std::string::npos);
  // The fewest bogeys of 18 holes: 6, on the first of April (n = 0 of the second season).
  EXPECT_NE(html.find("<td>Lowest 18-hole round</td><td class=\"number\">78 strokes</td><td>2026-04-01</td>"
                      "<td>PEBBLE BEACH</td>"),
            std::string::npos);
  EXPECT_NE(html.find("<td>Lowest 9-hole round</td><td class=\"number\">40 strokes</td><td>2026-04-16</td>"
                      "<td>LINKS</td>"),
            std::string::npos);
  // LINKS is not in the course file: its rounds have no rating and no differential.
  EXPECT_NE(html.find("<td>LINKS</td><td class=\"number\">9</td><td class=\"number\">5</td>"), std::string::npos);
  EXPECT_NE(html.find("<td class=\"number\">not on file</td>"), std::string::npos);
  // The months from June 2025 to July 2026, with the winter's empty months among them.
  EXPECT_NE(html.find("<title>2025-12: 0 rounds</title>"), std::string::npos);
  EXPECT_NE(html.find("<title>2026-04: 6 rounds</title>"), std::string::npos);
}

TEST_F(SeasonReportPageTest, TheChoiceOfDatesAndCourseLeavesTheOtherRoundsOut) {
  struct Case {
    const char* choice;
    int marks;
  } cases[] = {
      {"--from 01/01/2026", 20},
      {"--to 10/25/2025", 20},                        // the last day included
      {"--from 04/06/26 --to 04/16/2026", 3},         // both ends included
      {"--course links", 5},                          // in any case
      {"--course 'Pebble Beach' --to 12/31/25", 10},  // both
      {"--course NOWHERE", 0},
  };
  for (const auto& c : cases) {
    auto checked = report(c.choice, "--marks " + std::to_string(c.marks));
    EXPECT_EQ(checked.status, 0) << c.choice << ": " << checked.err << checked.out;
    // The export takes the same rounds: one line each after the header.
    auto csv = RunIn(folder_, Quoted(export_test::Cardlan()) + " --export games " + c.choice + " 2025.DAT 2026.DAT");
    EXPECT_EQ(csv.status, 0) << c.choice << ": " << csv.err;
    EXPECT_EQ(std::count(csv.out.begin(), csv.out.end(), '\n'), 1 + c.marks) << c.choice;
  }
  auto bad = RunIn(folder_, Quoted(export_test::Cardlan()) + " --report page.html --from 2026-01-01 2025.DAT");
  EXPECT_EQ(bad.status, 2);
  EXPECT_NE(bad.err.find("--from"), std::string::npos) << bad.err;
}

}  // namespace
