/*
 * Puts single game records on a headless console, as the record view and as the score card, and
 * reads the cells back as text and colours. A test starts from the sample game, changes the fields
 * it is about, queues one blank and calls the view; since the view's last picture stays on the
 * screen, the checks follow the call. Expected text comes from literals or from golden screens,
 * and literals for untouched fields rest on the sample game's values. The rounding of percentages
 * is also tested directly, without a screen.
 */
#include "reports/game_view.h"
#include "rules/game_figures.h"

#include <gtest/gtest.h>

#include "platform/headless_console.h"
#include "platform/screen.h"
#include "reports/game_fixture.h"
#include "reports/screen_rows.h"
#include "support/comma_locale.h"
#include "support/golden_screen.h"
#include "support/screen_picture.h"

namespace {

using platform::AttrBackground;
using platform::AttrForeground;
using reports::ReviewHighlight;
using reports_test::FramedRow;
using reports_test::Row;
using reports_test::SampleGame;
using testing_support::MatchesGoldenScreen;
using testing_support::Repeat;
using testing_support::ScreenPicture;

std::string RowOf(const platform::HeadlessConsole& con, int row) { return ScreenPicture(con.screen(), row); }

// The checks below use 1 for blue and 0 for black.
int Foreground(const platform::HeadlessConsole& con, int row, int col) {
  return AttrForeground(con.screen().cell(row, col).attr);
}

struct ViewTest : ::testing::Test {
  platform::HeadlessConsole con;

