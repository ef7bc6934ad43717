/*
 * Drives the game and course deletion screens with scripted answers, then compares the data files
 * byte for byte, along with screen text, colours and temporary files. Records builds a file image,
 * the test writes it to the data folder, a screen runs against it, and Pick cuts the expected
 * result out of the same image. One table of answers serves both record types. The kill test
 * repeats a deletion with a failure placed at each file operation in turn, then runs the leftover
 * recovery and a second deletion; it relies on the faulty file system, whose own behaviour the
 * last test pins down.
 */
#include "reports/record_deletion.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <vector>

#include "platform/files/file_error.h"
#include "platform/keys.h"
#include "platform/screen.h"
#include "shell/shell.h"
#include "store/bytes.h"
#include "store/leftover_files.h"
#include "support/faulty_file_system.h"
#include "support/headless_fixture.h"

namespace {

using Bytes = std::vector<std::uint8_t>;
using testing_support::FaultyFileSystem;
using testing_support::ScopedFileSystem;

// Record n: bytes that no encoder would produce (so a copy that decodes and re-encodes
// shows), with readable date and name fields and the status word at the end.
Bytes Record(std::size_t length, std::size_t n, std::int16_t status) {
  Bytes b(length);
  // The cast wraps modulo 256: the fill of record 1 begins 37, 48, 59 and that of record 2 begins
  // 74, 85, 96, so a swapped or repeated record shows in a comparison. The fill has to come first,
  // since the fields below overwrite parts of it.
  for (std::size_t i = 0; i < length; ++i) b[i] = static_cast<std::uint8_t>(n * 37 + i * 11);
  // The length selects the layout: 256 bytes is a game, with the date at 16 and the course name at
  // 26; another length is a course, with its name at 0.
  if (length == 256) {
    store::PutText(b, 16, 10, "06/0" + std::to_string(n % 10) + "/95");
    store::PutText(b, 26, 18, "COURSE " + std::to_string(n));
  } else {
    store::PutText(b, 0, 18, "COURSE " + std::to_string(n));
  }
  store::PutInt16(b, length - 2, status);
  return b;
}

Bytes Records(std::size_t length, const std::vector<std::int16_t>& statuses) {
  Bytes all;
  for (std::size_t i = 0; i < statuses.size(); ++i) {
    Bytes r = Record(length, i + 1, statuses[i]);
    all.insert(all.end(), r.begin(), r.end());
  }
  return all;
}

// The given 1-based records of a file, in order.
Bytes Pick(const Bytes& file, std::size_t length, const std::vector<int>& numbers) {
  Bytes out;
  for (int n : numbers) {
    // n must lie between 1 and the number of whole records, as nothing checks it here. Record 3 of
    // a 256-byte file starts at byte 512.
    auto first = file.begin() + (n - 1) * static_cast<std::ptrdiff_t>(length);
    out.insert(out.end(), first, first + static_cast<std::ptrdiff_t>(length));
  }
  return out;
}

const char* const kLeftovers[] = {"RECORD.$!$", "XGAMESX.!$!", "COURSE.$!$", "XCOURSEX.!$!"};

class RecordDeletionTest : public testing_support::DataFolderTest {
 protected:
  void expectNoLeftovers() {
    for (const char* name : kLeftovers) EXPECT_FALSE(fileExists(name)) << name;
  }
};

struct CompactionCase {
  const char* name;
  std::vector<std::int16_t> statuses;
  // Bytes added after the last whole record. The 100 used below is shorter than both record
  // lengths, so it is a partial record for games and courses alike.
  std::size_t trailingBytes;
  const char* answer;
  std::vector<int> kept;  // old record numbers left, in order; empty with `unchanged`
  bool unchanged;
};

// The kept numbers follow from two rules: the chosen record goes, and so does one whose status is
// 2 or more. With statuses 1, 2, 0, 7, -1, 1 and answer 1, records 2 and 4 fall to their status
// and 3, 5, 6 remain.
const CompactionCase kCompactionCases[] = {
    {"third of five", {1, 1, 1, 1, 1}, 0, "3", {1, 2, 4, 5}, false},
    {"only record", {1}, 0, "1", {}, false},
    {"status words 2 and up dropped too", {1, 2, 0, 7, -1, 1}, 0, "1", {3, 5, 6}, false},
    {"trailing partial record lost", {1, 1, 1}, 100, "2", {1, 3}, false},
    {"Q", {1, 1, 1}, 0, "Q", {}, true},
    {"empty answer", {1, 1, 1}, 0, "", {}, true},
    {"zero", {1, 1, 1}, 0, "0", {}, true},
    {"above the count", {1, 1, 1}, 0, "4", {}, true},
    {"rounded half to even", {1, 1, 1}, 0, "2.5", {1, 3}, false},
};

TEST_F(RecordDeletionTest, GameCompaction) {
  for (const auto& c : kCompactionCases) {
    SCOPED_TRACE(c.name);
    Bytes old = Records(256, c.statuses);
    Bytes onDisk = old;
    onDisk.insert(onDisk.end(), c.trailingBytes, 0xAB);
    writeFile("CARD_LAN.DAT", onDisk);
    platform::HeadlessConsole console;
    // The y is scripted even for answers that should change nothing, so a screen that went on to
    // the question would delete a record and fail the comparison.
    console.line(c.answer).keys({'y'});
    store::ShellState st = state();
    reports::DeleteGameRecord(console, st);

    // An unchanged file must keep its trailing bytes, while a compacted one consists of whole
    // records: three games and 100 extra bytes are 868 bytes before and 512 after.
    Bytes expected = c.unchanged ? onDisk : Pick(old, 256, c.kept);
    EXPECT_EQ(fileBytes("CARD_LAN.DAT"), expected);
    expectNoLeftovers();
  }
}

TEST_F(RecordDeletionTest, CourseCompactionLeavesTheGamesAsTheyWere) {
  Bytes games = Records(256, {1, 1});
  writeFile("CARD_LAN.DAT", games);
  for (const auto& c : kCompactionCases) {
    SCOPED_TRACE(c.name);
    Bytes old = Records(128, c.statuses);
    Bytes onDisk = old;
    onDisk.insert(onDisk.end(), c.trailingBytes, 0xAB);
    writeFile("COURSE.DAT", onDisk);
    platform::HeadlessConsole console;
    console.line(c.answer).keys({'y'});
    store::ShellState st = state();
    reports::DeleteCourseRecord(console, st);

    EXPECT_EQ(fileBytes("COURSE.DAT"), c.unchanged ? onDisk : Pick(old, 128, c.kept));
    EXPECT_EQ(fileBytes("CARD_LAN.DAT"), games);
    expectNoLeftovers();
  }
}

TEST_F(RecordDeletionTest, GameListAndMessageAsShown) {
  Bytes old = Records(256, std::vector<std::int16_t>(12, 1));
  writeFile("CARD_LAN.DAT", old);
  con.line("12").keys({'y'});
  store::ShellState st = state();
  std::int64_t start = con.monotonicMs();

  reports::DeleteGameRecord(con, st);

  // The list stays under the message: entries 1 to 6 on the left, 7 to 12 on the right.
  EXPECT_EQ(picture(6, 1, 40), "  [6]  06/06/95   @ COURSE 6           ║");
  EXPECT_EQ(text(1, 41, 38), "  [7]  06/07/95   @ COURSE 7          ");
  EXPECT_EQ(text(6, 41, 38), " [12]  06/02/95   @ COURSE 12         ");
  // Columns count from 1, so 44 is the digit in [7] and 45 its closing bracket: the number is red,
  // the bracket black.
  EXPECT_EQ(attr(1, 44), platform::MakeAttr(4, 7));
  EXPECT_EQ(attr(1, 45), platform::MakeAttr(0, 7));
  EXPECT_EQ(text(8, 1, 71), "Select a Game Number [1 - 12] to delete or <Q> then <Enter> to quit: 12");
  EXPECT_EQ(attr(8, 23), platform::MakeAttr(4, 7));
  EXPECT_EQ(attr(8, 30), platform::MakeAttr(0, 7));
  // The message box over the list, green on black with a bright white line.
  EXPECT_EQ(picture(12, 15, 1), "╔");
  EXPECT_EQ(attr(12, 15), platform::MakeAttr(2, 0));
  EXPECT_EQ(text(13, 26, 29), "Updating Game Record DataFile");
  EXPECT_EQ(attr(13, 26), platform::MakeAttr(15, 0));
  EXPECT_GT(con.monotonicMs() - start, 300);
  EXPECT_EQ(fileBytes("CARD_LAN.DAT"), Pick(old, 256, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
}

// After the number, a box over the list shows the chosen record as its entry reads, and
// the question; only y deletes.
TEST_F(RecordDeletionTest, TheChosenRecordIsShownAndOnlyYDeletes) {
  Bytes games = Records(256, {1, 1, 1});
  // Puts in the stroke count that the box should show: 256 skips record 1, and 111 is the field's
  // offset within record 2.
  store::PutFloat(games, 256 + 111, 85);
  Bytes courses = Records(128, {1, 1});
  for (int answer : std::initializer_list<int>{'n', 'N', platform::key::Enter, platform::key::Esc, 'x', ' '}) {
    SCOPED_TRACE(answer);
    writeFile("CARD_LAN.DAT", games);
    writeFile("COURSE.DAT", courses);
    platform::HeadlessConsole console;
    auto centred = [&console](int row, const std::string& line) {
      // The index is zero-based: a line of 24 characters starts at 28, and one of 51 at 14, which
      // leaves the odd spare cell on the right.
      return console.screen().rowText(row).substr(40 - (line.size() + 1) / 2, line.size());
    };
    // One script feeds both screens in turn, a line and a key each. The later check that no keys
    // are left shows that both questions were really asked.
    console.line("2").keys({answer}).line("2").keys({answer});
    store::ShellState st = state();
    reports::DeleteGameRecord(console, st);
    // Below the answer on row 4.
    EXPECT_EQ(console.screen().rowText(6).substr(10, 60), "\xC9" + std::string(58, '\xCD') + "\xBB");
    const std::string shown = "  [2]  06/02/95   @ " + store::Padded("COURSE 2", 18) + "  Strokes: 85";
    EXPECT_EQ(centred(7, shown), shown);
    EXPECT_EQ(centred(9, "Delete this game? [y/N] "), "Delete this game? [y/N] ");
    EXPECT_EQ(console.screen().cell(9, 30).attr, platform::MakeAttr(15, 4));
    reports::DeleteCourseRecord(console, st);
    EXPECT_EQ(centred(6, "  [2]  COURSE 2          "), "  [2]  COURSE 2          ");
    EXPECT_EQ(centred(8, "Delete this course? [y/N] "), "Delete this course? [y/N] ");
    EXPECT_EQ(console.keysLeft(), 0u);
    EXPECT_EQ(fileBytes("CARD_LAN.DAT"), games);
    EXPECT_EQ(fileBytes("COURSE.DAT"), courses);
    expectNoLeftovers();
  }
}

TEST_F(RecordDeletionTest, CourseListAndMessageAsShown) {
  writeFile("COURSE.DAT", Records(128, {1, 1, 1}));
  // The message that follows shows that a capital Y confirms as well.
  con.line("2").keys({'Y'});
  store::ShellState st = state();

  reports::DeleteCourseRecord(con, st);

  // The screen is cleared for the message, which replaces the list.
  EXPECT_EQ(text(1, 1, 20), std::string(20, ' '));
  EXPECT_EQ(attr(1, 1), platform::MakeAttr(2, 0));
  EXPECT_EQ(picture(10, 10, 1), "╒");
  EXPECT_EQ(picture(12, 71, 1), "╛");
  EXPECT_EQ(text(11, 25, 31), "Updating Course Record DataFile");
  EXPECT_EQ(attr(11, 25), platform::MakeAttr(15, 0));
}

TEST_F(RecordDeletionTest, CourseListColoursAndPrompt) {
  writeFile("COURSE.DAT", Records(128, {1, 1, 1}));
  // Leaving with Q keeps the list on the screen, so its colours can be read after the call. No key
  // is scripted, so a question asked by mistake would exhaust the script.
  con.line("Q");
  store::ShellState st = state();

  reports::DeleteCourseRecord(con, st);

  EXPECT_EQ(text(1, 1, 25), "  [1]  COURSE 1          ");
  EXPECT_EQ(attr(1, 2), platform::MakeAttr(3, 0));
  EXPECT_EQ(attr(1, 4), platform::MakeAttr(2, 0));
  EXPECT_EQ(text(4, 1, 71), "Select a Course Number [1 - 3] to delete or <Q> then <Enter> to quit: Q");
  EXPECT_EQ(attr(4, 1), platform::MakeAttr(7, 0));
  EXPECT_EQ(attr(4, 25), platform::MakeAttr(2, 0));
  EXPECT_EQ(attr(4, 30), platform::MakeAttr(7, 0));
}

TEST_F(RecordDeletionTest, GameFileInAnotherFolderCompactsBesideItself) {
  std::filesystem::create_directory(folder() / "sub");
  Bytes old = Records(256, {1, 1, 1});
  writeFile("sub/GAMES.DAT", old);
  con.line("1").keys({'y'});
  store::ShellState st = state();
  st.GameFilePath = "sub/GAMES.DAT";

  reports::DeleteGameRecord(con, st);

  EXPECT_EQ(fileBytes("sub/GAMES.DAT"), Pick(old, 256, {2, 3}));
  expectNoLeftovers();
  // The check above looks for the names in the data folder itself, so the subfolder needs its own.
  EXPECT_FALSE(fileExists("sub/RECORD.$!$"));
}

TEST_F(RecordDeletionTest, LongListSwitchesTo50RowsAndKeepsEveryNumberChoosable) {
  Bytes old = Records(256, std::vector<std::int16_t>(90, 1));
  writeFile("CARD_LAN.DAT", old);
  con.line("90").keys({'y'});
  store::ShellState st = state();

  reports::DeleteGameRecord(con, st);

  EXPECT_EQ(con.screen().rows(), 50);
  EXPECT_EQ(text(45, 1, 5), " [45]");
  EXPECT_EQ(text(40, 41, 5), " [85]");  // the question's box covers the rows above the prompt
  EXPECT_EQ(fileBytes("CARD_LAN.DAT").size(), 89u * 256);
}

// The numbers 1 to total in order, without the dropped ones: AllBut(5, {3}) gives 1, 2, 4, 5.
std::vector<int> AllBut(int total, std::initializer_list<int> dropped) {
  std::vector<int> kept;
  for (int n = 1; n <= total; ++n)
    if (std::find(dropped.begin(), dropped.end(), n) == dropped.end()) kept.push_back(n);
  return kept;
}

// What a deletion leaves when the program dies at any operation on the files: the data
// file byte for byte as it was (nothing is written to it before the one rename), or
// without the chosen record and with every other one unchanged.
void ExpectOldOrCompacted(const Bytes& data, const Bytes& old, std::size_t length, int chosen, int total) {
  if (data == old) return;
  EXPECT_EQ(data, Pick(old, length, AllBut(total, {chosen}))) << "neither as it was nor compacted";
}

struct KillCase {
  const char* file;
  std::size_t length;
  void (*screen)(platform::Console&, const store::ShellState&);
};

// Each pass starts from a fresh file and fails one operation later than the pass before. The loop
// ends with the first run that meets no failure, which means step has passed the last operation;
// the bound of 500 stops a deletion that never completes.
TEST_F(RecordDeletionTest, KilledAtAnyStepNeverLosesOrDuplicatesARecord) {
  for (const KillCase& k : {KillCase{"CARD_LAN.DAT", 256, reports::DeleteGameRecord},
                            KillCase{"COURSE.DAT", 128, reports::DeleteCourseRecord}}) {
    Bytes old = Records(k.length, {1, 1, 1, 1, 1});
    bool completed = false;
    int step = 1;
    for (; !completed && step < 500; ++step) {
      SCOPED_TRACE(std::string(k.file) + " killed at operation " + std::to_string(step));
      writeFile(k.file, old);
      FaultyFileSystem faulty;
      {
        // The faulty file system is in use just for this block, so the recovery and the second
        // deletion below work on a sound one. The object itself is declared outside because its
        // log is read afterwards.
        ScopedFileSystem use(faulty);
        faulty.failAt(step);
        platform::HeadlessConsole console;
        console.line("3").keys({'y'});
        store::ShellState st = state();
        try {
          k.screen(console, st);
        } catch (const platform::FileError&) {
        } catch (const platform::ScriptExhausted&) {
          // A failed rewrite waits for a key under the box that says so.
          EXPECT_NE(console.screen().rowText(9).find("Nothing was deleted"), std::string_view::npos);
        }
        completed = !faulty.failed();
      }
      SCOPED_TRACE(faulty.failed() ? "failed at " + faulty.log().back() : "ran to the end");
      // The data file must already be whole here, before any recovery. Temporary files are allowed
      // at this point and are checked for after the recovery.
      ExpectOldOrCompacted(fileBytes(k.file), old, k.length, 3, 5);
      store::RecoverLeftoverFiles(state());
      Bytes afterRestart = fileBytes(k.file);
      ExpectOldOrCompacted(afterRestart, old, k.length, 3, 5);
      expectNoLeftovers();
      // The next deletion, of the first record, takes that record alone.
      {
        platform::HeadlessConsole console;
        console.line("1").keys({'y'});
        store::ShellState st = state();
        k.screen(console, st);
      }
      // Five records if the killed run changed nothing, four if it had finished the replacement.
      // In the second case 1, 2, 4, 5 are on file, and deleting the first must leave 2, 4, 5.
      std::size_t before = afterRestart.size() / k.length;
      EXPECT_EQ(fileBytes(k.file), Pick(afterRestart, k.length, AllBut(static_cast<int>(before), {1})));
      // EXPECT failures do not end a test, so this stops at the first bad step instead of
      // repeating the error for the later ones.
      if (HasFatalFailure() || HasFailure()) return;
    }
    EXPECT_TRUE(completed);
    // The loop adds one more after the completed run, so a deletion of 22 operations would end
    // with step at 24.
    EXPECT_GT(step, 20) << "the deletion should pass through many file operations";
    // The last pass deleted record 3 without a failure, and its follow-up deletion then took
    // record 1.
    EXPECT_EQ(fileBytes(k.file), Pick(old, k.length, {2, 4, 5}));
  }
}

TEST_F(RecordDeletionTest, ThroughTheMenuTheOnlyGameGoesAndDeletingIsThenRefused) {
  writeFile("CARD_LAN.DAT", Records(256, {1}));
  // The first 6 opens the deletion from the menu, the line and y delete the only game, and the
  // second 6 asks for a deletion again with nothing left.
  con.keys({'6'}).line("1").keys({'y', '6'});
  EXPECT_THROW(shell::RunCardlan(con, ""), platform::ScriptExhausted);  // waiting on the refusal
  EXPECT_EQ(fileBytes("CARD_LAN.DAT").size(), 0u);
  EXPECT_EQ(text(7, 4, 17), "Game Records: 0  ");
  EXPECT_EQ(text(12, 17, 47), "You have not created any Game Records to delete");
  expectNoLeftovers();
}

TEST_F(RecordDeletionTest, FaultyFileSystemFailsTheChosenOperationAndStaysDown) {
  FaultyFileSystem faulty;
  ScopedFileSystem use(faulty);
  // Operations count from 1 and the open is the first, so the write fails. The sync after it must
  // fail too: a killed program does nothing more to its files, and the kill test depends on that.
  faulty.failAt(2);
  auto file = platform::Files().open("A.DAT", true);
  std::uint8_t byte = 7;
  EXPECT_THROW(file->writeAt(0, std::span<const std::uint8_t>(&byte, 1)), platform::FileError);
  EXPECT_TRUE(faulty.failed());
  EXPECT_THROW(file->sync(), platform::FileError);
  EXPECT_EQ(faulty.log(), (std::vector<std::string>{"open/create A.DAT", "write A.DAT", "sync A.DAT"}));
  EXPECT_EQ(fileBytes("A.DAT").size(), 0u);
}

}  // namespace
