// Data files from elsewhere: truncated records, more than 90 records, NaN and huge reals,
// negative counts, zero and negative slopes, names with control characters, lower-case
// file names. Every menu choice runs over each of them with a short key script; the
// program shows or refuses them sensibly, never crashes, never touches a file outside the
// data folder, and leaves only whole records, every one it wrote carrying status 1 or 2.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include "fuzz/support/data_folder.h"
#include "platform/files/file_error.h"
#include "platform/keys.h"
#include "shell/shell.h"
#include "store/bytes.h"
#include "store/data_file_check.h"
#include "store/records.h"
#include "support/headless_fixture.h"
#include "support/scoped_environment.h"

namespace {

namespace key = platform::key;
using namespace std::literals;
using Bytes = std::vector<std::uint8_t>;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kHuge = std::numeric_limits<float>::max();
constexpr float kInf = std::numeric_limits<float>::infinity();

template <std::size_t N>
void Append(Bytes& to, const std::array<std::uint8_t, N>& record) {
  to.insert(to.end(), record.begin(), record.end());
}
template <std::size_t N>
Bytes Of(const std::array<std::uint8_t, N>& record) {
  return Bytes(record.begin(), record.end());
}

// The defaults make an ordinary course: eighteen pars of 4 add up to 72, 36 for each nine, and 113
// is the standard slope. Callers replace just the values they want to spoil.
store::CourseRecord Course(std::string_view name, float rating = 70.5f, float slope = 113) {
  store::CourseRecord c;
  c.CourseName = store::Padded(name, 18);
  c.City = store::Padded("Springfield", 18);
  c.State = "IL";
  c.FrontPar = 36;
  c.BackPar = 36;
  c.CoursePar = 72;
  for (std::size_t h = 0; h < 18; ++h) c.HolePar[h] = 4;
  c.Rating = rating;
  c.Slope = slope;
  c.SavedFlag = 1;
  return c;
}

// The hole scores and the nines are fixed, eighteen fives making 45 and 45, whatever total is
// passed in; the per-hole figures follow the arguments.
store::GameRecord Game(std::string_view course, float strokes, float holes = 18) {
  store::GameRecord g;
  g.GameDate = store::Padded("06/05/95", 10);
  g.CourseName = store::Padded(course, 18);
  g.City = store::Padded("Springfield", 18);
  g.Partner = store::Padded("None Listed", 30);
  g.NinesCode = holes == 18 ? "FB@18" : "F@@09";
  g.HolesPlayed = holes;
  g.TotalStrokes = strokes;
  g.FrontPar = g.BackPar = 36;
  g.ParPlayed = 72;
  for (std::size_t h = 0; h < 18; ++h) g.Holes[h] = {4, 5};
  g.FrontStrokes = g.BackStrokes = 45;
  // With 0 holes the float division gives infinity instead of stopping: for a game of 40 strokes,
  // 40 / 0 here and 30 / 0 for NetPerHole both end up in the record.
  g.StrokesPerHole = strokes / holes;
  g.NetScore = strokes - 10;
  g.NetPerHole = g.NetScore / holes;
  g.RateGreens = g.RateFairways = g.RateLayout = g.RateFacilities = g.RatePersonnel = g.RateOverall = 3;
  g.WriterTag = store::kGameWriterTag;
  g.SavedFlag = 1;
  return g;
}

// Records follow one another with no header or separator, so game n starts at byte (n - 1) * 256.
Bytes Games(const std::vector<store::GameRecord>& games) {
  Bytes bytes;
  for (const auto& g : games) Append(bytes, g.Encode());
  return bytes;
}

Bytes Courses(const std::vector<store::CourseRecord>& courses) {
  Bytes bytes;
  for (const auto& c : courses) Append(bytes, c.Encode());
  return bytes;
}

std::vector<store::GameRecord> SameGames(int count, const store::GameRecord& game) {
  return std::vector<store::GameRecord>(static_cast<std::size_t>(count), game);
}

// Reals no screen can show as they stand, and counters below zero.
store::GameRecord WildGame() {
  // Starts from an ordinary record and overwrites fields with NaN, infinity and the ends of the
  // signed 16-bit range. -32768 has no positive counterpart in 16 bits, so code that negates it or
  // takes its absolute value in that width goes wrong.
  store::GameRecord g = Game("WILD", kNaN);
  g.GreenFee = kHuge;
  g.CartFee = -kInf;
  g.StrokesPerHole = kNaN;
  g.NetScore = -kHuge;
  g.NetPerHole = kInf;
  g.PlayerIndex = kNaN;
  g.GreensInReg = -5;
  g.TotalPutts = -32768;
  g.Par3Holes = -2;
  g.FairwayHoles = 0;
  g.FairwaysHit = -7;
  g.SandSaves = 32767;
  g.Bogeys = -32768;
  g.Pars = 32767;
  g.Birdies = -1;
  g.Holes[3] = {-4, 32767};
  g.Holes[4] = {32767, -32768};
  g.FrontStrokes = -32768;
  g.RateGreens = -3;
  g.RateOverall = 32767;
  g.CourseHandicap = -32768;
  return g;
}

struct HostileFolder {
  const char* name;
  std::map<std::string, Bytes> files;
};

// Tests pick folders by position: 0 for truncated records, 1 for 91 records, 4 for control
// characters and 5 for lower-case names. A new folder therefore belongs at the end of the list.
std::vector<HostileFolder> HostileFolders() {
  Bytes truncatedGames = Games({Game("OAK HILL", 85), Game("OAK HILL", 90)});
  // Two games are 512 bytes; with 100 more the file is 612 bytes long and its third record is cut
  // short.
  truncatedGames.resize(truncatedGames.size() + 100, 0xEE);
  Bytes truncatedCourses = Courses({Course("OAK HILL")});
  truncatedCourses.resize(truncatedCourses.size() + 50, 'x');

  std::vector<store::GameRecord> wild = SameGames(5, Game("OAK HILL", 88));
  wild.push_back(WildGame());
  wild.push_back(Game("HUGE", kHuge, kHuge));
  wild.push_back(Game("ZERO HOLES", 40, 0));
  wild.push_back(Game("MINUS", -kInf, -9));
  store::PlayerRecord nanPlayer;
  nanPlayer.Index = kNaN;

  // The first name is the one the handicap journey types, so that journey meets the course with
  // slope 0 in this folder.
  std::vector<store::CourseRecord> slopes = {Course("ZERO SLOPE", 70.5f, 0), Course("NEGATIVE", 70.5f, -140),
                                             Course("NAN SLOPE", kNaN, kNaN), Course("HUGE", kHuge, kHuge)};
  slopes[0].FrontPar = 0;
  slopes[1].HolePar[0] = -32768;
  slopes[3].HolePar = {32767, 32767};

  // The s suffix makes a std::string that keeps the zero byte in the middle; a plain literal would
  // end there. The 12 characters are then filled to the 18 of the name field with 0x7F.
  std::string controls = "\x07\x1b[2J\r\n\b\t\x00\x01X"s;
  controls.resize(18, '\x7f');
  store::GameRecord controlGame = Game(controls, 80);
  // The explicit length of 10 is needed for the same reason: the fourth byte is zero, and without
  // the length three bytes would be left.
  controlGame.GameDate = std::string("\r\n\x1b\x00\x08\x09\x0c\x0b\x07\x01", 10);
  controlGame.Partner = store::Padded("\x1b]0;title\x07", 30);
  controlGame.City = std::string(18, '\0');

  return {
      {"truncated records",
       {{"CARD_LAN.DAT", truncatedGames}, {"COURSE.DAT", truncatedCourses}, {"PLAYER.DAT", Bytes(50, 0x41)}}},
      {"91 games and 91 courses",
       {{"CARD_LAN.DAT", Games(SameGames(91, Game("OAK HILL", 85)))},
        {"COURSE.DAT", Courses(std::vector<store::CourseRecord>(91, Course("OAK HILL")))}}},
      {"NaN, huge and negative values",
       {{"CARD_LAN.DAT", Games(wild)},
        {"COURSE.DAT", Courses({Course("OAK HILL")})},
        {"PLAYER.DAT", Of(nanPlayer.Encode())}}},
      {"zero, negative and NaN slopes",
       {{"CARD_LAN.DAT", Games(SameGames(5, Game("ZERO SLOPE", 90)))}, {"COURSE.DAT", Courses(slopes)}}},
      {"control characters in names",
       {{"CARD_LAN.DAT", Games({controlGame, controlGame})}, {"COURSE.DAT", Courses({Course(controls)})}}},
      {"lower-case file names",
       {{"card_lan.dat", Games(SameGames(6, Game("OAK HILL", 85)))},
        {"course.dat", Courses({Course("OAK HILL")})},
        {"player.dat", Bytes(128, 0)}}},
      {"status words of 0, -1 and 7",
       {{"CARD_LAN.DAT",
         [] {
           auto games = SameGames(6, Game("OAK HILL", 85));
           games[1].SavedFlag = 0;
           games[2].SavedFlag = -1;
           games[3].SavedFlag = 7;
           return Games(games);
         }()},
        {"COURSE.DAT", Courses({Course("OAK HILL")})}}},
  };
}

// One visit to each screen from the menu; the script running out ends the run.
struct Journey {
  const char* name;
  std::function<void(platform::HeadlessConsole&)> keys;
};

// The same keys meet different screens from folder to folder: with 91 games, adding is refused at
// once and the remaining keys go to whatever is shown next. A journey must therefore not count on
// reaching its last step.
const std::vector<Journey> kJourneys = {
    {"menu and clock",
     [](auto& con) {
       con.advance(1000).keys({key::Down, key::Up, key::Up, '8'}).advance(1000);
     }},
    {"add game",
     [](auto& con) { con.keys({'1'}).line("1").line("06/05/95").line("pat").line("45").line("12").line("18"); }},
    {"add course", [](auto& con) { con.keys({'2'}).line("new course").line("rochester").line("ny"); }},
    {"review by course",
     [](auto& con) {
       con.keys({'3'}).line("1").keys({' ', ' '});
     }},
    {"review by score",
     [](auto& con) {
       con.keys({'4'}).line("2").keys({' ', ' '});
     }},
    {"summary",
     [](auto& con) {
       con.keys({'5', ' '});
     }},
    {"delete game", [](auto& con) { con.keys({'6'}).line("1").keys({'y'}); }},
    {"delete course", [](auto& con) { con.keys({'7'}).line("1").keys({'y'}); }},
    {"print",
     [](auto& con) {
       con.keys({'p'}).line("1").line("1").keys({'p', ' '});
     }},
    {"handicap",
     [](auto& con) {
       con.keys({'h'}).line("90").line("95").line("88").line("85").line("100").keys({'y'});
       con.line("zero slope").keys({key::Enter, key::Space});
     }},
    {"every choice refused or left",
     [](auto& con) {
       for (int k : {'1', '2', '3', '4', '5', '6', '7', 'p', 'h'})
         con.keys({k, key::Esc}).line("q").keys({key::Esc, ' '});
     }},
};

class HostileFilesTest : public testing_support::DataFolderTest {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // Both printer ports lead to files in the data folder, so printing needs no device; these two
    // names are the extra files the folder check in run() accepts.
    env.set("CARDLAN_LPT1", "./LPT1.PRN");
    env.set("CARDLAN_LPT2", "./LPT2.PRN");
    env.set("CARDLAN_GOLFER", "Pat Golfer");
  }

