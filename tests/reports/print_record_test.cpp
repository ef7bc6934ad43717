/*
 * Tests the printed page of a game record in two stages: the string that PrintedPage builds, and
 * what the print screen sends out after a scripted choice of game, port and confirmation. Page
 * tests compare with golden text files or pick out single lines. Screen tests write a game file,
 * aim the two printer ports through environment variables at a file, a missing folder or a device
 * that stalls, and then read the screen and the output. Golden files hold UTF-8 lines ending in
 * LF, and helpers turn them into the form each output has.
 */
#include "reports/print_record.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "platform/screen.h"
#include "platform/text/cp437.h"
#include "reports/game_fixture.h"
#include "reports/game_view.h"
#include "reports/print_record_page.h"
#include "support/headless_fixture.h"
#include "support/printer_stalls.h"
#include "support/scoped_environment.h"

namespace {

using platform::MakeAttr;

// Fills holes from the first one on and leaves those past the end of pars as they are. strokes
// must be at least as long as pars, and pars no longer than the record's holes.
void SetHoles(store::GameRecord& g, const std::vector<std::int16_t>& pars, const std::vector<std::int16_t>& strokes) {
  for (std::size_t h = 0; h < pars.size(); ++h) g.Holes[h] = {pars[h], strokes[h]};
}

// 97 strokes with a 10 on hole 2 and a 12 on hole 14.
store::GameRecord EighteenHoleGame() {
  store::GameRecord g = reports_test::SampleGame();
  g.City = store::Padded("ROCHESTER", 18);
  g.State = "NY";
  g.Partner = store::Padded("Sam Jones", 30);
  g.CourseHandicap = 14;
  // The totals are set by hand and have to agree with the holes below: 48 + 49 = 97 strokes, less
  // the handicap of 14 is 83 net.
  g.TotalStrokes = 97;
  g.NetScore = 83;
  g.StrokesPerHole = 97.0f / 18.0f;
  g.NetPerHole = 83.0f / 18.0f;
  g.GreensInReg = 9;
  g.TotalPutts = 32;
  g.FairwaysHit = 7;
  g.SandSaves = 2;
  g.HolesInOne = g.DoubleEagles = g.Eagles = g.Birdies = g.DoubleBogeys = g.TripleBogeys = 0;
  // 5 pars, 11 bogeys and 2 others make up the 18 holes. The others are the 10 and the 12, six and
  // eight over par.
  g.Pars = 5;
  g.Bogeys = 11;
  g.Others = 2;
  g.RateGreens = 8;
  g.RateFairways = 7;
  g.RateLayout = 9;
  g.RateFacilities = 6;
  g.RatePersonnel = 5;
  g.RateOverall = 7;
  SetHoles(g, {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 5, 4, 4, 4, 3, 5, 4},
           {5, 10, 3, 6, 5, 4, 4, 5, 6, 4, 3, 6, 5, 12, 5, 3, 6, 5});
  g.FrontStrokes = 48;
  g.BackStrokes = 49;
  return g;
}

// The front nine only, with an 11 on hole 9 and a cart fee too wide for its picture.
store::GameRecord FrontNineGame() {
  // Starts from the other game, so a field not set here, such as FrontPar, keeps that game's
  // value.
  store::GameRecord g = EighteenHoleGame();
  g.GameDate = store::Padded("7/4/96", 10);
  g.CourseName = store::Padded("PINE VALLEY CLUB", 18);
  g.City = store::Padded("CLEMENTON", 18);
  g.State = "NJ";
  g.Partner = store::Padded("None Listed", 30);
  g.GreenFee = 40.5f;
  g.CartFee = 100.0f;
  g.CourseHandicap = 8;
  g.NinesCode = "F@@09";
  g.HolesPlayed = 9;
  g.TotalStrokes = 45;
  // 45 strokes less 4, half the course handicap of 8, as nine holes were played.
  g.NetScore = 41;
  g.StrokesPerHole = 5;
  g.NetPerHole = 41.0f / 9.0f;
  g.GreensInReg = 4;
  g.TotalPutts = 16;
  g.FairwaysHit = 5;
  g.SandSaves = 0;
  // The 1 on hole 2, a par 3, counts here and not among the eagles, although it is two under par.
  // With 1 birdie, 2 pars, 3 bogeys, 1 double bogey and 1 other the nine holes are complete.
  g.HolesInOne = 1;
  g.Birdies = 1;
  g.Pars = 2;
  g.Bogeys = 3;
  g.DoubleBogeys = 1;
  g.Others = 1;
  g.RateGreens = g.RateFairways = g.RateLayout = g.RateFacilities = g.RatePersonnel = g.RateOverall = 3;
  // Clears the holes first, because SetHoles below fills nine and would leave the other game's
  // back nine in place.
  g.Holes = {};
  SetHoles(g, {4, 3, 5, 4, 4, 3, 5, 4, 4}, {5, 1, 7, 4, 3, 3, 6, 5, 11});
  g.FrontStrokes = 45;
  g.BackStrokes = 0;
  g.BackPar = 36;  // kept in the record, printed as 0
  g.ParPlayed = 36;
  return g;
}

// Writes a printed page over its golden file, as UTF-8 lines ending in LF.
void WriteGoldenPage(const std::filesystem::path& path, const std::string& page) {
  std::ofstream out(path, std::ios::binary);
  std::size_t start = 0;
  // Only text closed by CR LF is written, so the form feed at the page's end stays out of the
  // file; GoldenPage puts it back.
  for (std::size_t end; (end = page.find("\r\n", start)) != std::string::npos; start = end + 2)
    out << platform::Cp437ToUtf8(page.substr(start, end - start)) << '\n';
}

std::filesystem::path GoldenPath(const std::string& name) {
  const char* source = std::getenv("CARDLAN_SOURCE_DIR");
  // Without the variable the folder is found from this source file's own path: two levels up from
  // tests/reports/print_record_test.cpp is tests.
  std::filesystem::path tests =
      source ? std::filesystem::path(source) / "tests" : std::filesystem::path(__FILE__).parent_path().parent_path();
  return tests / "reports/golden" / name;
}

// A golden page: UTF-8 lines for reading; the page itself is CP437 with CR LF line ends
// and a closing form feed.
std::string GoldenPage(const std::string& name) {
  std::filesystem::path path = GoldenPath(name);
  std::ifstream in(path);
  // A missing file is reported with its path, and the test goes on with a page that holds nothing
  // but the form feed.
  EXPECT_TRUE(in) << path;
  std::string page, line;
  while (std::getline(in, line)) page += platform::Utf8ToCp437(line) + "\r\n";
  return page + "\x0C";
}

// The golden page a freshly printed page is compared with. With CARDLAN_REGENERATE_GOLDEN
// set, the printed page is first written over it (the regenerate_golden_pages target).
std::string GoldenPageFor(const std::string& name, const std::string& printed) {
  // Whether the variable exists is what counts, not its value. The page is read back after
  // writing, so even then the comparison checks that it survives the way to UTF-8 and back.
  if (std::getenv("CARDLAN_REGENERATE_GOLDEN")) WriteGoldenPage(GoldenPath(name), printed);
  return GoldenPage(name);
}

// The golden page as a print to a file holds it in the tests' locale: its UTF-8 lines
// ending in CR LF, then the form feed.
std::string GoldenFilePage(const std::string& name) {
  std::ifstream in(GoldenPath(name));
  std::string page, line;
  while (std::getline(in, line)) page += line + "\r\n";
  return page + "\x0C";
}

// Splits at CR LF and drops the line ends. What follows the last one, the form feed, is not
// returned. Indexes start at 0, so lines[2] is the page's third line.
std::vector<std::string> Lines(const std::string& page) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  for (std::size_t end; (end = page.find("\r\n", start)) != std::string::npos; start = end + 2)
    lines.push_back(page.substr(start, end - start));
  return lines;
}

