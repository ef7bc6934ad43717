/*
 * Plays whole games from the course question to the save question and checks the 256-byte record
 * in CARD_LAN.DAT. The keys must come in the order of the screens: course, header, strokes, four
 * statistics, rating, save, with the choice of nine after the header of a nine-hole game. All
 * tests share three courses and one player index. Where the file already holds data, the shell's
 * next game number decides which record is written.
 */
#include <gtest/gtest.h>

#include <vector>

#include "add_game_fixture.h"
#include "platform/keys.h"
#include "store/bytes.h"
#include "store/records.h"

namespace {

using entry_testing::AddGameTest;
using entry_testing::TestCourse;
using platform::key::Enter;
using platform::key::Esc;
using platform::key::Space;
using store::GameRecord;
using store::Padded;

const std::string kSaveQuestion = " Press <SpaceBar> to Save or <Esc> to Quit/NoSave ";

class WholeGame : public AddGameTest {
 protected:
  void SetUp() override {
    AddGameTest::SetUp();
    writeCourses(3);
    player.Index = 13.6f;  // 13.6 x 125 / 113 = 15.04: course handicap 15
  }
  // n counts from 1, so game 3 is read from bytes 512 to 767.
  GameRecord savedGame(std::size_t n) const {
    auto bytes = fileBytes("CARD_LAN.DAT");
    EXPECT_GE(bytes.size(), 256 * n);
    return GameRecord::Decode(std::span(bytes).subspan(256 * (n - 1), 256));
  }
  // The header, with the front grid's first nine strokes and back grid's as typed.
  void eighteenHoles(std::initializer_list<int> strokes) {
    // Uses the default header: 18 holes and no partner. The caller still has to queue the
    // statistics, the rating answer and the save key before it runs the game.
    chooseCourse("1");
    header();
    scores(strokes);
  }
};

TEST_F(WholeGame, EighteenHolesAreSavedByteForByte) {
  chooseCourse("1");
  // The date field takes ten characters, blanks included. Three blanks and 12/25/93 make eleven,
  // so the last digit is lost, and the record holds 12/25/9 without the leading blanks.
  con.line("   12/25/93").line("jOHN o'brien-SMITH").line("25").line("12.5").line("18");
  scores({5, 4, 3, 5, 4, 4, 6, 3, 5, 4, 4, 5, 3, 4, 5, 4, 3, 5});
  statistics("10", "32", "9", "2");
  con.keys({'n', Space});
  runAddGame();

  GameRecord g;
  g.PlayerIndex = 13.6f;
  g.GreensInReg = 10;
  g.TotalPutts = 32;
  g.Par3Holes = 4;
  // The 18 holes less the four par 3s.
  g.FairwayHoles = 14;
  g.FairwaysHit = 9;
  g.SandSaves = 2;
  g.GameDate = Padded("12/25/9", 10);
  g.CourseName = Padded("COURSE 1", 18);
  g.City = Padded("Springfield", 18);
  g.State = "IL";
  // Capitals are set after a blank and after a hyphen, but not after an apostrophe.
  g.Partner = Padded("John O'brien-Smith", 30);
  g.GreenFee = 25;
  g.CartFee = 12.5f;
  g.NinesCode = "FB@18";
  g.HolesPlayed = 18;
  g.TotalStrokes = 76;
  // Against the pars, holes 8, 13 and 17 are two under, hole 12 is two over and hole 7 three over.
  // With eight pars and five bogeys that accounts for all 18 holes, so there is no birdie to set.
  g.Eagles = 3;
  g.Pars = 8;
  g.Bogeys = 5;
  g.DoubleBogeys = 1;
  g.TripleBogeys = 1;
  g.StrokesPerHole = 76.0f / 18.0f;
  g.RateGreens = g.RateFairways = g.RateLayout = g.RateFacilities = g.RatePersonnel = g.RateOverall = 3;
  const std::int16_t strokes[18] = {5, 4, 3, 5, 4, 4, 6, 3, 5, 4, 4, 5, 3, 4, 5, 4, 3, 5};
  for (std::size_t h = 0; h < 18; ++h) g.Holes[h] = {TestCourse(1).HolePar[h], strokes[h]};
  g.FrontPar = 36;
  g.FrontStrokes = 39;
  g.BackPar = 36;
  g.BackStrokes = 37;
  g.ParPlayed = 72;
  // 76 strokes less the full course handicap of 15.
  g.NetScore = 61;
  g.NetPerHole = 61.0f / 18.0f;
  g.CourseHandicap = 15;
  g.WriterTag = "@Cardlan v6.1";
  g.SavedFlag = 1;
  auto expected = g.Encode();
  auto bytes = fileBytes("CARD_LAN.DAT");
  ASSERT_EQ(bytes.size(), 256u);
  EXPECT_EQ(bytes, std::vector<std::uint8_t>(expected.begin(), expected.end()));
  // The expected bytes come from Encode, so a field moved there would go unnoticed. These fixed
  // offsets tie the end of the record down independently: the tag in 241 to 253, then the saved
  // flag, then a zero.
  EXPECT_EQ(std::string(bytes.begin() + 241, bytes.begin() + 254), "@Cardlan v6.1");
  EXPECT_EQ(bytes[254], 1);
  EXPECT_EQ(bytes[255], 0);

  // Declining the rating puts the save question on row 24, over the game screen.
  EXPECT_EQ(text(24, 16, 50), kSaveQuestion);
  EXPECT_EQ(attr(24, 16), platform::MakeAttr(15, 4));
  EXPECT_EQ(text(2, 2, 16), "Course: COURSE 1");
}

TEST_F(WholeGame, NetScoreTakesTheCourseHandicapOn18Holes) {
  eighteenHoles({5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5, 5});
  statistics("", "", "", "");
  // 27 is the Esc key, which declines the rating just as n does.
  con.keys({27, Space});
  runAddGame();
  GameRecord g = savedGame(1);
  EXPECT_EQ(g.TotalStrokes, 90.0f);
  EXPECT_EQ(g.NetScore, 75.0f);
  EXPECT_EQ(g.NetPerHole, 75.0f / 18.0f);
  EXPECT_EQ(g.StrokesPerHole, 5.0f);
  EXPECT_EQ(g.GreensInReg, 0);
  // The blank answer counts as 0 putts, too few for 18 holes, and is replaced by 40.
  EXPECT_EQ(g.TotalPutts, 40);
  EXPECT_EQ(g.Partner, Padded("None Listed", 30));
}

TEST_F(WholeGame, FrontNineTakesHalfTheHandicapAndLeavesTheBackEmpty) {
  chooseCourse("2");
  header("6/5/95", "pat", "9");
  con.keys({'x', 'f'});  // keys other than F, B and Q are ignored
  scores({5, 5, 5, 5, 5, 5, 5, 5, 5});
  // Each answer breaks its rule for nine holes: 12 greens and 12 sand saves fall to 9, 5 putts
  // become 20, and 8 fairways fall to 7, because two of the nine holes are par 3s.
  statistics("12", "5", "8", "12");
  // N declines the rating; x and Enter are then ignored at the save question, which waits for
  // Space or Esc.
  con.keys({'N', 'x', Enter, Space});
  runAddGame();
  GameRecord g = savedGame(1);
  EXPECT_EQ(g.CourseName, Padded("COURSE 2", 18));
  EXPECT_EQ(g.NinesCode, "F@@09");
  EXPECT_EQ(g.HolesPlayed, 9.0f);
  EXPECT_EQ(g.FrontStrokes, 45);
  EXPECT_EQ(g.BackStrokes, 0);
  // The course's par for the unplayed nine is still stored, while ParPlayed counts the front nine
  // alone.
  EXPECT_EQ(g.BackPar, 36);
  EXPECT_EQ(g.ParPlayed, 36);
  EXPECT_EQ(g.NetScore, 38.0f);  // 45 - 15 \ 2
  EXPECT_EQ(g.NetPerHole, 38.0f / 9.0f);
  // The unplayed holes get zero for par as well as strokes, although the course has pars for them.
  for (int h = 10; h <= 18; ++h) {
    EXPECT_EQ(g.Holes[store::HoleIndex(h)].Par, 0) << h;
    EXPECT_EQ(g.Holes[store::HoleIndex(h)].Strokes, 0) << h;
  }
  EXPECT_EQ(g.GreensInReg, 9);
  EXPECT_EQ(g.TotalPutts, 20);
  EXPECT_EQ(g.Par3Holes, 2);
  EXPECT_EQ(g.FairwayHoles, 7);
  EXPECT_EQ(g.FairwaysHit, 7);
  EXPECT_EQ(g.SandSaves, 9);
  EXPECT_EQ(g.Partner, Padded("Pat", 30));
}

TEST_F(WholeGame, BackNineLeavesTheFrontEmptyButKeepsItsPar) {
  chooseCourse("3");
  header("6/5/95", "", "9");
  con.keys({'B'});
  con.line("4.5").line("5.5");  // halves round to the even neighbour: 4 and 6
  scores({5, 3, 4, 5, 4, 3, 5});
  statistics("4", "6", "6", "0");
  con.keys({'n', Space});
  runAddGame();
  GameRecord g = savedGame(1);
  EXPECT_EQ(g.NinesCode, "B@@09");
  for (int h = 1; h <= 9; ++h) {
    EXPECT_EQ(g.Holes[store::HoleIndex(h)].Par, 0) << h;
    EXPECT_EQ(g.Holes[store::HoleIndex(h)].Strokes, 0) << h;
  }
  // Holes is indexed from 0, so entry 9 is hole 10, the first of this nine.
  EXPECT_EQ(g.Holes[9].Strokes, 4);
  EXPECT_EQ(g.Holes[10].Strokes, 6);
  EXPECT_EQ(g.Holes[11].Par, 3);
  EXPECT_EQ(g.FrontStrokes, 0);
  EXPECT_EQ(g.FrontPar, 36);
  EXPECT_EQ(g.BackStrokes, 39);
  EXPECT_EQ(g.ParPlayed, 36);
  EXPECT_EQ(g.TotalStrokes, 39.0f);
  // 39 strokes less 7, the half of 15 without its fraction.
  EXPECT_EQ(g.NetScore, 32.0f);
  // Six is the fewest putts kept on nine holes; 5 would have become 20.
  EXPECT_EQ(g.TotalPutts, 6);
}

TEST_F(WholeGame, EscLeavesTheFileUnchanged) {
  // One whole record and seven loose bytes of a second, filled with a value that would betray a
  // write anywhere.
  std::vector<std::uint8_t> before(256 + 7, 0xAB);
  writeFile("CARD_LAN.DAT", before);
  shell.NextGameNumber = 2;
  eighteenHoles({4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4});
  statistics("9", "30", "7", "1");
  // N declines the rating. Enter and y do not save, so Esc is the key that ends the question, and
  // no keys are left.
  con.keys({'N', Enter, 'y', Esc});
  runAddGame();
  EXPECT_EQ(fileBytes("CARD_LAN.DAT"), before);
  EXPECT_EQ(con.keysLeft(), 0u);
}

TEST_F(WholeGame, SpaceWritesRecordKPlusOneOverAPartialRecord) {
  std::vector<std::uint8_t> before(256 * 2 + 100, 0xAB);
  writeFile("CARD_LAN.DAT", before);
  // Record 3 starts at byte 512, right where the 100 loose bytes begin.
  shell.NextGameNumber = 3;
  eighteenHoles({4, 4, 3, 5, 4, 4, 3, 5, 4, 4, 4, 3, 5, 4, 4, 3, 5, 4});
  statistics("9", "30", "7", "1");
  con.keys({'N', Space});
  runAddGame();
  auto after = fileBytes("CARD_LAN.DAT");
  // A length of exactly three records shows that the loose bytes were written over, not kept in
  // front of the new game.
  ASSERT_EQ(after.size(), 256u * 3);
  EXPECT_TRUE(std::equal(before.begin(), before.begin() + 512, after.begin()));
  GameRecord g = savedGame(3);
  EXPECT_EQ(g.TotalStrokes, 72.0f);
  EXPECT_EQ(g.Pars, 18);
  EXPECT_EQ(g.SavedFlag, 1);
}

}  // namespace
