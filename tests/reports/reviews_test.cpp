#include "reports/reviews.h"

#include <gtest/gtest.h>
#include <algorithm>
#include <tuple>

#include "platform/screen.h"
#include "reports/game_fixture.h"
#include "support/golden_screen.h"
#include "support/headless_fixture.h"

namespace {

using store::GameListEntry;

GameListEntry Entry(int number, const std::string& course, float score = 90) {
  GameListEntry e;
  e.Number = static_cast<std::int16_t>(number);
  e.CourseName = store::Padded(course, 18);
  e.Date = store::Padded("06/05/95", 10);
  e.Score = score;
  return e;
}

std::vector<int> Numbers(const std::vector<GameListEntry>& list) {
  std::vector<int> n;
  for (const auto& e : list) n.push_back(e.Number);
  return n;
}

TEST(SortGames, ByCourseInByteOrderThenRecordNumber) {
  // In reverse record order, so equal names must be put in order by their numbers.
  std::vector<GameListEntry> list = {Entry(6, "OAK HILL"),  Entry(5, "OAK"), Entry(4, "BIRCH"),
                                     Entry(3, "\x82TOILE"), Entry(2, "OAK"), Entry(1, "OAK HILL")};
  reports::SortGamesByCourse(list);
  // "OAK" before "OAK HILL" (the blank sorts below letters); code 0x82 after every letter.
  EXPECT_EQ(Numbers(list), (std::vector<int>{4, 2, 5, 1, 6, 3}));
}

TEST(SortGames, ByScoreLowestFirstThenRecordNumber) {
  std::vector<GameListEntry> list = {Entry(6, "A", 85), Entry(5, "B", 99.5f), Entry(4, "C", 72),
                                     Entry(3, "D", 85), Entry(2, "E", 105),   Entry(1, "F", 85)};
  reports::SortGamesByScore(list);
  EXPECT_EQ(Numbers(list), (std::vector<int>{4, 1, 3, 6, 5, 2}));
}

TEST(SortGames, OneOrNoEntryStaysAsItIs) {
  std::vector<GameListEntry> none;
  reports::SortGamesByScore(none);
  EXPECT_TRUE(none.empty());
  std::vector<GameListEntry> one = {Entry(1, "OAK")};
  reports::SortGamesByCourse(one);
  EXPECT_EQ(Numbers(one), std::vector<int>{1});
}

// Every gap of the sort at work: long lists full of ties end in the order of their keys.
TEST(SortGames, LongListsWithManyTiesEndFullySorted) {
  const char* names[] = {"OAK", "OAK HILL", "BIRCH", "OAK", "ZEBRA RUN", "OAKS"};
  for (int count : {2, 3, 17, 44, 45, 90}) {
    std::vector<GameListEntry> list;
    for (int n = count; n >= 1; --n)
      list.push_back(Entry(n, names[(n * 7) % 6], static_cast<float>(70 + (n * 13) % 9)));
    auto byCourse = list;
    reports::SortGamesByCourse(byCourse);
    auto byScore = list;
    reports::SortGamesByScore(byScore);
    auto expectCourse = list;
    std::sort(expectCourse.begin(), expectCourse.end(), [](const auto& a, const auto& b) {
      return std::tie(a.CourseName, a.Number) < std::tie(b.CourseName, b.Number);
    });
    auto expectScore = list;
    std::sort(expectScore.begin(), expectScore.end(),
              [](const auto& a, const auto& b) { return std::tie(a.Score, a.Number) < std::tie(b.Score, b.Number); });
    EXPECT_EQ(Numbers(byCourse), Numbers(expectCourse)) << count;
    EXPECT_EQ(Numbers(byScore), Numbers(expectScore)) << count;
  }
}

// Twelve games on file; record n scores kScores[n - 1].
constexpr float kScores[] = {90, 88, 101, 95, 92, 99, 85, 100, 93, 97, 89, 105};

class ReviewTest : public testing_support::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    writeGames(12);
  }
  void writeGames(int count) {
    std::vector<store::GameRecord> games;
    list.clear();
    for (int n = 1; n <= count; ++n) {
      auto g = reports_test::SampleGame();
      g.TotalStrokes = n <= 12 ? kScores[n - 1] : static_cast<float>(70 + n);
      g.CourseHandicap = static_cast<std::int16_t>(n);  // tells the records apart on the card
      games.push_back(g);
      list.push_back(Entry(n, "OAK HILL", g.TotalStrokes));
    }
    writeFile("CARD_LAN.DAT", reports_test::FileOf(games));
    shell = state();
    shell.GameCount = count;
  }
  std::string row(int r) const { return std::string(con.screen().rowText(r)); }
  int foreground(int r, int c) const { return platform::AttrForeground(attr(r, c)); }

  std::vector<GameListEntry> list;
  // The score card's handicap, which tells the records apart.
  std::string cardHandicap() const { return text(3, 64, 14); }
  static std::string handicapOf(int n) { return store::Padded("Handicap: " + std::to_string(n), 14); }

  store::ShellState shell;
};