TEST(PrintedPage, EighteenHolesWithTwoDigitScores) {
  std::string page = reports::PrintedPage(EighteenHoleGame(), 1, "Pat Golfer");
  EXPECT_EQ(page, GoldenPageFor("eighteen_holes_page.txt", page));
}

TEST(PrintedPage, FrontNine) {
  std::string page = reports::PrintedPage(FrontNineGame(), 2, "Pat Golfer");
  EXPECT_EQ(page, GoldenPageFor("front_nine_page.txt", page));
}

TEST(PrintedPage, FiguresOfADamagedRecordAreShownInFull) {
  store::GameRecord g = EighteenHoleGame();
  g.HolesPlayed = 9;
  g.GreensInReg = 32767;
  g.FairwaysHit = 32767;
  auto lines = Lines(reports::PrintedPage(g, 40000, "Pat Golfer"));
  EXPECT_EQ(lines[2], " Game Record # 40000");
  // 32767 of 9 holes are 364077.8 percent, and 32767 of the sample game's 8 fairway holes are
  // 409587.5, where the half goes to the even 409588. The offsets into a line count from 0.
  EXPECT_EQ(lines[14].substr(1, 25), "Greens Percent . 364078 %");
  EXPECT_EQ(lines[15].substr(29, 25), "FairWay Percent. 409588 %");
}