  void seed(const std::map<std::string, Bytes>& files) {
    // One test calls run() many times in the same folder, so what the last run wrote, deleted or
    // printed has to go before the next files are laid out.
    for (const auto& entry : std::filesystem::directory_iterator(folder())) std::filesystem::remove_all(entry.path());
    for (const auto& [name, bytes] : files) writeFile(name, bytes);
    con = platform::HeadlessConsole();
  }

  // Runs the program until the key script runs out (or it quits), with every file
  // operation kept inside the folder, then checks the files it left.
  void run(const std::map<std::string, Bytes>& files, const std::function<void(platform::HeadlessConsole&)>& keys) {
    // Must come first: it replaces the console, which would throw away keys queued earlier, and
    // the two checks below read the files it writes.
    seed(files);
    // A damaged or foreign file is named first; a key goes on to the menu.
    if (store::CheckGameFile("CARD_LAN.DAT") || store::CheckCourseFile("COURSE.DAT")) con.keys({' '});
    keys(con);
    {
      fuzzing::RunInFolder guard(folder());
      // Running out of keys is a normal end. Another standard exception is recorded as a failure
      // without leaving run(), so the folder is still checked after it.
      try {
        shell::RunCardlan(con, "");
      } catch (const platform::ScriptExhausted&) {
      } catch (const std::exception& e) {
        ADD_FAILURE() << "the run ended with: " << e.what();
      }
    }
    EXPECT_NO_THROW(
        fuzzing::CheckFolder(files, fuzzing::ReadFolder(folder()),
                             {{"CARD_LAN.DAT", {256, 254}}, {"COURSE.DAT", {128, 126}}, {"PLAYER.DAT", {128, 126}}}, {},
                             {"LPT1.PRN", "LPT2.PRN"}));
  }

