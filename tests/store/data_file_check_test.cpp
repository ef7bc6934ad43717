/*
 * Checks how damaged game and course files are described. Bytes are written into the test's data
 * folder, the check runs on them, and the reported problems are compared word for word. A game
 * case starts from five sound encoded records, alters them and may add stray bytes, so its
 * problems come from its own changes. A missing file gives no report and must not be created by
 * being checked.
 */
#include "store/data_file_check.h"

#include <gtest/gtest.h>

#include <limits>

#include "store/records.h"
#include "support/headless_fixture.h"

namespace {

using store::CourseRecord;
using store::GameRecord;

class DataFileCheckTest : public testing_support::DataFolderTest {
 protected:
  static std::vector<std::uint8_t> GamesBytes(const std::vector<GameRecord>& games) {
    std::vector<std::uint8_t> bytes;
    for (const GameRecord& g : games) {
      const auto b = g.Encode();
      bytes.insert(bytes.end(), b.begin(), b.end());
    }
    return bytes;
  }
  static GameRecord SavedGame() {
    GameRecord g;
    g.HolesPlayed = 18;
    g.TotalStrokes = 85;
    g.SavedFlag = 1;
    return g;
  }
  // A check that returns no report counts as an empty list, which is what the sound cases expect.
  // Comparing the bytes afterwards shows that the check left the file as it was.
  std::vector<std::string> problemsOfGames(const std::vector<std::uint8_t>& bytes) {
    writeFile("CARD_LAN.DAT", bytes);
    const auto damaged = store::CheckGameFile("CARD_LAN.DAT");
    EXPECT_EQ(fileBytes("CARD_LAN.DAT"), bytes) << "only read";
    return damaged ? damaged->problems : std::vector<std::string>{};
  }
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInfinity = std::numeric_limits<float>::infinity();

TEST_F(DataFileCheckTest, NamesWhatIsWrongWithAGameFile) {
  struct Case {
    const char* what;
    std::function<void(std::vector<GameRecord>&)> change;
    std::size_t extraBytes;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {"sound", [](auto&) {}, 0, {}},
      {"odd but possible old values",
       [](auto& g) {
         g[0].HolesPlayed = 7;
         g[1].NinesCode = "     ";
         g[2].SavedFlag = 2;  // chosen for deletion: the next compaction drops it, as meant
         g[3].SavedFlag = 0;
         g[4].SavedFlag = -1;
         g[0].GreenFee = 1e30f;
       },
       0,
       {}},
      {"a trailing partial record", [](auto&) {}, 44, {"1324 bytes: not a whole number of 256-byte records"}},
      {"status words above 2",
       [](auto& g) {
         // Records are reported from 1 while the vector counts from 0, so g[1] and g[4] are
         // records 2 and 5.
         g[1].SavedFlag = 3;
         g[4].SavedFlag = 32767;
       },
       0,
       {"status word above 2: records 2 and 5"}},
      {"numbers not finite",
       [](auto& g) {
         // Two bad numbers in one record name it once: g[2] gives a single mention of record 3.
         g[2].TotalStrokes = kNaN;
         g[2].NetScore = kInfinity;
         g[3].PlayerIndex = -kInfinity;
       },
       0,
       {"a number not finite: records 3 and 4"}},
      {"everything",
       [](auto& g) {
         // Problems come in a fixed order: size, status words, numbers. Five records are still
         // listed in full.
         for (auto& game : g) game.SavedFlag = 7;
         g[0].CartFee = kNaN;
       },
       10,
       {"1290 bytes: not a whole number of 256-byte records", "status word above 2: records 1, 2, 3, 4 and 5",
        "a number not finite: record 1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<GameRecord> games(5, SavedGame());
    c.change(games);
    std::vector<std::uint8_t> bytes = GamesBytes(games);
    // Five records take 1280 bytes, so 44 more make 1324 and 10 more make 1290; neither tail is
    // long enough to be a sixth record.
    bytes.resize(bytes.size() + c.extraBytes, 0x41);
    EXPECT_EQ(problemsOfGames(bytes), c.problems);
  }
}

TEST_F(DataFileCheckTest, ManyRecordsAreCountedBeyondTheFirstFive) {
  std::vector<GameRecord> games(300, SavedGame());
  // Indexes 100 to 290 in steps of 10 are 20 records: 101 to 141 are named and the other 15 only
  // counted.
  for (std::size_t i = 100; i < 300; i += 10) games[i].SavedFlag = 9;  // across blocks of reading
  EXPECT_EQ(problemsOfGames(GamesBytes(games)),
            std::vector<std::string>{"status word above 2: records 101, 111, 121, 131, 141 and 15 more"});
}

TEST_F(DataFileCheckTest, AForeignCourseFileAndTheLineForAMessage) {
  CourseRecord course;
  course.SavedFlag = 1;
  course.Slope = kNaN;
  const auto encoded = course.Encode();
  std::vector<std::uint8_t> bytes(encoded.begin(), encoded.end());
  // 300 bytes are two records of 128 and a tail of 44; resize keeps the first record's bytes.
  bytes.resize(300, 0xFF);  // a second record of NaNs and a status word of -1
  writeFile("course.dat", bytes);
  const auto damaged = store::CheckCourseFile("COURSE.DAT");  // found whatever its case
  ASSERT_TRUE(damaged);
  EXPECT_EQ(damaged->path.filename(), "course.dat");
  EXPECT_EQ(store::DamageLine(*damaged),
            damaged->path.string() +
                ": 300 bytes: not a whole number of 128-byte records; a number not finite: records 1 and 2 (used as "
                "read, nothing changed)");
}

TEST_F(DataFileCheckTest, AMissingFileIsNotDamagedAndStaysMissing) {
  EXPECT_FALSE(store::CheckGameFile("CARD_LAN.DAT"));
  EXPECT_FALSE(store::CheckCourseFile("COURSE.DAT"));
  EXPECT_FALSE(fileExists("CARD_LAN.DAT"));
  EXPECT_FALSE(fileExists("COURSE.DAT"));
}

}  // namespace