// Scores of three digits and more, and nines above 99, keep the frame's bars in place.
TEST(PrintedPage, WideScoresKeepTheFrame) {
  store::GameRecord g = EighteenHoleGame();
  // 100 and the two limits of a 16-bit number stand among scores of 12. The front sum of 196 is
  // 100 plus eight times 12; the back sum is simply the widest value.
  SetHoles(g, {4, 4, 3, 5, 4, 4, 3, 4, 5, 4, 3, 5, 4, 4, 4, 3, 5, 4},
           {100, 12, 12, 12, 12, 12, 12, 12, 12, 32767, 12, 12, 12, 12, 12, 12, 12, -32768});
  g.FrontStrokes = 196;
  g.BackStrokes = 32767;
  std::vector<std::string> lines = Lines(reports::PrintedPage(g, 1, "Pat Golfer"));
  // Indexes 26 to 34 are the hole rows and 36 is the totals row. The page is CP437, one byte for
  // each column, so a size of 79 is also the printed width, and \xBA is the double bar between the
  // nines.
  for (std::size_t row = 26; row <= 36; ++row) {
    if (row == 35) continue;  // the frame's cross row
    EXPECT_EQ(lines[row].substr(39, 1), "\xBA") << row << ": " << platform::Cp437ToUtf8(lines[row]);
    EXPECT_EQ(lines[row].size(), 79u) << row << ": " << platform::Cp437ToUtf8(lines[row]);
  }
  EXPECT_EQ(lines[26].substr(6, 20), "#1     4      100   ");
}

TEST(PrintedPage, EndsWithAFormFeedAndNoLineEnd) {
  std::string page = reports::PrintedPage(EighteenHoleGame(), 7, "Pat Golfer");
  EXPECT_EQ(page.substr(page.size() - 3), "\r\n\x0C");
  // The totals row is one of the 41 lines; a game without strokes has 40, as the next test shows.
  EXPECT_EQ(Lines(page).size(), 41u);
  for (std::size_t i = page.find('\n'); i != std::string::npos; i = page.find('\n', i + 1))
    ASSERT_EQ(page[i - 1], '\r');
}

TEST(PrintedPage, TotalsRowFollowsWhichNinesHaveStrokes) {
  store::GameRecord back = FrontNineGame();
  // Swaps the sums alone. The holes still hold a front nine, so the 0 under Front and the 36 and
  // 45 under Back follow from FrontStrokes and BackStrokes.
  std::swap(back.FrontStrokes, back.BackStrokes);
  std::vector<std::string> lines = Lines(reports::PrintedPage(back, 1, ""));
  EXPECT_EQ(platform::Cp437ToUtf8(lines[36]), " ║  " + std::string(" Front  ") + " 0 " + "    " + " 0 " +
                                                  std::string(17, ' ') + "║   Back   " + " 36 " + "  " + " 45 " +
                                                  std::string(18, ' ') + "║");

  store::GameRecord none = FrontNineGame();
  // The back sum is 0 in this game already, so now neither nine has strokes.
  none.FrontStrokes = 0;
  lines = Lines(reports::PrintedPage(none, 1, ""));
  ASSERT_EQ(lines.size(), 40u);
  EXPECT_EQ(platform::Cp437ToUtf8(lines[36].substr(0, 2)), " ╚")
      << "no totals row between the hole rows and the frame's foot";
}

