/*
 * Tests the handicap index first as a bare formula and then as a whole screen run from scripted
 * answers. A full run takes five scores, a confirmation, a course name and a closing key, in that
 * order, and finds the course in the COURSE.DAT that the fixture writes. The checks then read the
 * screen, the player record in memory and PLAYER.DAT. Console, player and data folder last for a
 * whole test, so a second run within it starts from what the first one left.
 */
#include "reports/handicap_index.h"
#include "rules/handicap_formula.h"

#include <gtest/gtest.h>

#include "platform/keys.h"
#include "platform/screen.h"
#include "platform/text/cp437.h"
#include "store/bytes.h"
#include "support/headless_fixture.h"
#include "toolkit/number_format.h"

namespace {

namespace key = platform::key;

TEST(ComputeHandicapIndex, WorkedValuesInSinglePrecision) {
  struct Case {
    float low, rating, slope;
    float index;
    const char* shown;
  };
  // The index scales with 113 over the slope: 13.629601 at slope 113 becomes 13.629601 * 113 / 120
  // = 12.834540 at slope 120. 72 on a rating of 71.5 gives 0 although the raw score is half a
  // stroke above the rating, because the adjustment takes more than that away.
  const Case cases[] = {
      {85, 70.5f, 120, 12.834540f, "12.8"},
      {72, 70.5f, 113, 0.762718f, " 0.8"},
      {137, 65.5f, 113, 38.4f, "38.4"},  // capped
      {54, 40, 113, 13.447044f, "13.4"},
      // At or below the rating once adjusted: nothing to handicap, however far below.
      {72, 71.5f, 113, 0, " 0.0"},
      {70.6f, 70.5f, 113, 0, " 0.0"},
      {70.5f, 70.5f, 113, 0, " 0.0"},
      {60, 70.5f, 113, 0, " 0.0"},
      // A slope no course can have counts as 113.
      {85, 70.5f, 0, 13.629601f, "13.6"},
      {85, 70.5f, -20, 13.629601f, "13.6"},
  };
  for (const auto& c : cases) {
    float index = rules::ComputeHandicapIndex(c.low, c.rating, c.slope);
    EXPECT_FLOAT_EQ(index, c.index) << c.low << " on " << c.rating << "/" << c.slope;
    // The picture has two places before the point, so indexes below 10 start with a blank.
    EXPECT_EQ(toolkit::Picture("##.#", index), c.shown) << c.low << " on " << c.rating << "/" << c.slope;
  }
}

struct CourseRow {
  const char* name;
  float rating, slope;
};

class HandicapTest : public testing_support::DataFolderTest {
 protected:
  // The base class goes first, since the shell state and the course file depend on the data folder
  // it sets up.
  void SetUp() override {
    DataFolderTest::SetUp();
    shell = state();
    // A value that none of the runs computes, so finding it afterwards shows that the player's
    // index was not touched.
    player.Index = 4.5f;
    // The two OAK HILL rows differ in rating and slope, which shows which of them was used. LOW
    // has a rating of 40, so that even a score of 54 yields an index above 0.
    writeCourses({{"BIRCH", 68, 115}, {"OAK HILL", 70.5f, 120}, {"OAK HILL", 60, 113}, {"LOW", 40, 113}});
  }
  // Writes the encoded records one after another in the order given, replacing the file; the order
  // decides which of two equal names comes first.
  void writeCourses(const std::vector<CourseRow>& rows) {
    std::vector<std::uint8_t> bytes;
    for (const auto& r : rows) {
      store::CourseRecord c;
      c.CourseName = store::Padded(r.name, 18);
      c.Rating = r.rating;
      c.Slope = r.slope;
      auto b = c.Encode();
      bytes.insert(bytes.end(), b.begin(), b.end());
    }
    writeFile("COURSE.DAT", bytes);
  }
  void scores(std::initializer_list<const char*> typed) {
    for (const char* t : typed) con.line(t);
  }
  // An empty script afterwards shows that the screen asked for everything queued. Queue the
  // answers before calling this.
  void run() {
    reports::HandicapIndex(con, shell, player);
    EXPECT_EQ(con.keysLeft(), 0u);
  }
  int foreground(int r, int c) const { return platform::AttrForeground(attr(r, c)); }