  bool screenShows(std::string_view wanted) const {
    for (int row = 1; row <= con.screen().rows(); ++row)
      if (con.screen().rowText(row).find(wanted) != std::string_view::npos) return true;
    return false;
  }

  testing_support::ScopedEnvironment env;
};

// Seven folders times eleven journeys make 77 runs. The checks are in run(), and the trace names
// the pair that failed.
TEST_F(HostileFilesTest, EveryScreenOverEveryHostileFolderEndsCleanly) {
  for (const auto& hostile : HostileFolders()) {
    for (const auto& journey : kJourneys) {
      SCOPED_TRACE(std::string(hostile.name) + ", " + journey.name);
      run(hostile.files, journey.keys);
    }
  }
}

TEST_F(HostileFilesTest, TruncatedRecordsAreNotCounted) {
  run(HostileFolders()[0].files, [](auto&) {});
  // The blank after the 2 is part of the check: a count such as 20 would not match.
  EXPECT_EQ(text(7, 4, 16), "Game Records: 2 ");
  EXPECT_EQ(text(8, 4, 17), "Course Records: 1");
}

TEST_F(HostileFilesTest, MoreThanNinetyRecordsAreListedAndAddingIsRefused) {
  // A copy, because HostileFolders() returns a temporary that is gone at the end of this
  // statement.
  const auto files = HostileFolders()[1].files;
  run(files, [](auto& con) { con.keys({'1'}); });
  EXPECT_EQ(text(7, 4, 17), "Game Records: 91 ");
  EXPECT_TRUE(screenShows("The current datafile now contains 90 records."));

  run(files, [](auto& con) { con.keys({'2'}); });
  EXPECT_TRUE(screenShows("You have created 90 Course Records"));

  run(files, [](auto& con) { con.keys({'3'}); });
  EXPECT_TRUE(screenShows("[91]")) << "every record stays listed";

  run(files, [](auto& con) { con.keys({'6'}).line("91").keys({'y', 'q'}); });
  EXPECT_EQ(fileBytes("CARD_LAN.DAT").size(), 90u * 256) << "record 91 can be chosen and deleted";
}