// The screen run against a game file of the two fixture games.
class PrintRecordTest : public testing_support::DataFolderTest {
 protected:
  // Port 1 leads to a file that printed() reads back. Port 2 leads into a folder that does not
  // exist, which makes it the port that is not ready. CUPS_SERVER names a socket path in the
  // test's own folder, to keep a page for the default queue from reaching the machine's real
  // spooler.
  void SetUp() override {
    DataFolderTest::SetUp();
    env.set("CUPS_SERVER", (folder() / "no-spooler.sock").string());
    env.set("CARDLAN_LPT1", "./LPT1.PRN");
    env.set("CARDLAN_LPT2", "./missing/LPT2.PRN");
    useGames({EighteenHoleGame(), FrontNineGame()});
  }
  // Writes the game file and builds the matching list, with record numbers counted from 1 in file
  // order. A test may call it again to replace the two games from SetUp.
  void useGames(const std::vector<store::GameRecord>& games) {
    writeFile("CARD_LAN.DAT", reports_test::FileOf(games));
    st = state();
    st.GameCount = static_cast<int>(games.size());
    st.GameList.clear();
    for (std::size_t i = 0; i < games.size(); ++i)
      st.GameList.push_back(
          {static_cast<std::int16_t>(i + 1), games[i].GameDate, games[i].CourseName, games[i].TotalStrokes});
  }
  void run(int printerTimeLimitMs = platform::kPrinterTimeLimitMs) {
    reports::PrintRecord(con, st, st.GameList, printerTimeLimitMs);
  }
  // Runs until the key script has run out (at a box that waits for a key).
  void runUntilTheKeysRunOut(int printerTimeLimitMs = platform::kPrinterTimeLimitMs) {
    // The screen asks for a key that the script no longer has, and the exception ends the run
    // there. The box that was waiting is still on the screen and can be read.
    EXPECT_THROW(run(printerTimeLimitMs), platform::ScriptExhausted);
  }
  // The text of the line's length where a line centred on `row` would stand.
  std::string centred(int row, const std::string& line) const {
    // A line of 32 characters starts at 41 - 33 / 2 = 25 and one of 23 at 41 - 24 / 2 = 29. The
    // length is counted in bytes, so the line has to be ASCII.
    return text(row, 41 - static_cast<int>(line.size() + 1) / 2, static_cast<int>(line.size()));
  }
  std::string printed() {
    auto bytes = fileBytes("LPT1.PRN");
    return std::string(bytes.begin(), bytes.end());
  }

  testing_support::ScopedEnvironment env;
  store::ShellState st;
};

TEST_F(PrintRecordTest, PrintsTheChosenGameToAFileDestination) {
  // Game 2, then port 1; the check box passes over x and prints on p.
  con.line("2").line("1").keys({'x', 'p'});
  run();

  EXPECT_EQ(printed(), GoldenFilePage("front_nine_page.txt"));
  EXPECT_EQ(text(9, 34, 14), "Compiling Data");
  EXPECT_EQ(attr(9, 34), MakeAttr(7, 4));
  EXPECT_EQ(con.keysLeft(), 0u);
}

// 7 fairways hit of 14 fairway holes (four par 3s): 50 on the screen and on paper, not
// the 39 that 7 of all 18 holes would give.
TEST_F(PrintRecordTest, ThePageShowsTheRecordViewsFairwayPercentage) {
  store::GameRecord g = EighteenHoleGame();
  // Matches the four par 3s among this game's holes, 3, 7, 11 and 16, because the fixture leaves
  // the sample game's count in place.
  g.Par3Holes = 4;
  g.FairwayHoles = 14;
  g.FairwaysHit = 7;
  con.keys({' '});
  reports::ShowGameRecord(con, g, 1, reports::ReviewHighlight::Course, "Pat Golfer");
  EXPECT_EQ(text(17, 4, 20), "% FairWays Hit . 50%");
  EXPECT_EQ(Lines(reports::PrintedPage(g, 1, "Pat Golfer"))[15].substr(29, 21), "FairWay Percent. 50 %");
}

