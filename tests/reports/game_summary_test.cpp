/*
 * Runs the game summary report over a data file of made-up games and reads the totals, averages
 * and percentages off the console's screen at fixed rows and columns. A test alters copies of one
 * sample game, and the fixture writes them out, sets up the matching state and player and calls
 * the report. The later tests feed in figures too large for their fields, which must neither wrap
 * nor spill over the frame.
 */
#include "reports/game_summary.h"

#include <gtest/gtest.h>

#include "platform/screen.h"
#include "reports/game_fixture.h"
#include "support/golden_screen.h"
#include "support/headless_fixture.h"

namespace {

using reports_test::SampleGame;

// Only these three fields change; hole scores, per-hole averages and the other counts stay those
// of the 85-stroke sample, so a test that checks greens, putts or fees sets them itself.
store::GameRecord Game(float holes, float strokes, float net) {
  auto g = SampleGame();
  g.HolesPlayed = holes;
  g.TotalStrokes = strokes;
  g.NetScore = net;
  return g;
}

class SummaryTest : public testing_support::DataFolderTest {
 protected:
  // The file and the counts in the shell have to describe the same games, so both are made from
  // the one vector. A single key is queued before the call and must be used up by the time the
  // report returns.
  void run(const std::vector<store::GameRecord>& games, float index = 0, int courseCount = 4) {
    writeFile("CARD_LAN.DAT", reports_test::FileOf(games));
    auto shell = state();
    shell.GameCount = static_cast<int>(games.size());
    for (const auto& g : games) shell.EighteenHoleCount += g.HolesPlayed == 18.0f;
    shell.CourseCount = courseCount;
    store::PlayerRecord player;
    player.Index = index;
    con.keys({' '});
    reports::GameSummary(con, shell, player);
    EXPECT_EQ(con.keysLeft(), 0u);
  }
};

// Two 18-hole games of 90 and 100 (NET 80 and 88) and a 9-hole game of 45 (NET 40).
std::vector<store::GameRecord> ThreeGames() {
  // The score classes set for each game add up to its holes, here 1+2+7+5+2+1 = 18. The golden
  // screen holds sums of these figures, so it has to change with them.
  auto a = Game(18, 90, 80);
  a.GreensInReg = 7, a.TotalPutts = 34, a.FairwayHoles = 14, a.FairwaysHit = 9, a.SandSaves = 1;
  a.GreenFee = 25, a.CartFee = 12.5f;
  a.HolesInOne = 1, a.Eagles = 0, a.Birdies = 2, a.Pars = 7, a.Bogeys = 5, a.DoubleBogeys = 2, a.TripleBogeys = 1;
  a.Others = 0;
  auto b = Game(18, 100, 88);
  b.GreensInReg = 4, b.TotalPutts = 36, b.FairwayHoles = 14, b.FairwaysHit = 5, b.SandSaves = 0;
  b.GreenFee = 30, b.CartFee = 15;
  b.Birdies = 0, b.Pars = 4, b.Bogeys = 8, b.DoubleBogeys = 4, b.TripleBogeys = 1, b.Others = 1;
  auto c = Game(9, 45, 40);
  c.GreensInReg = 3, c.TotalPutts = 16, c.FairwayHoles = 7, c.FairwaysHit = 4, c.SandSaves = 2;
  c.GreenFee = 15, c.CartFee = 0;
  c.DoubleEagles = 1, c.Birdies = 1, c.Pars = 3, c.Bogeys = 3, c.DoubleBogeys = 1, c.TripleBogeys = 0;
  return {a, b, c};
}

// The heading with the count and date, the golfer, every total and average beside its
// label; only the current index blue inside the blue frame, white on cyan.
TEST_F(SummaryTest, TotalsAndAveragesOfAllGames) {
  run(ThreeGames(), 12.84f);
  EXPECT_TRUE(testing_support::MatchesGoldenScreen(con.screen(), "reports/golden/summary_of_three_games"));
}

TEST_F(SummaryTest, WithoutEighteenHoleGamesTheStarredAveragesShowZero) {
  auto g = Game(9, 45, 40);
  g.GreensInReg = 3, g.TotalPutts = 16, g.FairwayHoles = 7, g.FairwaysHit = 4;
  // With no 18-hole game the starred averages have nothing to divide by and show zero. The others
  // still count the nine holes: 45 / 9 = 5.00 strokes, 16 / 9 = 1.78 putts, 3 of 9 greens is 33%
  // and 4 of 7 fairways is 57%.
  run({g});
  EXPECT_EQ(text(3, 14, 26), "* * * 1 Game Summary as of");
  EXPECT_EQ(text(8, 6, 31), "* Stroke Average ........  0.00");
  EXPECT_EQ(text(8, 41, 31), "* NET Stroke Average ....  0.00");
  EXPECT_EQ(text(9, 41, 30), "* NET Per Hole Average .. 0.00");
  EXPECT_EQ(text(9, 8, 28), "Per Hole Average ...... 5.00");
  EXPECT_EQ(text(10, 8, 28), "Current Index .........  0.0");
  EXPECT_EQ(text(17, 43, 28), "Putting Average ....... 1.78");
  EXPECT_EQ(text(18, 43, 27), "Percent Greens in Reg.. 33%");
  EXPECT_EQ(text(19, 43, 27), "Percent FairWays Hit .. 57%");
}

TEST_F(SummaryTest, PercentagesRoundOnceHalvesToEven) {
  struct Case {
    std::int16_t greens, fairwayHoles, fairwaysHit;
    const char *greensText, *fairwaysText;
  };
  // Greens are taken of the 18 holes played, fairways of the fairway holes. 1 of 8 is 12.5 and
  // goes down to 12, while 3 of 8 is 37.5 and goes up to 38, the even neighbour each time. With no
  // fairway holes the result is 0%, not a division by zero.
  const Case cases[] = {
      {7, 14, 9, "Percent Greens in Reg.. 39%", "Percent FairWays Hit .. 64%"},
      {9, 8, 1, "Percent Greens in Reg.. 50%", "Percent FairWays Hit .. 12%"},   // 12.5
      {0, 8, 3, "Percent Greens in Reg.. 0%", "Percent FairWays Hit .. 38%"},    // 37.5
      {18, 0, 0, "Percent Greens in Reg.. 100%", "Percent FairWays Hit .. 0%"},  // par-3 holes only
  };
  for (const auto& c : cases) {
    auto g = Game(18, 90, 80);
    g.GreensInReg = c.greens, g.FairwayHoles = c.fairwayHoles, g.FairwaysHit = c.fairwaysHit;
    run({g});
    EXPECT_EQ(text(18, 43, static_cast<int>(std::string(c.greensText).size())), c.greensText);
    EXPECT_EQ(text(19, 43, static_cast<int>(std::string(c.fairwaysText).size())), c.fairwaysText);
  }
}

// Records from elsewhere whose counts add up beyond 16 bits: the sums are shown in full,
// the averages and percentages taken of the full sums.
TEST_F(SummaryTest, SumsBeyondSixteenBitsAreNotWrapped) {
  struct Shown {
    int row, col;
    const char* text;
  };
  struct Case {
    const char* what;
    void (*hostile)(store::GameRecord&);
    std::vector<Shown> shown;
  };
  // The averages follow from the doubled sums: 40000 putts over 36 holes are 1111.11, 40000 greens
  // over 36 holes are 111111%, and 40000 fairways over 28 are 142857%. A leading % marks a number
  // wider than its picture. The blank after a total is compared too, so a stray extra digit would
  // be noticed.
  const Case cases[] = {
      {"20000 putts a game",
       [](store::GameRecord& g) { g.TotalPutts = 20000; },
       {{17, 8, "Total Putts ........... 40000 "}, {17, 43, "Putting Average ....... %1111.11"}}},
      {"-20000 putts a game",
       [](store::GameRecord& g) { g.TotalPutts = -20000; },
       {{17, 8, "Total Putts ...........-40000 "}, {17, 43, "Putting Average ....... %-1111.11"}}},
      {"class counts near the limit",
       [](store::GameRecord& g) { g.HolesInOne = 20000, g.Birdies = 30000, g.Pars = 32767, g.Others = 32767; },
       {{12, 8, "Hole In One ........... 40000 "},
        {13, 43, "Birdie ................ 60000 "},
        {14, 8, "Par ................... 65534 "},
        {16, 8, "Others ................ 65534 "}}},
      {"20000 greens and fairways a game",
       [](store::GameRecord& g) {
         g.GreensInReg = 20000, g.FairwaysHit = 20000, g.FairwayHoles = 14, g.SandSaves = 30000;
       },
       {{18, 8, "Greens in Regulation .. 40000 "},
        {18, 43, "Percent Greens in Reg.. 111111%"},
        {19, 8, "FairWays Hit .......... 40000 "},
        {19, 43, "Percent FairWays Hit .. 142857%"},
        {16, 43, "Sand Saves ............ 60000 "}}},
  };
  for (const auto& c : cases) {
    auto g = Game(18, 90, 80);
    c.hostile(g);
    // Each count fits 16 bits in its record; only the sum over the two equal games goes past
    // 32767.
    run({g, g});
    for (const auto& shown : c.shown)
      EXPECT_EQ(text(shown.row, shown.col, static_cast<int>(std::string(shown.text).size())), shown.text) << c.what;
  }
  // The course count comes from the shell, not from the game file, so it is tried separately.
  run({Game(18, 90, 80)}, 0, 40000);
  EXPECT_EQ(text(10, 43, 30), "Courses On Record ..... 40000 ");
}

TEST_F(SummaryTest, FeesTooWideForTheirPicturesAreWrittenInFull) {
  auto g = Game(18, 90, 80);
  g.GreenFee = 6000, g.CartFee = 600;
  run({g, g});
  EXPECT_EQ(text(21, 8, 34), "Total Green Fee ....... $%12000.00");
  EXPECT_EQ(text(21, 45, 33), "Total Cart Fee ........ $%1200.00");
}

}  // namespace