  // The blank has to be queued before the call, because the view waits for a key before it
  // returns. An empty script afterwards shows that the view took that key and did not return
  // without waiting.
  void show(const store::GameRecord& g, int number = 7, ReviewHighlight h = ReviewHighlight::Course) {
    con.keys({' '});
    reports::ShowGameRecord(con, g, number, h, "Pat Golfer");
    EXPECT_EQ(con.keysLeft(), 0u);
  }
  void card(const store::GameRecord& g, int number = 7) {
    con.keys({' '});
    reports::ShowScoreCard(con, g, number, "Pat Golfer");
    EXPECT_EQ(con.keysLeft(), 0u);
  }
};

// Every field beside its label in the white frame on cyan, the title with the record's
// number, the headings and the sorted-by item in blue, the prompt in the bottom line.
TEST_F(ViewTest, RecordViewShowsEveryFieldWhereItBelongs) {
  show(SampleGame());
  EXPECT_TRUE(MatchesGoldenScreen(con.screen(), "reports/golden/record_view"));
}

TEST_F(ViewTest, RecordViewWritesItsNumbersWithAPointUnderACommaLocale) {
  testing_support::CommaLocale german;
  if (!german.active()) GTEST_SKIP() << german.whyNot();
  store::GameRecord g = SampleGame();
  g.GreenFee = 30.5f;
  g.CartFee = 7.25f;
  g.TotalStrokes = 79.0f;
  g.NetScore = 72.5f;
  // 79 strokes over 18 holes are 4.389, shown as 4.4.
  g.StrokesPerHole = 79.0f / 18.0f;
  show(g);
  EXPECT_EQ(RowOf(con, 7), FramedRow({{4, "Green Fee ...... $ 30.50"}, {43, "Cart Fee .... $ 7.25"}}));
  EXPECT_EQ(RowOf(con, 11),
            FramedRow({{4, "Score .......... 79 "}, {29, "Holes Played ....... 18 "}, {57, "NET Score ...... 72.5 "}}));
  // NET Per Hole stays at 4.1 although 72.5 over 18 holes would be about 4.0, so the figure is
  // read from the record and not worked out from the NET score set above.
  EXPECT_EQ(RowOf(con, 15),
            FramedRow({{4, "Hole Avg ....... 4.4"}, {29, "NET Per Hole ....... 4.1"}, {57, "Total Putts .... 32 "}}));
}

TEST_F(ViewTest, RecordViewSwitchesBackTo25Rows) {
  // Starts from the taller mode, so that 25 rows afterwards can only come from the view.
  con.screen().setRows(43);
  show(SampleGame());
  EXPECT_EQ(con.screen().rows(), 25);
}

// Blue marks the headings and the item the review was sorted by; everything else is black.
TEST_F(ViewTest, HighlightFollowsTheReview) {
  struct Case {
    ReviewHighlight highlight;
    int courseFg, scoreFg;
  };
  for (auto c : {Case{ReviewHighlight::Course, 1, 0}, Case{ReviewHighlight::Score, 0, 1}}) {
    show(SampleGame(), 7, c.highlight);
    // The whole item is checked, label and value, so a highlight that stops short or runs on past
    // the label fails at the column printed with it.
    for (int col = 4; col <= 38; ++col) EXPECT_EQ(Foreground(con, 5, col), c.courseFg) << col;
    for (int col = 4; col <= 23; ++col) EXPECT_EQ(Foreground(con, 11, col), c.scoreFg) << col;
    EXPECT_EQ(Foreground(con, 5, 43), 0);   // City
    EXPECT_EQ(Foreground(con, 11, 29), 0);  // Holes Played
    EXPECT_EQ(Foreground(con, 11, 57), 0);  // NET Score
    EXPECT_EQ(Foreground(con, 10, 22), 1);
    EXPECT_EQ(Foreground(con, 19, 19), 1);
    EXPECT_EQ(Foreground(con, 3, 4), 0);
    EXPECT_EQ(Foreground(con, 2, 30), 1);
  }
}

TEST_F(ViewTest, TitlesCarryTheRecordNumber) {
  show(SampleGame(), 12);
  EXPECT_EQ(ScreenPicture(con.screen(), 2, 29, 23), " Game Record Number 12 ");
  card(SampleGame(), 12);
  EXPECT_EQ(ScreenPicture(con.screen(), 3, 33, 15), "Game Record #12");
}

TEST_F(ViewTest, NumbersTooWideForTheirPicturesAreWrittenBehindAPercentSign) {
  auto g = SampleGame();
  // Neither number is cut or capped: the percent sign goes in front and all digits follow, so the
  // text grows. 10.3 needs two places before the point where 4.4 took one.
  g.GreenFee = 1000.0f;
  g.StrokesPerHole = 10.3f;
  show(g);
  EXPECT_EQ(ScreenPicture(con.screen(), 7, 4, 26), "Green Fee ...... $%1000.00");
  EXPECT_EQ(ScreenPicture(con.screen(), 15, 4, 22), "Hole Avg ....... %10.3");
}

TEST_F(ViewTest, FiguresOfADamagedRecordAreShownInFull) {
  auto g = SampleGame();
  g.GreensInReg = 32767;
  g.FairwaysHit = 32767;
  g.FairwayHoles = 9;
  g.HolesPlayed = 9;
  g.TotalPutts = 32767;
  show(g, 40000);
  // The title stays centred as the number grows: its 26 characters start at column 28, while the
  // 23 characters for record 12 start at column 29.
  EXPECT_EQ(ScreenPicture(con.screen(), 2, 28, 26), " Game Record Number 40000 ");
  // 32767 greens on 9 holes are 364077.8 percent, rounded to 364078.
  EXPECT_EQ(ScreenPicture(con.screen(), 16, 4, 24), "% Greens In Reg. 364078%");
  EXPECT_EQ(ScreenPicture(con.screen(), 17, 4, 24), "% FairWays Hit . 364078%");
  // 32767 putts on 9 holes average 3640.8. The label ends at column 73 and the frame stands at 79,
  // so five columns remain: "%3640.8" needs seven, and the decimal is dropped to give "%3641".
  EXPECT_EQ(ScreenPicture(con.screen(), 16, 57, 23), "Putting Avg .... %3641│")
      << "with fewer digits, inside the frame";
}

TEST_F(ViewTest, DerivedFiguresOnTheView) {
  struct Case {
    std::int16_t greens, putts, fairwayHoles, fairwaysHit;
    float holes;
    const char *greensText, *fairwaysText, *puttingText;
  };
  // Greens and putts are taken over the holes played, fairways over the fairway holes alone. In
  // the first case 9 of 18 greens are 50%, 3 of 8 fairways are 37.5 and become 38%, and 32 putts
  // on 18 holes are 1.78, shown as 1.8. A zero divisor gives 0.
  const Case cases[] = {
      {9, 32, 8, 3, 18, "% Greens In Reg. 50%", "% FairWays Hit . 38%", "Putting Avg .... 1.8"},
      {0, 27, 8, 1, 18, "% Greens In Reg. 0%", "% FairWays Hit . 12%", "Putting Avg .... 1.5"},
      {5, 16, 7, 5, 9, "% Greens In Reg. 56%", "% FairWays Hit . 71%", "Putting Avg .... 1.8"},
      // Only par-3 holes played: no fairways to hit.
      {2, 18, 0, 0, 9, "% Greens In Reg. 22%", "% FairWays Hit . 0%", "Putting Avg .... 2.0"},
      // An empty record, as a file from elsewhere may hold.
      {0, 0, 0, 0, 0, "% Greens In Reg. 0%", "% FairWays Hit . 0%", "Putting Avg .... 0.0"},
  };
  for (const auto& c : cases) {
    auto g = SampleGame();
    g.GreensInReg = c.greens;
    g.TotalPutts = c.putts;
    g.FairwayHoles = c.fairwayHoles;
    g.FairwaysHit = c.fairwaysHit;
    g.HolesPlayed = c.holes;
    show(g);
    EXPECT_EQ(ScreenPicture(con.screen(), 16, 4, std::string(c.greensText).size()), c.greensText);
    EXPECT_EQ(ScreenPicture(con.screen(), 17, 4, std::string(c.fairwaysText).size()), c.fairwaysText);
    EXPECT_EQ(ScreenPicture(con.screen(), 16, 57, 20), c.puttingText);
  }
}

TEST(WholePercentage, RoundsOnceWithHalvesToEven) {
  struct Case {
    double part, whole;
    double percent;
  };
  // A half goes to the even neighbour, so 37.5 rises to 38 while 12.5 falls to 12. Rounding in two
  // steps would spoil this: 37.46 would become 37.5 and then 38, though 37 is nearest.
  const Case cases[] = {
      {3, 8, 38},   // 37.5
      {1, 8, 12},   // 12.5
      {5, 8, 62},   // 62.5
      {1, 40, 2},   // 2.5 exactly, though 1/40 is not exact in binary
      {3, 40, 8},   // 7.5
      {7, 18, 39},  // 38.9
      {9, 14, 64},  // 64.3
      {18, 18, 100},
      {0, 18, 0},
      {5, 0, 0},           // nothing to take it of
      {32767, 9, 364078},  // far beyond 16 bits, as a damaged record may hold
      {32767, 1e-9, 3.2767e15},
  };
  // The expected doubles are narrowed to float because the comparison is exact, and 3.2767e15
  // needs more significant bits than a float has.
  for (const auto& c : cases)
    EXPECT_EQ(rules::WholePercentage(c.part, c.whole), static_cast<float>(c.percent)) << c.part << "/" << c.whole;
}

const std::string kBar = "║", kLine = "═";

// One bar, 37 cells, a bar, 38 cells and a bar make 78 columns. Placed at column 2, the bars stand
// in columns 2, 40 and 79. The fill is a string since a box character takes several bytes in
// UTF-8.
std::string Split(const std::string& left, const std::string& fill, const std::string& mid, const std::string& right) {
  return left + Repeat(fill, 37) + mid + Repeat(fill, 38) + right;
}

// A row of the score card between the frame's three bars.
std::string CardRow(const reports_test::Placed& items) { return Row(items, Row({{2, Split(kBar, " ", kBar, kBar)}})); }

// The holes in two framed columns with their pars and strokes, the nines' sums, the
// course, par, score and NET below; blue titles, frame and prompt, black figures, white ground.
TEST_F(ViewTest, ScoreCardShowsTheHolesInTwoFramedColumns) {
  card(SampleGame());
  EXPECT_TRUE(MatchesGoldenScreen(con.screen(), "reports/golden/score_card"));
}

// The par of a nine without strokes is shown as 0, whatever the record holds for it.
TEST_F(ViewTest, ScoreCardShowsAnUnplayedNinesParAsZero) {
  auto front = SampleGame();
  front.HolesPlayed = 9.0f;
  front.TotalStrokes = 42.0f;
  front.BackStrokes = 0;
  front.ParPlayed = 36;
  // Indexes 9 to 17 are holes 10 to 18.
  for (std::size_t h = 9; h < 18; ++h) front.Holes[h] = {0, 0};
  card(front);
  EXPECT_EQ(RowOf(con, 17), CardRow({{6, " Front   36     42        OUT"}, {45, "Back    0     0      IN"}}));
  EXPECT_EQ(RowOf(con, 7), CardRow({{6, " #1      4      5 "}, {45, "#10     0      0 "}}));
  EXPECT_EQ(RowOf(con, 19), Row({{5, "Club/Course: OAK HILL          "}, {43, "PAR for 9 Holes: 36 "}}));

  auto back = SampleGame();
  // Only the sum is cleared; the front nine's holes keep their pars and strokes. The 0 shown as
  // its par therefore follows from FrontStrokes.
  back.FrontStrokes = 0;
  card(back);
  EXPECT_EQ(RowOf(con, 17), CardRow({{6, " Front   0     0          OUT"}, {45, "Back    36     43      IN"}}));
}

}  // namespace