TEST_F(HostileFilesTest, ScoresThatAreNotNumbersAreSortedWithoutLosingAGame) {
  std::vector<store::GameRecord> games;
  // Every third score is NaN, 14 of the 40; the others run from 119 down to 82. NaN compares false
  // with everything, so a plain less-than breaks the ordering std::sort requires and may lose
  // entries or run past the end.
  for (int n = 0; n < 40; ++n) games.push_back(Game("OAK HILL", n % 3 == 0 ? kNaN : static_cast<float>(120 - n)));
  run({{"CARD_LAN.DAT", Games(games)}, {"COURSE.DAT", Courses({Course("OAK HILL")})}},
      [](auto& con) { con.keys({'4'}); });
  for (int n = 1; n <= 40; ++n) {
    std::string entry = (n < 10 ? "  [" : " [") + std::to_string(n) + "]";
    EXPECT_TRUE(screenShows(entry)) << entry;
  }
}

TEST_F(HostileFilesTest, ZeroOrNegativeSlopeGivesTheIndexOfTheStandardSlope) {
  // Plays a whole handicap calculation against one course of the given slope and returns the index
  // the program saved in PLAYER.DAT.
  auto indexWithSlope = [&](float slope) {
    run({{"CARD_LAN.DAT", Games(SameGames(5, Game("HOME", 90)))},
         {"COURSE.DAT", Courses({Course("HOME", 70.5f, slope)})}},
        [](auto& con) {
          con.keys({'h'}).line("90").line("95").line("88").line("85").line("100").keys({'y'});
          con.line("home").keys({key::Enter, key::Space, 'q'});
        });
    auto player = fileBytes("PLAYER.DAT");
    EXPECT_EQ(player.size(), 128u);
    // A lambda that returns a value cannot use ASSERT_EQ, so a file too short is kept from Decode
    // here; the -1 then fails the check that the standard index is above 0.
    return player.size() >= 4 ? store::PlayerRecord::Decode(player).Index : -1.0f;
  };
  float standard = indexWithSlope(113);
  // Without this, three indexes of 0 would count as equal and the test would prove nothing.
  EXPECT_GT(standard, 0.0f);
  EXPECT_EQ(indexWithSlope(0), standard);
  EXPECT_EQ(indexWithSlope(-140), standard);
}

