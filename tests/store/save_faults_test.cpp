// Every screen that saves, with a failure injected at each file operation in turn: alone,
// staying down from there (a kill), and as a torn write before a kill. After a restart no
// record is lost, duplicated or half-written, and the failure was reported: on the screen
// in a box when it hit the save, else by ending the run. A save that failed can be tried
// again at once, with everything typed kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "entry/add_course_record.h"
#include "entry/add_game_record.h"
#include "platform/files/file_error.h"
#include "platform/keys.h"
#include "reports/handicap_index.h"
#include "reports/record_deletion.h"
#include "shell/data_files.h"
#include "shell/shell.h"
#include "store/data_file_check.h"
#include "store/player_file.h"
#include "store/records.h"
#include "support/faulty_file_system.h"
#include "support/headless_fixture.h"
#include "tests/shell/shell_files.h"

namespace {

namespace key = platform::key;
using Bytes = std::vector<std::uint8_t>;
using Files = std::map<std::string, Bytes>;
using testing_support::FaultyFileSystem;
using testing_support::ScopedFileSystem;

const std::map<std::string, std::size_t> kRecordLengths = {{"CARD_LAN.DAT", store::GameRecord::kLength},
                                                           {"COURSE.DAT", store::CourseRecord::kLength},
                                                           {"PLAYER.DAT", store::PlayerRecord::kLength}};

struct FailureMode {
  const char* name;
  bool stayDown;
  bool torn;
};

const FailureMode kModes[] = {
    {"alone", false, false}, {"and after (killed)", true, false}, {"torn, then killed", true, true}};

// The file's whole records: what a reread counts and decodes.
Bytes WholeRecords(const Bytes& file, std::size_t length) {
  return Bytes(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(file.size() / length * length));
}

template <class Record>
Bytes Of(const Record& r) {
  auto b = r.Encode();
  return {b.begin(), b.end()};
}

Bytes Joined(std::initializer_list<Bytes> parts) {
  Bytes all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

void TypeCourse(platform::HeadlessConsole& con) {
  con.line("oak meadows").line("springfield").line("il").line("36").line("36");
  for (const char* par : {"4", "4", "3", "5", "4", "4", "3", "5", "4", "4", "4", "3", "5", "4", "4", "3", "5", "4"})
    con.line(par);
  con.line("125").line("71.3").keys({key::Space});
}

void TypeGame(platform::HeadlessConsole& con) {
  con.line("1").line("06/05/95").line("").line("25").line("12.5").line("18");
  for (int strokes : {5, 4, 3, 5, 4, 4, 6, 3, 5, 4, 4, 5, 3, 4, 5, 4, 3, 5}) con.line(std::to_string(strokes));
  con.line("10").line("32").line("9").line("2").keys({'n', key::Space});
}

void TypeIndex(platform::HeadlessConsole& con) {
  con.line("90").line("95").line("88").line("85").line("100").keys({'y'});
  con.line("course 1").keys({key::Space});
}

struct SaveScreen;

class SaveFaultsTest : public testing_support::DataFolderTest {
 protected:
  void layOut(const Files& files) {
    for (const auto& e : std::filesystem::directory_iterator(folder())) std::filesystem::remove_all(e.path());
    for (const auto& [name, bytes] : files) writeFile(name, bytes);
    con = platform::HeadlessConsole();
  }

  Files dataFiles() const {
    Files now;
    for (const auto& [name, length] : kRecordLengths)
      if (fileExists(name)) now[name] = fileBytes(name);
    return now;
  }

  // Each data file holds the whole records it had before or those of the finished save.
  void expectBeforeOrSaved(const Files& before, const Files& saved, const std::string& what) const {
    for (const auto& [name, length] : kRecordLengths) {
      Bytes now = WholeRecords(fileBytes(name), length);
      Bytes old = before.count(name) ? WholeRecords(before.at(name), length) : Bytes{};
      Bytes done = saved.count(name) ? WholeRecords(saved.at(name), length) : Bytes{};
      EXPECT_TRUE(now == old || now == done) << what << ": " << name << " holds " << now.size() / length
                                             << " records, neither those before nor those saved";
    }
  }

  // A fresh start on the folder, to the main menu: its counts are the whole records on
  // disk, and nothing but the data files is left.
  void restartAndCheck(const std::string& what) {
    con = platform::HeadlessConsole();
    // A write cut short may leave part of a record, which is named first.
    if (store::CheckGameFile("CARD_LAN.DAT") || store::CheckCourseFile("COURSE.DAT")) con.keys({' '});
    EXPECT_THROW(shell::RunCardlan(con, ""), platform::ScriptExhausted) << what;
    std::string games = std::to_string(fileBytes("CARD_LAN.DAT").size() / store::GameRecord::kLength);
    std::string courses = std::to_string(fileBytes("COURSE.DAT").size() / store::CourseRecord::kLength);
    EXPECT_EQ(text(7, 4, 14 + static_cast<int>(games.size())), "Game Records: " + games) << what;
    EXPECT_EQ(text(8, 4, 16 + static_cast<int>(courses.size())), "Course Records: " + courses) << what;
    for (const auto& e : std::filesystem::directory_iterator(folder())) {
      std::string name = e.path().filename().string();
      EXPECT_TRUE(kRecordLengths.count(name)) << what << ": " << name << " left behind";
    }
  }

  // The screen run without failures over its files laid out anew: the files as saved,
  // and the operations it made in faulty's log.
  Files savedWithoutFailure(const SaveScreen& screen);

  FaultyFileSystem faulty;
};

// A screen over its files: the files laid out, the keys typed, the screen run on the
// state a shell pass reads from them.
struct SaveScreen {
  const char* name;
  Files before;
  std::function<void(platform::HeadlessConsole&)> keys;
  std::function<void(platform::Console&, store::ShellState&)> run;
};

// A record whose halves both differ from a new one, so a torn replacement shows.
store::PlayerRecord OldPlayer() {
  store::PlayerRecord p;
  p.Index = 4.5f;
  p.PlayerName = std::string(122, 'o');
  p.IndexSaved = 1;
  return p;
}

std::vector<SaveScreen> SaveScreens() {
  const Bytes courses = shell_test::CourseFileBytes(2);
  const Bytes games = shell_test::GameFileBytes(5);
  const Bytes partialCourse(50, 0x5A);
  const Bytes partialGame(100, 0xA5);
  return {
      {"adding a course",
       {{"COURSE.DAT", Joined({courses, partialCourse})}, {"CARD_LAN.DAT", games}, {"PLAYER.DAT", Of(OldPlayer())}},
       [](auto& con) { TypeCourse(con); },
       [](auto& con, auto& state) { entry::AddCourseRecord(con, state); }},
      {"adding a game",
       {{"COURSE.DAT", courses}, {"CARD_LAN.DAT", Joined({games, partialGame})}, {"PLAYER.DAT", Of(OldPlayer())}},
       [](auto& con) { TypeGame(con); },
       [](auto& con, auto& state) { entry::AddGameRecord(con, state, state.Player); }},
      {"saving the handicap index",
       {{"COURSE.DAT", courses}, {"CARD_LAN.DAT", games}, {"PLAYER.DAT", Joined({Of(OldPlayer()), Bytes(128, 0x77)})}},
       [](auto& con) { TypeIndex(con); },
       [](auto& con, auto& state) { reports::HandicapIndex(con, state, state.Player); }},
      // A deletion that fails leaves its file byte for byte as it was: no record marked.
      {"deleting a game",
       {{"COURSE.DAT", courses}, {"CARD_LAN.DAT", games}, {"PLAYER.DAT", Of(OldPlayer())}},
       [](auto& con) { con.line("2").keys({'y'}); },
       [](auto& con, auto& state) { reports::DeleteGameRecord(con, state); }},
      {"deleting a course",
       {{"COURSE.DAT", courses}, {"CARD_LAN.DAT", games}, {"PLAYER.DAT", Of(OldPlayer())}},
       [](auto& con) { con.line("1").keys({'y'}); },
       [](auto& con, auto& state) { reports::DeleteCourseRecord(con, state); }},
  };
}

Files SaveFaultsTest::savedWithoutFailure(const SaveScreen& screen) {
  layOut(screen.before);
  screen.keys(con);
  store::ShellState state = this->state();
  shell::RereadDataFiles(state);
  {
    ScopedFileSystem use(faulty);
    faulty.failAt(0);
    screen.run(con, state);
  }
  return dataFiles();
}

// Reports how many injected faults a test came through (for the record of the runs).
void ReportSurvived(int count) {
  ::testing::Test::RecordProperty("faults_survived", count);
  std::cout << "injected faults survived: " << count << "\n";
}

TEST_F(SaveFaultsTest, AFailureAtAnyStepOfASaveIsReportedAndLosesNoRecord) {
  int faultsSurvived = 0;
  for (const SaveScreen& screen : SaveScreens()) {
    // The run without failures gives the operations to fail and the files as saved.
    const Files saved = savedWithoutFailure(screen);
    ASSERT_EQ(con.keysLeft(), 0u) << screen.name;
    ASSERT_NE(saved, screen.before) << screen.name << " saved nothing";
    const std::vector<std::string> steps = faulty.log();

    for (std::size_t n = 1; n <= steps.size(); ++n) {
      for (const FailureMode& mode : kModes) {
        if (mode.torn && !steps[n - 1].starts_with("write")) continue;
        std::string what = std::string(screen.name) + ", failing at " + steps[n - 1] + " " + mode.name;
        layOut(screen.before);
        screen.keys(con);
        store::ShellState state = this->state();
        shell::RereadDataFiles(state);
        bool reported = false;
        {
          ScopedFileSystem use(faulty);
          faulty.failAt(n, mode.stayDown, mode.torn);
          try {
            screen.run(con, state);
          } catch (const platform::FileError& e) {
            reported = true;
            EXPECT_FALSE(e.file().empty()) << what;
          } catch (const platform::ScriptExhausted&) {
            // The screen waits for a key under the box that names the failure.
            reported = onScreen("injected failure at");
          }
        }
        EXPECT_TRUE(faulty.failed()) << what;
        EXPECT_TRUE(reported) << what << ": the failure was swallowed";
        expectBeforeOrSaved(screen.before, saved, what);
        restartAndCheck(what);
        expectBeforeOrSaved(screen.before, saved, what + ", after the restart");
        if (HasFailure()) return;
        ++faultsSurvived;
      }
    }
  }
  ReportSurvived(faultsSurvived);
}

TEST_F(SaveFaultsTest, PlayerRecordIsReplacedWholeAndLaterRecordsKept) {
  const Bytes later(128, 0x77);
  layOut({{"PLAYER.DAT", Joined({Of(OldPlayer()), later, Bytes(20, 0x01)})}});
  store::PlayerRecord p;
  p.Index = 12.8f;
  p.IndexSaved = 1;

  store::SavePlayerRecord(state(), p);

  EXPECT_EQ(fileBytes("PLAYER.DAT"), Joined({Of(p), later}));
  EXPECT_FALSE(fileExists("PLAYER.$!$"));
}

TEST_F(SaveFaultsTest, LeftoverPlayerWorkingFileIsDiscardedAtStartUp) {
  const Bytes old = Of(OldPlayer());
  for (const char* leftover : {"PLAYER.$!$", "player.$!$"}) {
    SCOPED_TRACE(leftover);
    layOut({{"PLAYER.DAT", old}, {leftover, Bytes(64, 0x33)}});
    con.keys({'q'});
    EXPECT_EQ(shell::RunCardlan(con, ""), 0);
    EXPECT_EQ(fileBytes("PLAYER.DAT"), old);
    EXPECT_FALSE(fileExists(leftover));
  }
}

// The whole program: a course added, a game added and the index saved in one run, with a
// failure at each file operation in turn. The run ends with the FileError (which the front
// end reports with exit status 1), stops at the box that names it, or goes on with the keys
// typed after it; a second run shows whole records.
TEST_F(SaveFaultsTest, TheWholeProgramRestartsConsistentAfterAFailureAnywhere) {
  const Files before = {{"COURSE.DAT", shell_test::CourseFileBytes(1)},
                        {"CARD_LAN.DAT", shell_test::GameFileBytes(5)},
                        {"PLAYER.DAT", Of(OldPlayer())}};
  auto typeSession = [](platform::HeadlessConsole& con) {
    con.keys({'2'});
    TypeCourse(con);
    con.keys({'1'});
    TypeGame(con);
    con.keys({'h'});
    TypeIndex(con);
    con.keys({'q'});
  };
  layOut(before);
  typeSession(con);
  {
    ScopedFileSystem use(faulty);
    faulty.failAt(0);
    ASSERT_EQ(shell::RunCardlan(con, ""), 0);
  }
  const Files saved = dataFiles();
  ASSERT_EQ(saved.at("COURSE.DAT").size(), 2u * 128);
  ASSERT_EQ(saved.at("CARD_LAN.DAT").size(), 6u * 256);
  ASSERT_NE(saved.at("PLAYER.DAT"), before.at("PLAYER.DAT"));
  const std::vector<std::string> steps = faulty.log();

  int faultsSurvived = 0;
  for (std::size_t n = 1; n <= steps.size(); ++n) {
    for (const FailureMode& mode : kModes) {
      if (mode.torn && !steps[n - 1].starts_with("write")) continue;
      std::string what = "failing at operation " + std::to_string(n) + " (" + steps[n - 1] + ") " + mode.name;
      layOut(before);
      typeSession(con);
      {
        ScopedFileSystem use(faulty);
        faulty.failAt(n, mode.stayDown, mode.torn);
        try {
          // The keys typed after a failure answer its box and the save question.
          shell::RunCardlan(con, "");
        } catch (const platform::FileError&) {
        } catch (const platform::ScriptExhausted&) {
          // At a failure's box, or at a question the keys after it led to.
        }
      }
      expectBeforeOrSaved(before, saved, what);
      restartAndCheck(what);
      if (HasFailure()) return;
      ++faultsSurvived;
    }
  }
  ReportSurvived(faultsSurvived);
}

// The save fails once: the box names the file and the reason, a key brings back the save
// question over the screen as it was, and then Space saves what was typed (the files end
// as a save without a failure leaves them) or Esc leaves the files as they were.
TEST_F(SaveFaultsTest, AFailedSaveShowsWhyAndCanBeTriedAgainOrLeft) {
  for (const SaveScreen& screen : SaveScreens()) {
    if (std::string(screen.name).starts_with("deleting")) continue;
    const Files saved = savedWithoutFailure(screen);
    const auto& steps = faulty.log();
    const auto firstWrite = std::find_if(steps.begin(), steps.end(), [](const std::string& step) {
      return step.starts_with("write") || step.starts_with("create");
    });
    ASSERT_NE(firstWrite, steps.end()) << screen.name;
    const int failing = static_cast<int>(firstWrite - steps.begin()) + 1;

    struct Then {
      std::initializer_list<int> keys;
      const char* what;
      bool saves;
    };
    for (const Then& then : {Then{{}, "the box", false}, Then{{'x', key::Space}, "Space again", true},
                             Then{{'x', 'n', key::Enter, key::Esc}, "Esc", false}}) {
      std::string what = std::string(screen.name) + ", " + then.what;
      layOut(screen.before);
      screen.keys(con);
      con.keys(then.keys);
      store::ShellState state = this->state();
      shell::RereadDataFiles(state);
      ScopedFileSystem use(faulty);
      faulty.failAt(failing, false);
      if (then.keys.size() == 0) {
        EXPECT_THROW(screen.run(con, state), platform::ScriptExhausted) << what;
        EXPECT_TRUE(onScreen("Nothing was saved: this file could not be written")) << what;
        EXPECT_TRUE(onScreen("injected failure at " + steps[static_cast<std::size_t>(failing - 1)])) << what;
        EXPECT_TRUE(onScreen("[ Hit any Key to return to the save question ]")) << what;
        EXPECT_EQ(dataFiles(), screen.before) << what;
        continue;
      }
      screen.run(con, state);
      EXPECT_EQ(con.keysLeft(), 0u) << what;
      EXPECT_FALSE(onScreen("Nothing was saved")) << what << ": the box stayed";
      EXPECT_EQ(dataFiles(), then.saves ? saved : screen.before) << what;
    }
  }
}

}  // namespace