// Lowest score first, down the left column and on down the right, the record numbers and
// the range in red, the separator and the question below.
TEST_F(ReviewTest, ScoreListShowsTheGamesLowestFirstInTwoColumns) {
  reports::SortGamesByScore(list);
  con.line("Q");
  reports::ReviewByScore(con, shell, list);
  EXPECT_TRUE(testing_support::MatchesGoldenScreen(con.screen(), "reports/golden/review_by_score_of_twelve_games"));
}

TEST_F(ReviewTest, CourseListShowsNameAndDate) {
  reports::SortGamesByCourse(list);
  con.line("");
  reports::ReviewByCourse(con, shell, list);
  EXPECT_EQ(row(1).substr(0, 39), "  [1]  OAK HILL          on 06/05/95   ");
  EXPECT_EQ(row(6).substr(40, 39), " [12]  OAK HILL          on 06/05/95   ");
}

// The golfer chooses by the number in brackets, whatever the entry's place in the list.
TEST_F(ReviewTest, AnswersChooseByRecordNumber) {
  struct Case {
    const char* typed;
    int chosen;  // 0: back to the menu at once
  };
  const Case cases[] = {{"7", 7}, {"2.5", 2}, {"3.5", 4}, {"1O", 10}, {"12", 12},
                        {"Q", 0}, {"0", 0},   {"abc", 0}, {"", 0},    {"13", 0}};
  for (const auto& c : cases) {
    auto sorted = list;
    reports::SortGamesByScore(sorted);
    con.line(c.typed);
    if (c.chosen > 0) con.keys({' ', ' '});
    reports::ReviewByScore(con, shell, sorted);
    EXPECT_EQ(con.keysLeft(), 0u) << c.typed;
    if (c.chosen == 0) {
      EXPECT_EQ(row(8).substr(0, 21), "Select a Game Number ") << c.typed;  // still the list
      continue;
    }
    EXPECT_EQ(cardHandicap(), handicapOf(c.chosen)) << c.typed;
    std::string title = "Game Record #" + std::to_string(c.chosen);  // on the score card
    EXPECT_EQ(text(3, 41 - static_cast<int>(title.size() + 1) / 2, static_cast<int>(title.size())), title);
  }
}

TEST_F(ReviewTest, ChosenGameOpensOnTheViewWithTheReviewsHighlight) {
  struct Case {
    bool byScore;
    int blueRow, blackRow;
  };
  for (auto c : {Case{true, 11, 5}, Case{false, 5, 11}}) {
    con.line("12");  // no key after it: the script ends on the view's wait
    if (c.byScore) {
      EXPECT_THROW(reports::ReviewByScore(con, shell, list), platform::ScriptExhausted);
    } else {
      EXPECT_THROW(reports::ReviewByCourse(con, shell, list), platform::ScriptExhausted);
    }
    EXPECT_EQ(text(2, 29, 23), " Game Record Number 12 ");
    EXPECT_EQ(text(11, 4, 21), "Score .......... 105 ");
    EXPECT_EQ(foreground(c.blueRow, 4), 1);
    EXPECT_EQ(foreground(c.blackRow, 4), 0);
  }
}

// 90 games need more than 43 rows: the list takes 50, and the last game can be chosen.
TEST_F(ReviewTest, NinetyGamesAllStayVisibleAndChoosable) {
  writeGames(90);
  con.line("90").keys({' ', ' '});
  reports::ReviewByCourse(con, shell, list);
  EXPECT_EQ(cardHandicap(), handicapOf(90));
  // The list as it was left is gone under the view; draw it again to look at it.
  con.line("Q");
  reports::ReviewByCourse(con, shell, list);
  EXPECT_EQ(con.screen().rows(), 50);
  EXPECT_EQ(text(1, 1, 5), "  [1]");
  EXPECT_EQ(text(45, 41, 5), " [90]");
  EXPECT_EQ(picture(46, 40, 1), "╩");
  EXPECT_EQ(text(47, 1, 29), "Select a Game Number [1 - 90]");
}

// A file of 200 games (two seasons joined): the list gets a screen as tall as it needs.
TEST_F(ReviewTest, TwoHundredGamesEachHaveTheirRow) {
  writeGames(200);
  con.line("Q");
  reports::ReviewByCourse(con, shell, list);
  EXPECT_EQ(con.screen().rows(), 103);
  EXPECT_EQ(text(1, 1, 5), "  [1]");
  EXPECT_EQ(text(1, 41, 6), " [101]");
  EXPECT_EQ(text(100, 1, 6), " [100]");
  EXPECT_EQ(text(100, 41, 6), " [200]");
  EXPECT_EQ(text(101, 40, 1), "\xCA");
  EXPECT_EQ(text(102, 1, 30), "Select a Game Number [1 - 200]");
  con.line("200").keys({' ', ' '});
  reports::ReviewByCourse(con, shell, list);
  EXPECT_EQ(cardHandicap(), handicapOf(200));
}

}  // namespace