namespace {

// A record from a foreign file: every number as wide as its type allows.
store::GameRecord WidestNumbers() {
  store::GameRecord g = SampleGame();
  // Written in full this is -8.814265E+34, 13 characters and wider than several places on the
  // view.
  const float wide = -8.814265e34f;
  for (float* f : {&g.GreenFee, &g.CartFee, &g.HolesPlayed, &g.TotalStrokes, &g.NetScore, &g.StrokesPerHole,
                   &g.NetPerHole, &g.PlayerIndex})
    *f = wide;
  // -32768 is the lowest 16-bit value and takes six characters. Fields missing from both lists
  // keep the sample game's values.
  for (std::int16_t* n :
       {&g.CourseHandicap, &g.HolesInOne,   &g.DoubleEagles, &g.Eagles,       &g.Birdies,      &g.Pars,
        &g.Bogeys,         &g.DoubleBogeys, &g.TripleBogeys, &g.Others,       &g.TotalPutts,   &g.GreensInReg,
        &g.FairwaysHit,    &g.SandSaves,    &g.RateGreens,   &g.RateFairways, &g.RateLayout,   &g.RateFacilities,
        &g.RatePersonnel,  &g.RateOverall,  &g.FrontPar,     &g.BackPar,      &g.FrontStrokes, &g.BackStrokes,
        &g.ParPlayed,      &g.FairwayHoles})
    *n = -32768;
  for (auto& hole : g.Holes) hole = {-32768, -32768};
  return g;
}

// Each text stands at its column, as in a record of plausible values.
void ExpectAt(const platform::HeadlessConsole& con, const std::vector<std::tuple<int, int, std::string>>& texts) {
  // The length is counted in bytes, so the texts have to be plain ASCII; a box character would ask
  // for too many cells.
  for (const auto& [row, col, text] : texts)
    EXPECT_EQ(ScreenPicture(con.screen(), row, col, static_cast<int>(text.size())), text) << row << "," << col;
}

}  // namespace