TEST_F(PrintRecordTest, ListShowsCourseThenDate) {
  con.line("q");
  run();
  // The first entry fills columns 1 to 39 with the bar at 40, and the second starts at 41. In
  // column 44 stands its number, red on grey, followed by a black bracket.
  EXPECT_EQ(picture(1, 1, 40), "  [1]  OAK HILL          on 06/05/95   ║");
  EXPECT_EQ(text(1, 41, 38), "  [2]  PINE VALLEY CLUB  on 7/4/96    ");
  EXPECT_EQ(attr(1, 44), MakeAttr(4, 7));
  EXPECT_EQ(attr(1, 45), MakeAttr(0, 7));
  EXPECT_EQ(text(3, 1, 50), "Select a Game Number [1 - 2] or <Q> then <Enter> t");
  EXPECT_EQ(attr(3, 23), MakeAttr(4, 7));
  EXPECT_FALSE(fileExists("LPT1.PRN"));
}

TEST_F(PrintRecordTest, FortyFiveGamesUseFortyThreeRows) {
  useGames(std::vector<store::GameRecord>(45, EighteenHoleGame()));
  con.line("0");
  run();
  EXPECT_EQ(con.screen().rows(), 43);
  // The left column takes 23 games and the right one the other 22, so game 45 stands in row 22.
  EXPECT_EQ(text(23, 1, 5), " [23]");
  EXPECT_EQ(text(22, 41, 5), " [45]");
}

TEST_F(PrintRecordTest, PortAboveTwoIsBlankedAndAskedAgain) {
  // 3 is refused and the port is asked for again; the 0 then leaves without printing. The row
  // checked below shows the 0 alone, with no trace of the 3.
  con.line("1").line("3");
  con.line("0");
  run();
  EXPECT_EQ(text(3, 12, 40), " Using Printer Port [1 or 2]: 0         ");
  EXPECT_EQ(attr(3, 12), MakeAttr(7, 1));
  EXPECT_EQ(picture(2, 10, 1), "╒");
  EXPECT_FALSE(fileExists("LPT1.PRN"));
}

TEST_F(PrintRecordTest, CheckBoxAndCancel) {
  con.line("1").line("2").keys({'c'});
  run();
  EXPECT_EQ(text(6, 29, 23), "Check Printer and Paper");
  EXPECT_EQ(text(8, 26, 29), "[P] to Print .. [C] to Cancel");
  EXPECT_EQ(text(10, 32, 17), "(Using Port LPT2)");
  EXPECT_EQ(attr(6, 29), MakeAttr(0, 2));
  EXPECT_EQ(con.keysLeft(), 0u);
}

TEST_F(PrintRecordTest, NotReadyShowsItsBoxThenAsksThePortAgain) {
  con.line("1").line("2").keys({'p'});
  // The blank closes the box. The next answer is a port and not a game number, so the game chosen
  // at first is kept and printed.
  con.keys({' '}).line("1").keys({'p'});
  run();
  EXPECT_EQ(printed(), GoldenFilePage("eighteen_holes_page.txt")) << "printed on LPT1 after LPT2 was not ready";
}

TEST_F(PrintRecordTest, NotReadyBox) {
  con.line("1").line("2").keys({'p'});
  try {
    // The script ends while the box waits for its key. Catching the exception here leaves the box
    // on the screen for the checks.
    run();
  } catch (const platform::ScriptExhausted&) {
  }
  EXPECT_EQ(text(7, 26, 30), "PRINTER NOT RESPONDING ON LPT2");
  EXPECT_EQ(text(8, 25, 32), "Check switches/connections/paper");
  EXPECT_EQ(attr(7, 26), MakeAttr(15, 4));
  // A failed print must not create the folder either.
  EXPECT_FALSE(std::filesystem::exists(folder() / "missing"));
}

TEST_F(PrintRecordTest, AFailedSendIsReportedWithItsReason) {
  if (!std::filesystem::exists("/dev/full")) GTEST_SKIP() << "no /dev/full here";
  // This device can be opened, but each write to it fails for lack of space. The failure therefore
  // comes while sending, not when the printer is checked.
  env.set("CARDLAN_LPT1", "/dev/full");
  con.line("1").line("1").keys({'p', ' '});
  run();
  EXPECT_EQ(text(8, 25, 32), "THE PAGE WAS NOT PRINTED ON LPT1");
  EXPECT_EQ(text(9, 29, 23), "No space left on device");
  EXPECT_EQ(centred(10, "Tried: /dev/full"), "Tried: /dev/full");
  EXPECT_EQ(text(11, 31, 19), "Set by CARDLAN_LPT1");
  EXPECT_EQ(text(13, 24, 33), "[ Hit any Key to return to Menu ]");
  EXPECT_EQ(attr(8, 25), MakeAttr(15, 4));
  EXPECT_EQ(con.keysLeft(), 0u);
}