TEST_F(HostileFilesTest, ControlCharactersInNamesStayInTheirCells) {
  const auto files = HostileFolders()[4].files;
  run(files, [](auto& con) { con.keys({'7'}); });
  // The expected name, control characters included, comes from the same bytes the program read. It
  // fills columns 8 to 25, and the border still at column 40 shows that nothing in the row was
  // shifted.
  std::string name = store::CourseRecord::Decode(files.at("COURSE.DAT")).CourseName;
  EXPECT_EQ(text(1, 1, 7), "  [1]  ");
  EXPECT_EQ(text(1, 8, 18), name) << "the name's bytes are cells, not cursor moves";
  EXPECT_EQ(picture(1, 40, 1), "║");
}

TEST_F(HostileFilesTest, LowerCaseFileNamesAreFoundAndKept) {
  const auto files = HostileFolders()[5].files;
  run(files, [](auto& con) { con.keys({'7'}).line("1").keys({'y', 'q'}); });
  EXPECT_TRUE(fileExists("card_lan.dat"));
  EXPECT_FALSE(fileExists("CARD_LAN.DAT")) << "no second game file beside the lower-case one";
  EXPECT_FALSE(fileExists("PLAYER.DAT"));
  EXPECT_FALSE(fileExists("COURSE.DAT"));
  EXPECT_TRUE(fileExists("course.dat"));
  EXPECT_EQ(fileBytes("course.dat").size(), 0u) << "the course was deleted in the lower-case file";
  // The folder is laid out anew, so the deleted course is back and the count is 1 again.
  run(files, [](auto&) {});
  EXPECT_EQ(text(7, 4, 16), "Game Records: 6 ");
  EXPECT_EQ(text(8, 4, 17), "Course Records: 1");
}

}  // namespace