namespace {

// A foreign file's record read as a game: its figures as wide as a single's text gets.
TEST_F(SummaryTest, NumbersTooWideForTheirPlaceNeverBreakTheFrame) {
  // The same huge negative value serves as strokes, net, holes, fees and index, so divisors are
  // out of range as well as sums; -32768 is the lowest 16-bit count.
  auto g = Game(18, -8.814265e34f, -8.814265e34f);
  g.HolesPlayed = -8.814265e34f;
  g.GreenFee = g.CartFee = -8.814265e34f;
  g.TotalPutts = g.SandSaves = -32768;
  run({g}, -8.814265e34f);
  // Columns 2 and 79 hold the frame's sides, and a number running too far would overwrite one of
  // them.
  for (int r = 3; r <= 23; ++r) {
    EXPECT_EQ(picture(r, 2, 1), "│") << r;
    EXPECT_EQ(picture(r, 79, 1), "│") << r;
  }
  EXPECT_EQ(text(7, 43, 36), "Total Strokes .........-8.814265E+34");
  // Total Strokes keeps seven digits and ends at column 78, just inside the frame. At that length
  // this line would reach column 43, where the right-hand labels begin, so it is shortened to five
  // digits and ends at column 41.
  EXPECT_EQ(text(7, 8, 34), "Total Holes Played ....-8.8143E+34");
  EXPECT_EQ(text(16, 43, 29), "Sand Saves ............-32768");
  EXPECT_EQ(text(10, 43, 18), "Courses On Record ");
}

}  // namespace