  store::ShellState shell;
  store::PlayerRecord player;
};

TEST_F(HandicapTest, IndexFromTheLowScoreAndTheHomeCourseSavedOnSpace) {
  scores({"90", "95", "88", "85", "100"});
  // The last prompt passes over x and Enter and ends at the blank, which saves.
  con.keys({'y'}).line("  oak hill ").keys({'x', key::Enter, key::Space});
  run();
  EXPECT_EQ(text(3, 13, 55), "Enter score from each of your last five (18 hole) games");
  EXPECT_EQ(text(6, 5, 13), "1st Score: 90");
  EXPECT_EQ(text(6, 40, 13), "2nd Score: 95");
  EXPECT_EQ(text(8, 5, 14), "5th Score: 100");
  EXPECT_EQ(text(8, 40, 30), "Are these correct  [Y/N/Quit] ");
  EXPECT_EQ(text(13, 5, 38), "Name of Course to be used:   oak hill ");
  // The first of the two OAK HILL courses.
  EXPECT_EQ(text(15, 5, 25), "USGA Course Rating: 70.5 ");
  EXPECT_EQ(text(15, 40, 23), "USGA Course Slope: 120 ");
  EXPECT_EQ(text(17, 5, 28), "Your Handicap Index is: 12.8");
  EXPECT_EQ(text(17, 37, 35), "<== This is your new Handicap Index");
  EXPECT_EQ(text(22, 3, 75), "  to a whole number (.5 is rounded upward).                                ");
  EXPECT_EQ(text(23, 16, 50), " Press <SpaceBar> to save or <Esc> to Quit/NoSave ");
  EXPECT_EQ(foreground(5, 6), 1);
  EXPECT_EQ(foreground(17, 5), 1);
  EXPECT_EQ(foreground(17, 37), 0);
  EXPECT_EQ(attr(23, 16), platform::MakeAttr(15, 4));
  EXPECT_EQ(platform::AttrBackground(attr(1, 1)), 2);

  // The record is a 4-byte index, a name of 122 bytes and a 2-byte number: 128 in all.
  auto bytes = fileBytes("PLAYER.DAT");
  ASSERT_EQ(bytes.size(), 128u);
  EXPECT_FLOAT_EQ(store::GetFloat(bytes, 0), 12.834540f);
  EXPECT_EQ(store::GetText(bytes, 4, 122), store::Padded("Pat Golfer", 122));
  EXPECT_EQ(store::GetInt16(bytes, 126), 1);
}

TEST_F(HandicapTest, EscLeavesThePlayerFileAsItWas) {
  store::PlayerRecord old;
  // Index and name both differ from what a save would write, so any write would show in the
  // comparison.
  old.Index = 7.5f;
  old.PlayerName = store::Padded("Someone", 122);
  auto oldBytes = old.Encode();
  writeFile("PLAYER.DAT", {oldBytes.begin(), oldBytes.end()});
  scores({"85", "90", "90", "90", "90"});
  con.keys({'Y'}).line("OAK HILL").keys({key::Esc});
  run();
  EXPECT_EQ(fileBytes("PLAYER.DAT"), std::vector<std::uint8_t>(oldBytes.begin(), oldBytes.end()));
  EXPECT_EQ(text(17, 5, 28), "Your Handicap Index is: 12.8");  // shown, not kept
}

// Below the minimum counts as 54 and above the maximum as 137, while the screen keeps
// what was typed.
TEST_F(HandicapTest, ScoresAreHeldToTheirBounds) {
  // 53 is the lowest score and counts as 54, which on LOW gives the 13.4 of the formula's table.
  scores({"90", "53", "140", "88", "95"});
  con.keys({'Y'}).line("LOW").keys({key::Esc});
  run();
  EXPECT_EQ(text(6, 40, 13), "2nd Score: 53");
  EXPECT_EQ(text(7, 5, 14), "3rd Score: 140");
  EXPECT_EQ(text(17, 5, 28), "Your Handicap Index is: 13.4");  // low 54

  // Each of these counts as 137, even the one of 48 digits, so the lowest is 137 too.
  scores({"140", "150", "500", "999999999999999999999999999999999999999999999999", "138"});
  con.keys({'Y'}).line("LOW").keys({key::Esc});
  run();
  EXPECT_EQ(text(17, 5, 28), "Your Handicap Index is: 38.4");  // low 137, capped
}

// Scores of the left column stop before the right column's prompts, those of the right
// column and the course name before the frame.
TEST_F(HandicapTest, LongAnswersStayInTheirColumn) {
  const std::string nines(100, '9');
  scores({nines.c_str(), nines.c_str(), "90", "90", nines.c_str()});
  con.keys({'Y'}).line(std::string(100, 'x')).keys({key::Enter});
  run();
  // The prompt takes columns 5 to 15, leaving 16 to 39 for 24 digits. On the right, columns 51 to
  // 78 hold 28, and the frame's bar stands at 79.
  EXPECT_EQ(text(6, 5, 35), "1st Score: " + std::string(24, '9'));
  EXPECT_EQ(text(6, 40, 40), "2nd Score: " + std::string(28, '9') + "\xB3");
  EXPECT_EQ(text(8, 5, 35), "5th Score: " + std::string(24, '9'));
  EXPECT_EQ(text(8, 40, 30), "Are these correct  [Y/N/Quit] ");
  // The name stops at 18 characters, the width of a stored course name.
  EXPECT_EQ(text(13, 5, 75), "Name of Course to be used: " + std::string(18, 'x') + std::string(29, ' ') + "\xB3");
  EXPECT_EQ(text(16, 26, 29), "No matching Course Name found");
}

TEST_F(HandicapTest, FirstScoreBelowTheMinimumLeavesAtOnce) {
  // An empty answer and a letter count as below 54 as well. Only the first score leaves the screen
  // this way; a later one that is too low is raised to 54.
  for (const char* typed : {"0", "", "53.9", "Q"}) {
    con.line(typed);
    run();
    EXPECT_FLOAT_EQ(player.Index, 4.5f) << typed;
  }
  EXPECT_FALSE(fileExists("PLAYER.DAT"));
}

TEST_F(HandicapTest, ConfirmationRepeatsAsksAgainOrQuits) {
  // Another key repeats the question; N asks all five again.
  scores({"60", "60", "60", "60", "60"});
  con.keys({'x', 'n'});
  // The first set, five times 60, is below the rating of 70.5 and would give 0, so the index of
  // 12.834540 shows that the second set was used.
  scores({"85", "90", "90", "90", "90"});
  con.keys({'y'}).line("OAK HILL").keys({key::Space});
  run();
  EXPECT_FLOAT_EQ(store::GetFloat(fileBytes("PLAYER.DAT"), 0), 12.834540f);
  EXPECT_EQ(text(6, 5, 13), "1st Score: 85");

  scores({"85", "90", "90", "90", "90"});
  con.keys({'q'});
  // Read before the second run, because quitting must leave the file from the first one unchanged.
  const auto saved = fileBytes("PLAYER.DAT");
  run();
  EXPECT_EQ(fileBytes("PLAYER.DAT"), saved);
}

TEST_F(HandicapTest, NamesMustMatchExactlyApartFromCaseAndOuterBlanks) {
  // A missing blank, a doubled one, an extra letter and an empty name all fail to match.
  for (const char* typed : {"OAKHILL", "OAK  HILL", "OAK HILLS", ""}) {
    scores({"85", "90", "90", "90", "90"});
    con.keys({'Y'}).line(typed).keys({key::Enter});
    run();
    EXPECT_EQ(text(16, 26, 29), "No matching Course Name found") << typed;
    EXPECT_EQ(text(17, 31, 19), "Check your spelling") << typed;
    EXPECT_EQ(attr(16, 26), platform::MakeAttr(0, 2));
    EXPECT_FLOAT_EQ(player.Index, 4.5f) << typed;
  }
  EXPECT_FALSE(fileExists("PLAYER.DAT"));
}

// The typed name is upper-cased as a course name is stored.
TEST_F(HandicapTest, AnAccentedNameMatchesItsStoredCapitals) {
  // CP437 has no capital for â or û, so these become plain A and U, while é becomes É.
  const std::string stored = platform::Utf8ToCp437("CHATEAU BRULÉ");
  writeCourses({{stored.c_str(), 70.5f, 113}});
  scores({"80", "90", "90", "90", "90"});
  con.keys({'Y'}).line(platform::Utf8ToCp437("château brûlé")).keys({key::Esc});
  run();
  EXPECT_EQ(text(15, 5, 25), "USGA Course Rating: 70.5 ");
}

TEST_F(HandicapTest, AnEmptyCourseFileMatchesNothing) {
  writeFile("COURSE.DAT", {});
  scores({"85", "90", "90", "90", "90"});
  con.keys({'Y'}).line("OAK HILL").keys({' '});
  run();
  EXPECT_EQ(text(16, 26, 29), "No matching Course Name found");
}

}  // namespace
