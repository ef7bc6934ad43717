// Every screen of the golf log as it settles, waiting for the next key, compared whole
// (text, colours and cursor) with its golden picture in tests/shell/golden/. Each is
// reached from the start through the real program, as a golfer's keys would.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/keys.h"
#include "reports/game_fixture.h"
#include "shell/shell.h"
#include "support/golden_screen.h"
#include "support/headless_fixture.h"
#include "support/scoped_environment.h"

namespace {

namespace key = platform::key;

// Two courses and six games (five at OAK HILL, one nine at PINE VALLEY): enough for every
// screen, the handicap index among them.
// A course of par 4 holes.
store::CourseRecord Course(const std::string& name, const std::string& city) {
  store::CourseRecord c;
  c.CourseName = store::Padded(name, store::kCourseNameWidth);
  c.City = store::Padded(city, store::kCityWidth);
  c.State = "IL";
  c.FrontPar = 36;
  c.BackPar = 36;
  c.CoursePar = 72;
  // Nine holes of par 4 make 36, which agrees with the par of each nine and with the 72 for the
  // course.
  c.HolePar.fill(4);
  c.Rating = 70.5f;
  c.Slope = 121;
  c.SavedFlag = 1;
  return c;
}

std::vector<std::uint8_t> CourseFile() {
  std::vector<std::uint8_t> bytes;
  // The journeys pick a course by its number in a list, so a change in this order can change what
  // "1" and "2" select and the pictures that follow.
  for (const store::CourseRecord& c : {Course("OAK HILL", "Springfield"), Course("PINE VALLEY", "Clementon")}) {
    auto record = c.Encode();
    bytes.insert(bytes.end(), record.begin(), record.end());
  }
  return bytes;
}

std::vector<std::uint8_t> GameFile() {
  std::vector<store::GameRecord> games;
  const char* dates[] = {"05/01/95", "05/08/95", "05/15/95", "05/22/95", "05/29/95"};
  for (int i = 0; i < 5; ++i) {
    store::GameRecord g = reports_test::SampleGame();
    g.GameDate = store::Padded(dates[i], 10);
    // The five totals are 82, 84, 86, 88 and 90, with net scores 12 lower. The handicap journeys
    // type these same totals.
    g.TotalStrokes = static_cast<float>(82 + 2 * i);
    g.NetScore = g.TotalStrokes - 12;
    games.push_back(g);
  }
  // The sixth game differs in course and length. It leaves exactly five 18-hole games, the fewest
  // the handicap index accepts.
  store::GameRecord nine = reports_test::SampleGame();
  nine.CourseName = store::Padded("PINE VALLEY", store::kCourseNameWidth);
  nine.GameDate = store::Padded("06/02/95", 10);
  nine.HolesPlayed = 9.0f;
  nine.NinesCode = "F@9";
  nine.TotalStrokes = 44.0f;
  nine.NetScore = 38.0f;
  games.push_back(nine);
  return reports_test::FileOf(games);
}

enum class Folder {
  Empty,
  WithData,  // the courses and games above
};

struct Journey {
  // The name also becomes the test's name, so it must be unique and hold only letters, digits and
  // underscores.
  const char* picture;  // tests/shell/golden/<picture>.txt
  Folder folder;
  std::vector<int> keys;  // from the start
};

// Keys in order: a number is a key, a text is typed and ended with Enter.
struct Step {
  // Quotes decide the meaning in the tables below: '1' is a single key press, while "1" is typed
  // and followed by Enter. An empty text "" is therefore Enter alone.
  Step(int k) : keys{k} {}  // NOLINT(google-explicit-constructor): a table of keys reads plainly
  Step(const char* answer) : keys(answer, answer + std::char_traits<char>::length(answer)) {  // NOLINT
    keys.push_back(key::Enter);
  }
  std::vector<int> keys;
};

std::vector<int> Keys(std::initializer_list<Step> steps) {
  std::vector<int> keys;
  for (const Step& step : steps) keys.insert(keys.end(), step.keys.begin(), step.keys.end());
  return keys;
}

// An 18-hole game at OAK HILL typed up to its statistics, and a course up to its save.
const std::vector<int> kGameHeader = Keys({'1', "1", "06/05/95", "Sam Smith", "25", "12.5", "18"});
// Eighteen scores, one for each hole announced by the "18" that ends kGameHeader. One more or
// fewer would shift every later answer to the wrong question.
const std::vector<int> kGameScores =
    Keys({"5", "4", "3", "5", "4", "4", "6", "3", "5", "4", "4", "5", "3", "4", "5", "4", "3", "5"});
const std::vector<int> kGameStatistics = Keys({"10", "32", "9", "2"});
// After the two nines of 36 come eighteen hole pars, and each nine of them adds up to 36 as well.
const std::vector<int> kCourseAnswers =
    Keys({'2', "oak ridge", "springfield", "il", "36", "36", "4", "4", "3", "5", "4", "4",   "3",
          "5", "4",         "4",           "4",  "3",  "5",  "4", "4", "3", "5", "4", "125", "71.5"});

// The first list is taken by value, so a shared beginning such as kGameHeader is extended in a
// copy and stays as it was for the other journeys.
std::vector<int> Then(std::vector<int> keys, const std::vector<int>& more) {
  keys.insert(keys.end(), more.begin(), more.end());
  return keys;
}

// No journey quits, so each stops at the screen it is named after. The table copies the key lists
// above when it is initialised, so they must stay defined before it.
const Journey kJourneys[] = {
    {"main_menu_first_run", Folder::Empty, {}},
    {"nothing_to_review_refusal", Folder::Empty, {'3'}},
    {"too_few_games_for_handicap_refusal", Folder::Empty, {'h'}},
    {"main_menu", Folder::WithData, {key::Down, key::Down}},
    {"add_game_course_list", Folder::WithData, {'1'}},
    {"add_game_header", Folder::WithData, Keys({'1', "1"})},
    {"add_game_nines_question", Folder::WithData, Keys({'1', "1", "06/12/95", "", "", "", "9"})},
    {"add_game_scores", Folder::WithData, kGameHeader},
    {"add_game_statistics", Folder::WithData, Then(kGameHeader, kGameScores)},
    {"add_game_rating_question", Folder::WithData, Then(Then(kGameHeader, kGameScores), kGameStatistics)},
    {"add_game_rating", Folder::WithData, Then(Then(Then(kGameHeader, kGameScores), kGameStatistics), {'y'})},
    {"add_game_save_question", Folder::WithData,
     Then(Then(Then(kGameHeader, kGameScores), kGameStatistics), Keys({'y', "8", "7", "9", "6", "10"}))},
    {"add_course_form", Folder::WithData, {'2'}},
    {"add_course_save_question", Folder::WithData, kCourseAnswers},
    {"review_by_course_list", Folder::WithData, {'3'}},
    {"review_by_course_record", Folder::WithData, Keys({'3', "1"})},
    {"score_card", Folder::WithData, Keys({'3', "1", key::Space})},
    {"review_by_score_list", Folder::WithData, {'4'}},
    {"summary", Folder::WithData, {'5'}},
    {"delete_game_list", Folder::WithData, {'6'}},
    {"delete_game_question", Folder::WithData, Keys({'6', "1"})},
    {"delete_course_list", Folder::WithData, {'7'}},
    {"delete_course_question", Folder::WithData, Keys({'7', "2"})},
    {"print_game_list", Folder::WithData, {'p'}},
    {"print_port_question", Folder::WithData, Keys({'p', "1"})},
    {"handicap_index", Folder::WithData, {'h'}},
    {"handicap_index_result", Folder::WithData, Keys({'h', "82", "84", "86", "88", "90"})},
    {"handicap_index_course_question", Folder::WithData, Keys({'h', "82", "84", "86", "88", "90", 'y'})},
    {"handicap_index_save_question", Folder::WithData, Keys({'h', "82", "84", "86", "88", "90", 'y', "OAK HILL"})},
};

class ScreenPictures : public testing_support::DataFolderTest, public ::testing::WithParamInterface<Journey> {
 protected:
  void SetUp() override {
    DataFolderTest::SetUp();
    // Without this setting the golfer's name would come from the account running the tests, and a
    // picture showing it would differ between machines.
    environment_.set("CARDLAN_GOLFER", "Pat Golfer");
    // A CARDLAN_DIR left in the environment would send the program to another data folder than the
    // one the test fills.
    environment_.unset("CARDLAN_DIR");
    environment_.unset("NO_COLOR");
  }

 private:
  testing_support::ScopedEnvironment environment_;
};

TEST_P(ScreenPictures, AsTheScreenWaitsForAKey) {
  const Journey& journey = GetParam();
  // Files are written before the program starts, because it looks for them at start-up. With an
  // empty folder it has to make its own.
  if (journey.folder != Folder::Empty) {
    writeFile("COURSE.DAT", CourseFile());
    writeFile("CARD_LAN.DAT", GameFile());
  }
  for (int k : journey.keys) con.keys({k});
  // The exception comes when the program asks for a key the script does not have, so the screen is
  // compared at the moment it waits. The empty command line selects CARD_LAN.DAT, the file written
  // above.
  EXPECT_THROW(shell::RunCardlan(con, ""), platform::ScriptExhausted);
  EXPECT_TRUE(testing_support::MatchesGoldenScreen(con.screen(), std::string("shell/golden/") + journey.picture));
}

// Naming each case after its picture lets one screen be run alone with a filter such as
// EveryScreen/ScreenPictures.AsTheScreenWaitsForAKey/score_card.
INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenPictures, ::testing::ValuesIn(kJourneys),
                         [](const ::testing::TestParamInfo<Journey>& info) { return std::string(info.param.picture); });

}  // namespace
