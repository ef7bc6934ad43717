/*
 * Runs the whole converter against real files in a test folder, with a headless console in place
 * of the screen and keyboard. Each test lays out files, queues keys if a box is expected, calls
 * RunHoplet with the file name typed by the user, and compares the files afterwards. A conversion
 * returns 0; a refusal shown in a box returns 1 after one key; an unusable name or an oversized
 * file throws RunRefused. Refusals must leave the folder as it was, which the tests prove with a
 * snapshot from before the run.
 */
#include "convert/convert.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>

#include "convert/game_conversion.h"
#include "platform/files/data_path.h"
#include "platform/run_refused.h"
#include "store/bytes.h"
#include "support/golden_screen.h"
#include "support/headless_fixture.h"
#include "support/scoped_environment.h"
#include "tests/convert/v5_fixture.h"

using testing_support::MatchesGoldenScreen;

namespace convert {
namespace {

using convert_testing::FileOf;
using convert_testing::FrontNineGame;
using convert_testing::GameOfHoles;
using convert_testing::PlayerV5;
using Bytes = std::vector<std::uint8_t>;
using Snapshot = std::map<std::string, Bytes>;

constexpr std::uint8_t Attr(int fg, int bg) { return platform::MakeAttr(fg, bg); }

class HopletRun : public testing_support::DataFolderTest {
 protected:
  Bytes v5Games = FileOf({GameOfHoles(9), GameOfHoles(18)});