TEST_F(ViewTest, NumbersTooWideForTheirPlaceNeverBreakTheFrameOrALabel) {
  show(WidestNumbers());
  for (int row = 3; row <= 23; ++row) {
    EXPECT_EQ(ScreenPicture(con.screen(), row, 2, 1), "│") << row;
    EXPECT_EQ(ScreenPicture(con.screen(), row, 79, 1), "│") << row;
  }
  // A float too wide for its place loses digits until it fits. The NET Score value has columns 73
  // to 78, six in all, so it shrinks to -9E+34, while Score has room for -8.8E+34. Cart Fee has
  // free columns to its right and keeps every digit behind the percent sign.
  ExpectAt(con, {{11, 4, "Score ..........-8.8E+34"},
                 {11, 29, "Holes Played .......-9E+34"},
                 {11, 57, "NET Score ......-9E+34"},
                 {12, 57, "Eagle ..........-32768"},
                 {15, 29, "NET Per Hole ......."},
                 {15, 57, "Total Putts ....-32768"},
                 {7, 43, "Cart Fee .... $%-8.814265E+34"}});

  card(WidestNumbers());
  for (int row = 5; row <= 17; ++row) {
    // The bar test is compared with row != 5: rows 6 to 17 need one of the three bar shapes in
    // column 40, and row 5 must have none.
    EXPECT_EQ(ScreenPicture(con.screen(), row, 40, 1) == "║" || ScreenPicture(con.screen(), row, 40, 1) == "╬" ||
                  ScreenPicture(con.screen(), row, 40, 1) == "╦",
              row != 5)
        << row;
    EXPECT_NE(ScreenPicture(con.screen(), row, 79, 1), " ") << row;
  }
  // The NET line has room for the full 13 characters, which end at column 76.
  ExpectAt(con, {{17, 29, "   OUT"}, {20, 43, "NET (Handicap) Score:-8.814265E+34"}});
  EXPECT_EQ(ScreenPicture(con.screen(), 20, 5, 38).find("SCORE for"), 0u);
}