// The box says where the page was to go and which setting chose it.
TEST_F(PrintRecordTest, TheNotRespondingBoxNamesTheDestinationAndItsSetting) {
  // Two cases use the default port and would send a page to a printer attached there.
  if (std::filesystem::exists("/dev/lp1")) GTEST_SKIP() << "a printer is attached at /dev/lp1";
  struct Case {
    const char* lpt2;  // nullptr: not set
    std::string tried, setting;
  } cases[] = {
      {"./missing/LPT2.PRN", "Tried: ./missing/LPT2.PRN", "Set by CARDLAN_LPT2"},
      {nullptr, "Tried: /dev/lp1", "The default, as CARDLAN_LPT2 is not set"},
      {"", "Tried: /dev/lp1", "The default, as CARDLAN_LPT2 is not set"},
      {"./a/very/long/folder/name/that/goes/on/and/on/and/on/LPT2.PRN",
       "Tried: ...lder/name/that/goes/on/and/on/and/on/LPT2.PRN", "Set by CARDLAN_LPT2"},
  };
  for (const auto& c : cases) {
    if (c.lpt2) {
      env.set("CARDLAN_LPT2", c.lpt2);
    } else {
      // Needed because SetUp has set the variable and the case before may have done so too.
      env.unset("CARDLAN_LPT2");
    }
    con.line("1").line("2").keys({'p'});
    runUntilTheKeysRunOut();
    EXPECT_EQ(picture(6, 12, 57), "╔" + testing_support::Repeat("═", 55) + "╗");
    EXPECT_EQ(centred(7, "PRINTER NOT RESPONDING ON LPT2"), "PRINTER NOT RESPONDING ON LPT2");
    EXPECT_EQ(centred(8, "Check switches/connections/paper"), "Check switches/connections/paper");
    EXPECT_EQ(centred(9, c.tried), c.tried);
    EXPECT_EQ(centred(10, c.setting), c.setting);
    EXPECT_EQ(picture(11, 12, 57), "╚" + testing_support::Repeat("═", 55) + "╝");
  }
}

TEST_F(PrintRecordTest, AStalledPrinterEndsInTheFailureBoxWhenTheTimeIsUp) {
  testing_support::StalledTerminal printer(testing_support::StalledTerminal::Stall::OutputHeld);
  env.set("CARDLAN_LPT1", printer.path());
  con.line("1").line("1").keys({'p'});
  // The short limit keeps the test quick, and it appears again in the reason shown.
  runUntilTheKeysRunOut(300);
  EXPECT_EQ(text(8, 25, 32), "THE PAGE WAS NOT PRINTED ON LPT1");
  const std::string reason = "the printer did not take the page within 300 ms";
  const std::string tried = "Tried: " + printer.path();
  EXPECT_EQ(centred(9, reason), reason);
  EXPECT_EQ(centred(10, tried), tried);
  EXPECT_EQ(centred(11, "Set by CARDLAN_LPT1"), "Set by CARDLAN_LPT1");
}

TEST_F(PrintRecordTest, ASilentSpoolerEndsInTheNotRespondingBoxWhenTheTimeIsUp) {
  testing_support::SilentSpooler spooler(folder() / "silent.sock");
  env.set("CUPS_SERVER", spooler.path().string());
  // Undoes the setting from SetUp, so that port 1 falls back to the default print queue and asks
  // the spooler that never answers. That happens before anything is sent, so the box is the one
  // for a printer not responding and not the one for a failed page.
  env.unset("CARDLAN_LPT1");
  con.line("1").line("1").keys({'p'});
  runUntilTheKeysRunOut(300);
  EXPECT_EQ(text(7, 26, 30), "PRINTER NOT RESPONDING ON LPT1");
  const std::string tried = "Tried: default print queue (no answer in 300 ms)";
  EXPECT_EQ(centred(9, tried), tried);
  EXPECT_EQ(text(10, 21, 39), "The default, as CARDLAN_LPT1 is not set");
}

}  // namespace