  // Every file under the data folder, with its bytes.
  Snapshot snapshot() const {
    // Keys are paths relative to the folder, such as "golf/COURSE.DAT", in the case used on disk.
    // Comparing two snapshots therefore catches added, removed and renamed files as well as
    // changed bytes. Directories and dangling links are left out.
    Snapshot files;
    for (const auto& e : std::filesystem::recursive_directory_iterator(folder()))
      if (e.is_regular_file())
        files[std::filesystem::relative(e.path(), folder()).string()] =
            fileBytes(std::filesystem::relative(e.path(), folder()).string());
    return files;
  }
  std::string row(int r) const { return store::TrimRight(con.screen().rowText(r)); }
  // The refusals' box (blue, from row 5, its lines centred inside) as its picture shows it.
  void expectErrorBox(const std::string& picture) const {
    // The caller queues exactly one key before the run, so that the count of keys left shows the
    // box took it.
    EXPECT_TRUE(MatchesGoldenScreen(con.screen(), "convert/golden/" + picture));
    EXPECT_EQ(con.beeps(), 1);
    EXPECT_EQ(con.keysLeft(), 0u) << "the box waits for one key";
  }
};

TEST_F(HopletRun, APlayerFileShorterThanItsRecordConvertsAsIndexZero) {
  writeFile("CARD_LAN.DAT", v5Games);
  // Two bytes cannot hold the 4-byte index at offset 0. The index becomes 0, in the player file
  // and in every game record, instead of being made up from the bytes present.
  writeFile("PLAYER.DAT", Bytes(2, 0x41));
  ASSERT_EQ(RunHoplet(con, ""), 0);
  EXPECT_EQ(store::GetFloat(fileBytes("PLAYER.DAT"), 0), 0.0f);
  EXPECT_EQ(fileBytes("CARD_LAN.DAT"), ConvertGameFile(v5Games, 0.0f));
}

TEST_F(HopletRun, ConvertsTheDefaultFilesAndShowsTheCompletionScreen) {
  writeFile("CARD_LAN.DAT", v5Games);
  writeFile("PLAYER.DAT", PlayerV5(14.2f));
  // The converter has no business with the course file; filler bytes are enough to show it is left
  // alone.
  writeFile("COURSE.DAT", Bytes(128, 0x41));

  ASSERT_EQ(RunHoplet(con, ""), 0);  // no key in the script: it ends without waiting

  EXPECT_EQ(fileBytes("CARD_LAN.DAT"), ConvertGameFile(v5Games, 14.2f));
  EXPECT_EQ(fileBytes("CARD_LAN.~!~"), v5Games);
  Bytes player = fileBytes("PLAYER.DAT");
  // The flag read below lies in the last two bytes, 126 and 127, so the full length has to be
  // certain first.
  ASSERT_EQ(player.size(), 128u);
  EXPECT_EQ(store::GetFloat(player, 0), 14.2f);
  EXPECT_EQ(store::GetInt16(player, 126), 1);
  EXPECT_EQ(fileBytes("COURSE.DAT"), Bytes(128, 0x41));
  // The four are the game file, its backup, the player file and the course file.
  EXPECT_EQ(snapshot().size(), 4u) << "no working file is left";

  // The titles, the box with "Please wait" erased, the blinking "Conversion is complete",
  // the notes in their colours, and the cursor left at the start of row 24.
  EXPECT_TRUE(MatchesGoldenScreen(con.screen(), "convert/golden/conversion_complete"));
  EXPECT_EQ(con.screen().attribute(), Attr(7, 0));
}

TEST_F(HopletRun, ConvertsANamedFileFoundWhateverItsCaseAndStillBacksUpUnderTheFixedName) {
  writeFile("games.dat", v5Games);
  // A file under the default name must stay untouched when another file is named, even though the
  // backup's name is derived from neither.
  writeFile("CARD_LAN.DAT", Bytes(256, 0x33));

  // Blanks around the name and its case are ignored, and the file found keeps its own spelling,
  // games.dat.
  ASSERT_EQ(RunHoplet(con, "  Games.Dat "), 0);

  EXPECT_EQ(fileBytes("games.dat"), ConvertGameFile(v5Games, 0.0f)) << "no player file: index 0";
  EXPECT_EQ(fileBytes("CARD_LAN.~!~"), v5Games);
  EXPECT_EQ(fileBytes("CARD_LAN.DAT"), Bytes(256, 0x33));
  EXPECT_FALSE(fileExists("PLAYER.DAT")) << "no player file is created";
  EXPECT_EQ(text(16, 19, 44), "Your old file has been saved as CARD_LAN.~!~");
}

TEST_F(HopletRun, ConvertsAGameFileInAnotherFolderBackingItUpHere) {
  std::filesystem::create_directory(folder() / "old");
  writeFile("old/GAMES.DAT", v5Games);

  ASSERT_EQ(RunHoplet(con, "old/games.dat"), 0);

  EXPECT_EQ(fileBytes("old/GAMES.DAT"), ConvertGameFile(v5Games, 0.0f));
  EXPECT_EQ(fileBytes("CARD_LAN.~!~"), v5Games);
  // Only the converted file in old/ and the backup in the data folder exist; no backup is made
  // beside the source.
  EXPECT_EQ(snapshot().size(), 2u);
}

TEST_F(HopletRun, DropsATrailingPartialRecordAndConvertsAnEmptyFile) {
  // Three records and 10 bytes make 778 bytes, of which 768 are converted. With no whole record
  // the result is an empty file, and the run still succeeds.
  struct Case {
    std::size_t records, trailing;
  } cases[] = {{3, 10}, {0, 0}, {0, 200}};
  for (const auto& c : cases) {
    Bytes games = FileOf({}, 0);
    for (std::size_t i = 0; i < c.records; ++i) {
      auto one = FileOf({FrontNineGame()});
      games.insert(games.end(), one.begin(), one.end());
    }
    games.insert(games.end(), c.trailing, 0x55);
    // The folder is not cleared between cases, so the second and third runs also replace the
    // backup of the one before.
    writeFile("CARD_LAN.DAT", games);
    ASSERT_EQ(RunHoplet(con, ""), 0);
    EXPECT_EQ(fileBytes("CARD_LAN.DAT").size(), 256 * c.records);
    EXPECT_EQ(fileBytes("CARD_LAN.~!~"), games) << "the backup is the file exactly as it was";
  }
}

TEST_F(HopletRun, ReplacesAnEarlierBackupAndRemovesAStaleWorkingFile) {
  writeFile("CARD_LAN.DAT", v5Games);
  writeFile("card_lan.~!~", Bytes(512, 0x11));
  writeFile("CARD_LAN.$~$", Bytes(100, 0x22));

  ASSERT_EQ(RunHoplet(con, ""), 0);

  // The backup is replaced under the lower-case name it already had, so no second file differing
  // only in case appears.
  EXPECT_EQ(snapshot(), (Snapshot{{"CARD_LAN.DAT", ConvertGameFile(v5Games, 0.0f)}, {"card_lan.~!~", v5Games}}));
}

TEST_F(HopletRun, AMissingGameFileIsReportedAndNothingChanges) {
  writeFile("PLAYER.DAT", PlayerV5(9.0f));
  writeFile("CARD_LAN.~!~", v5Games);  // an earlier run's backup survives a mistyped name
  // Even a stale working file stays, because the missing game file is noticed before any cleaning
  // up.
  writeFile("CARD_LAN.$~$", Bytes(10, 1));
  Snapshot before = snapshot();
  con.keys({'x'});

  EXPECT_EQ(RunHoplet(con, "nosuch.dat"), 1);

  expectErrorBox("game_file_not_found");  // "NOSUCH.DAT is not found in this directory"
  EXPECT_EQ(snapshot(), before);
  EXPECT_EQ(con.screen().attribute(), Attr(7, 0));
}

TEST_F(HopletRun, ASecondRunIsRefusedAndLeavesEveryFileAsItWas) {
  writeFile("CARD_LAN.DAT", v5Games);
  writeFile("PLAYER.DAT", PlayerV5(14.2f));
  ASSERT_EQ(RunHoplet(con, ""), 0);
  // A second conversion would replace the backup with data already converted and so lose the only
  // original; the refusal has to come before any write.
  Snapshot converted = snapshot();
  con.keys({' '});

  EXPECT_EQ(RunHoplet(con, ""), 1);

  expectErrorBox("already_converted");  // "CARD_LAN.DAT is already in the current layout"
  EXPECT_EQ(snapshot(), converted);
  EXPECT_EQ(converted["CARD_LAN.~!~"], v5Games) << "the original data is still kept";
}

TEST_F(HopletRun, AFileWrittenByTheGolfLogIsRefused) {
  // Only the second record carries the tag: one record in the current layout is enough to refuse
  // the whole file.
  auto games = FileOf({FrontNineGame(), FrontNineGame().text(241, 13, "@Cardlan v6.1")});
  writeFile("CARD_LAN.DAT", games);
  Snapshot before = snapshot();
  con.keys({13});
  EXPECT_EQ(RunHoplet(con, ""), 1);
  EXPECT_EQ(snapshot(), before);
}

// What an interrupted run left: the files of the run (each written, flushed and renamed
// whole) that do not block a rerun are put right, the others are refused untouched.
TEST_F(HopletRun, ARerunAfterAnInterruptionDiscardsWorkingFilesAndRestoresPlayerOld) {
  struct Case {
    const char* name;
    std::map<std::string, Bytes> leftovers;  // beside CARD_LAN.DAT (version 5)
    float convertedIndex;                    // the index the player file ends with
  };
  // PLAYER.NEW can be discarded here because a whole player file exists as PLAYER.DAT or
  // PLAYER.OLD. Without PLAYER.DAT, PLAYER.OLD takes its place, and its index 7 reaches the game
  // records too.
  const Case cases[] = {
      {"PLAYER.NEW beside a whole PLAYER.DAT",
       {{"PLAYER.DAT", PlayerV5(3.0f)}, {"player.new", Bytes(128, 0x44)}},
       3.0f},
      {"PLAYER.OLD without PLAYER.DAT", {{"PLAYER.OLD", PlayerV5(7.0f)}}, 7.0f},
      {"PLAYER.OLD and PLAYER.NEW without PLAYER.DAT",
       {{"PLAYER.OLD", PlayerV5(7.0f)}, {"PLAYER.NEW", Bytes(128, 0x44)}},
       7.0f},
      {"working game file", {{"PLAYER.DAT", PlayerV5(3.0f)}, {"card_lan.$~$", Bytes(300, 0x44)}}, 3.0f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case depends on exactly which files exist, so nothing from the case before may remain.
    for (const auto& e : std::filesystem::directory_iterator(folder())) std::filesystem::remove_all(e.path());
    writeFile("CARD_LAN.DAT", v5Games);
    for (const auto& [name, bytes] : c.leftovers) writeFile(name, bytes);
    con = platform::HeadlessConsole();

    ASSERT_EQ(RunHoplet(con, ""), 0);

    // The PLAYER.DAT entry is compared with its own bytes, so this line settles only which files
    // exist and what the other two hold. The player file's index and size are checked after it.
    EXPECT_EQ(snapshot(), (Snapshot{{"CARD_LAN.DAT", ConvertGameFile(v5Games, c.convertedIndex)},
                                    {"CARD_LAN.~!~", v5Games},
                                    {"PLAYER.DAT", fileBytes("PLAYER.DAT")}}));
    EXPECT_EQ(store::GetFloat(fileBytes("PLAYER.DAT"), 0), c.convertedIndex);
    EXPECT_EQ(fileBytes("PLAYER.DAT").size(), 128u);
  }
}

TEST_F(HopletRun, ALeftoverThatMayHoldTheOnlyCopyIsReportedAndNothingChanges) {
  struct Case {
    const char* picture;  // of the box naming the leftover
    std::map<std::string, Bytes> files;
  };
  // PLAYER.OLD beside a whole PLAYER.DAT leaves two candidates. In the other cases PLAYER.NEW is
  // the only whole player file: PLAYER.DAT is absent or 2 bytes long, or PLAYER.OLD is empty.
  // Discarding it, as the test above allows, could lose the golfer's index.
  const Case cases[] = {
      {"player_old", {{"PLAYER.DAT", PlayerV5(3.0f)}, {"PLAYER.OLD", PlayerV5(7.0f)}}},
      {"player_new", {{"player.new", PlayerV5(7.0f)}}},
      {"player_new", {{"PLAYER.DAT", Bytes(2, 0x41)}, {"PLAYER.NEW", PlayerV5(7.0f)}}},
      {"player_new", {{"PLAYER.OLD", Bytes{}}, {"PLAYER.NEW", PlayerV5(7.0f)}}},
  };
  for (const auto& c : cases) {
    for (const auto& e : std::filesystem::directory_iterator(folder())) std::filesystem::remove_all(e.path());
    writeFile("CARD_LAN.DAT", v5Games);
    // An earlier backup has to survive the refusal as well.
    writeFile("CARD_LAN.~!~", Bytes(256, 0x11));
    for (const auto& [name, bytes] : c.files) writeFile(name, bytes);
    Snapshot before = snapshot();
    con = platform::HeadlessConsole();
    con.keys({'q'});

    EXPECT_EQ(RunHoplet(con, ""), 1);

    // "<leftover> is left from an interrupted run", "Restore or remove it, then run again"
    expectErrorBox(std::string("leftover_") + c.picture);
    EXPECT_EQ(snapshot(), before);
  }
}

TEST_F(HopletRun, RefusesToTakeOneOfItsOwnFilesOrAnythingButARegularFileForTheGameFile) {
  writeFile("CARD_LAN.~!~", v5Games);
  writeFile("PLAYER.DAT", PlayerV5(3.0f));
  writeFile("course.dat", Bytes(128, 0x41));
  std::filesystem::create_directory(folder() / "old");
  std::filesystem::create_symlink("COURSE.DAT", folder() / "courses.lnk");
  std::filesystem::create_symlink("nowhere", folder() / "GONE.DAT");
  // The names cover the converter's own files, working names that do not exist yet, other routes
  // to the same file ("old/../course.dat"), folders, links and a device. Comparing the typed text
  // alone would miss several of them.
  for (const char* name : {"card_lan.~!~", "PLAYER.DAT", "./PLAYER.DAT", "old/../course.dat", "Course.Dat",
                           "player.new", "card_lan.$~$", "old", "old/", "courses.lnk", "gone.dat", "/dev/null"}) {
    Snapshot before = snapshot();
    con = platform::HeadlessConsole();
    try {
      RunHoplet(con, name);
      // Records the failure without leaving the test, so the remaining names are still tried.
      ADD_FAILURE() << name << " was taken for a game file";
    } catch (const platform::RunRefused& e) {
      EXPECT_NE(std::string(e.what()).find("cannot be a game file"), std::string::npos) << name << ": " << e.what();
    }
    EXPECT_EQ(snapshot(), before) << name;
  }
}

TEST_F(HopletRun, AGameFileOfMoreThan32767RecordsIsRefusedBeforeAnyChange) {
  writeFile("CARD_LAN.DAT", {});
  // Grows the empty file to 32768 * 256 = 8388608 bytes, one record over the limit, without
  // building the contents in memory. The file must exist before it can be resized, hence the empty
  // write above.
  std::filesystem::resize_file(folder() / "CARD_LAN.DAT", 32768 * 256);
  writeFile("PLAYER.DAT", PlayerV5(3.0f));
  Snapshot before = snapshot();
  try {
    RunHoplet(con, "");
    ADD_FAILURE() << "converted";
  } catch (const platform::RunRefused& e) {
    // The message gives the full path, the record count and the limit, and is compared word for
    // word.
    EXPECT_EQ(std::string(e.what()), (std::filesystem::absolute(folder()) / "CARD_LAN.DAT").string() +
                                         " holds 32768 records (8388608 bytes): a data file can hold at most 32767 "
                                         "records of 256 bytes");
  }
  EXPECT_EQ(snapshot(), before);
}

TEST_F(HopletRun, CardlanDirHoldsTheFilesAndItsCourseFileIsNeverTakenForAGameFile) {
  std::filesystem::create_directory(folder() / "golf");
  writeFile("golf/CARD_LAN.DAT", v5Games);
  writeFile("golf/PLAYER.DAT", PlayerV5(3.0f));
  writeFile("golf/COURSE.DAT", Bytes(128, 0x41));
  // A hard link is a second name for the same file and has no target to follow, so neither name
  // nor path gives it away; only the identity of the file does.
  std::filesystem::create_hard_link(folder() / "golf/COURSE.DAT", folder() / "golf/SEASON.DAT");
  testing_support::ScopedEnvironment env;
  // From here on plain names are looked up in golf/ and not in the folder above it.
  env.set("CARDLAN_DIR", (folder() / "golf").string());

  Snapshot before = snapshot();
  try {
    RunHoplet(con, "season.dat");
    ADD_FAILURE() << "the course file under another name was taken for a game file";
  } catch (const platform::RunRefused& e) {
    EXPECT_NE(std::string(e.what()).find("the data folder's COURSE.DAT under another name"), std::string::npos)
        << e.what();
  }
  EXPECT_EQ(snapshot(), before);

  con = platform::HeadlessConsole();
  ASSERT_EQ(RunHoplet(con, ""), 0);
  EXPECT_EQ(fileBytes("golf/CARD_LAN.DAT"), ConvertGameFile(v5Games, 3.0f));
  EXPECT_EQ(fileBytes("golf/CARD_LAN.~!~"), v5Games);
  // A backup or working file written to the current folder by mistake would raise this count to 2.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder()), {}), 1) << "only golf/";

  // A game file in another folder: the backup and its stale working file are the data
  // folder's, and a file of that name in the current folder is none of hoplet's business.
  std::filesystem::create_directory(folder() / "golf/old");
  writeFile("golf/old/GAMES.DAT", v5Games);
  writeFile("golf/CARD_LAN.$~$", Bytes(10, 0x42));
  writeFile("CARD_LAN.$~$", Bytes(10, 0x43));
  con = platform::HeadlessConsole();
  // The player file was already converted by the run above and does not stop this one; the check
  // for an earlier conversion goes by the game file.
  ASSERT_EQ(RunHoplet(con, (folder() / "golf/old/games.dat").string()), 0);
  EXPECT_EQ(fileBytes("golf/CARD_LAN.~!~"), v5Games);
  EXPECT_FALSE(fileExists("golf/CARD_LAN.$~$"));
  // Same name as the stale working file removed from golf/, but different bytes, so a mix-up of
  // the two folders would show.
  EXPECT_EQ(fileBytes("CARD_LAN.$~$"), Bytes(10, 0x43));
}

}  // namespace
}  // namespace convert
