// The replaces of a deletion and of the index save on the real file system, with what a
// shared folder or a golfer's own set-up may put in their way: links under the working
// names, data files that are links to another folder, private and group-writable modes,
// files owned by the golfer while root runs the program.
#include <gtest/gtest.h>

#include <grp.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "platform/files/file_error.h"
#include "platform/keys.h"
#include "reports/handicap_index.h"
#include "reports/record_deletion.h"
#include "shell/data_files.h"
#include "store/player_file.h"
#include "support/faulty_file_system.h"
#include "support/outside_folder_fixture.h"
#include "support/planting_file_system.h"
#include "tests/shell/shell_files.h"

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

Bytes PlayerBytes() {
  store::PlayerRecord p;
  p.Index = 4.5f;
  p.PlayerName = std::string(122, 'o');
  p.IndexSaved = 1;
  auto b = p.Encode();
  return {b.begin(), b.end()};
}

// One screen that replaces one data file through one working file.
struct Replacement {
  const char* name;
  const char* dataFile;
  const char* workName;
  std::function<void(platform::HeadlessConsole&, store::ShellState&)> run;
};

const Replacement kReplacements[] = {
    {"game deletion", "CARD_LAN.DAT", "RECORD.$!$",
     [](auto& con, auto& state) {
       con.line("2").keys({'y'});
       reports::DeleteGameRecord(con, state);
     }},
    {"course deletion", "COURSE.DAT", "COURSE.$!$",
     [](auto& con, auto& state) {
       con.line("1").keys({'y'});
       reports::DeleteCourseRecord(con, state);
     }},
    {"index save", "PLAYER.DAT", "PLAYER.$!$",
     [](auto& con, auto& state) {
       con.line("90").line("95").line("88").line("85").line("100").keys({'y'});
       con.line("course 1").keys({platform::key::Space});
       reports::HandicapIndex(con, state, state.Player);
     }},
};

class ReplaceSafetyTest : public testing_support::DataFolderWithOutsideTest {
 protected:
  // The three data files, each written through any link that stands under its name.
  void layOut() {
    for (const auto& e : fs::directory_iterator(folder())) fs::remove_all(e.path());
    writeFile("CARD_LAN.DAT", shell_test::GameFileBytes(3));
    writeFile("COURSE.DAT", shell_test::CourseFileBytes(2));
    writeFile("PLAYER.DAT", PlayerBytes());
  }

  void run(const Replacement& r) {
    con = platform::HeadlessConsole();
    store::ShellState st = state();
    shell::RereadDataFiles(st);
    r.run(con, st);
  }

  // The data file's bytes after the screen ran on plain files.
  Bytes replacedBytes(const Replacement& r) {
    layOut();
    run(r);
    Bytes after = fileBytes(r.dataFile);
    layOut();
    EXPECT_NE(after, fileBytes(r.dataFile)) << r.name << " changed nothing";
    return after;
  }

  void setUmask(mode_t mask) { umask(mask); }

  // The names in a folder besides those given.
  static std::vector<std::string> OthersIn(const fs::path& dir, const std::vector<std::string>& expected) {
    std::vector<std::string> others;
    for (const auto& e : fs::directory_iterator(dir)) {
      std::string name = e.path().filename().string();
      if (std::find(expected.begin(), expected.end(), name) == expected.end()) others.push_back(name);
    }
    return others;
  }
};

// A link under the working name, planted before the screen runs (while the menu shows):
// to a file outside the folder, and dangling into the outside folder.
TEST_F(ReplaceSafetyTest, ALinkUnderTheWorkingNameIsNeverWrittenThrough) {
  const Bytes precious(300, 0x42);
  for (const Replacement& r : kReplacements) {
    const Bytes expected = replacedBytes(r);
    for (bool dangling : {false, true}) {
      SCOPED_TRACE(std::string(r.name) + (dangling ? ", dangling link" : ", link to an outside file"));
      layOut();
      fs::path victim = outside() / "victim";
      fs::remove(victim);
      if (!dangling) {
        WriteBytesAt(victim, precious);
      }
      fs::create_symlink(victim, folder() / r.workName);

      run(r);

      if (dangling) {
        EXPECT_FALSE(fs::exists(fs::symlink_status(victim))) << "a file was created outside the folder";
      } else {
        EXPECT_EQ(BytesAt(victim), precious) << "the outside file was written";
      }
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder() / r.dataFile)));
      EXPECT_EQ(fileBytes(r.dataFile), expected);
      EXPECT_FALSE(fs::exists(fs::symlink_status(folder() / r.workName)));
      if (HasFailure()) return;
    }
  }
}

// A link planted under the working name in the instant before the working file is made
// (another user racing the program): the file is not made through it, the replace fails
// (its box waits for a key) and the data file is left as it was.
TEST_F(ReplaceSafetyTest, ALinkPlantedJustBeforeTheWorkingFileIsMadeStopsTheReplace) {
  const Bytes precious(300, 0x42);
  for (const Replacement& r : kReplacements) {
    SCOPED_TRACE(r.name);
    layOut();
    fs::path victim = outside() / "victim";
    WriteBytesAt(victim, precious);
    const Bytes before = fileBytes(r.dataFile);
    testing_support::PlantingFileSystem planting(folder() / r.workName, victim);
    {
      testing_support::ScopedFileSystem use(planting);
      EXPECT_THROW(run(r), platform::ScriptExhausted);
    }
    EXPECT_TRUE(onScreen("File exists"));
    EXPECT_TRUE(planting.planted());
    EXPECT_EQ(BytesAt(victim), precious) << "the outside file was written";
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(folder() / r.dataFile)));
    EXPECT_EQ(fileBytes(r.dataFile), before);
  }
}

// A data file kept in another folder and linked into the data folder: absolute, relative,
// and through a second link in a third folder.
struct LinkLayout {
  const char* name;
  const char* linkText;    // what the data file's link holds
  const char* secondLink;  // a link beside the first target, or null
  const char* secondText;
  const char* finalFile;  // the file the chain ends at, under the outside folder
};

const LinkLayout kLinkLayouts[] = {
    {"absolute link", "", nullptr, nullptr, "kept/real.dat"},
    {"relative link", "../OUTSIDE/kept/real.dat", nullptr, nullptr, "kept/real.dat"},
    {"chain of two relative links", "../OUTSIDE/hop/step.dat", "hop/step.dat", "../kept/real.dat", "kept/real.dat"},
};

TEST_F(ReplaceSafetyTest, ADataFileThatIsALinkStaysALinkAndItsTargetIsReplaced) {
  for (const Replacement& r : kReplacements) {
    const Bytes expected = replacedBytes(r);
    for (const LinkLayout& l : kLinkLayouts) {
      SCOPED_TRACE(std::string(r.name) + ", " + l.name);
      layOut();
      for (const char* dir : {"kept", "hop"}) {
        fs::remove_all(outside() / dir);
        fs::create_directory(outside() / dir);
      }
      fs::path real = outside() / l.finalFile;
      fs::rename(folder() / r.dataFile, real);
      std::string text = l.linkText;
      if (text.empty()) text = real.string();
      const std::string relativeOutside = "../" + outside().filename().string();
      if (text.starts_with("../OUTSIDE")) text.replace(0, 10, relativeOutside);
      fs::create_symlink(text, folder() / r.dataFile);
      if (l.secondLink) fs::create_symlink(l.secondText, outside() / l.secondLink);

      run(r);

      ASSERT_TRUE(fs::is_symlink(folder() / r.dataFile));
      EXPECT_EQ(fs::read_symlink(folder() / r.dataFile).string(), text);
      if (l.secondLink) {
        EXPECT_EQ(fs::read_symlink(outside() / l.secondLink).string(), l.secondText);
      }
      EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(real)));
      EXPECT_EQ(BytesAt(real), expected);
      EXPECT_EQ(OthersIn(outside() / "kept", {"real.dat"}), std::vector<std::string>{}) << "left beside the target";
      EXPECT_EQ(OthersIn(folder(), {"CARD_LAN.DAT", "COURSE.DAT", "PLAYER.DAT"}), std::vector<std::string>{});
      if (HasFailure()) return;
    }
  }
}

// A missing data file under a link to nothing (planted in a shared folder, or leading to a
// disk not mounted) is not created where the link leads: reading the files fails naming it.
TEST_F(ReplaceSafetyTest, AMissingDataFileIsNeverCreatedThroughALinkToNothing) {
  for (const char* dataFile : {"COURSE.DAT", "PLAYER.DAT"}) {
    SCOPED_TRACE(dataFile);
    layOut();
    const fs::path victim = outside() / "victim";
    fs::remove(victim);
    fs::remove(folder() / dataFile);
    fs::create_symlink(victim, folder() / dataFile);
    store::ShellState st = state();
    try {
      shell::RereadDataFiles(st);
      ADD_FAILURE() << "the files were read";
    } catch (const platform::FileError& e) {
      EXPECT_EQ(fs::path(e.file()).filename(), dataFile);
      EXPECT_EQ(e.reason(), "it is a link to nothing");
    }
    EXPECT_FALSE(fs::exists(fs::symlink_status(victim))) << "a file was created outside the folder";
    EXPECT_TRUE(fs::is_symlink(folder() / dataFile));
  }
}

// The replaced file keeps its mode whatever the umask: a private file stays private and a
// group's file stays writable by the group.
TEST_F(ReplaceSafetyTest, ModeSurvivesAReplaceUnderAnyUmask) {
  for (const Replacement& r : kReplacements) {
    for (mode_t mode : {0600u, 0664u, 0640u}) {
      for (mode_t mask : {022u, 077u}) {
        SCOPED_TRACE(std::string(r.name) + ", mode " + std::to_string(mode) + ", umask " + std::to_string(mask));
        layOut();
        fs::permissions(folder() / r.dataFile, static_cast<fs::perms>(mode));
        setUmask(mask);
        run(r);
        setUmask(022);
        EXPECT_EQ(ModeOf(folder() / r.dataFile), mode);
      }
    }
  }
}

// Run as root over a golfer's files, a replace hands the golfer back a file they own.
TEST_F(ReplaceSafetyTest, OwnerAndGroupSurviveAReplaceRunAsRoot) {
  if (geteuid() != 0) GTEST_SKIP() << "giving a file to another owner needs root: not checked in this run";
  constexpr uid_t kGolfer = 65534;
  constexpr gid_t kGroup = 65533;
  for (const Replacement& r : kReplacements) {
    SCOPED_TRACE(r.name);
    layOut();
    ASSERT_EQ(chown((folder() / r.dataFile).c_str(), kGolfer, kGroup), 0);
    fs::permissions(folder() / r.dataFile, static_cast<fs::perms>(0600));
    run(r);
    struct stat st {};
    ASSERT_EQ(stat((folder() / r.dataFile).c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, kGolfer);
    EXPECT_EQ(st.st_gid, kGroup);
    EXPECT_EQ(st.st_mode & 07777, 0600u);
  }
}

// In a group-shared folder a golfer who may not give the file back to its owner still
// gives it the group and the group's write: the index saved by another member of the group.
TEST_F(ReplaceSafetyTest, AGroupMemberSavingKeepsTheGroupAndItsWrite) {
  if (geteuid() != 0) GTEST_SKIP() << "making a second user for the run needs root: not checked in this run";
  constexpr uid_t kOwner = 65532, kMember = 65534;
  constexpr gid_t kGroup = 65533;
  layOut();
  fs::permissions(folder(), static_cast<fs::perms>(0777));
  ASSERT_EQ(chown((folder() / "PLAYER.DAT").c_str(), kOwner, kGroup), 0);
  fs::permissions(folder() / "PLAYER.DAT", static_cast<fs::perms>(0664));

  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    // The member of the group, in a process of its own, under the common umask.
    gid_t groups[] = {kGroup};
    if (setgroups(1, groups) != 0 || setgid(kMember) != 0 || setuid(kMember) != 0) _exit(2);
    umask(022);
    try {
      store::PlayerRecord p;
      p.Index = 9.5f;
      p.IndexSaved = 1;
      store::SavePlayerRecord(state(), p);
    } catch (...) {
      _exit(3);
    }
    _exit(0);
  }
  int status = 0;
  ASSERT_EQ(waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFEXITED(status));
  ASSERT_EQ(WEXITSTATUS(status), 0) << "the save failed in the member's process";
  struct stat st {};
  ASSERT_EQ(stat((folder() / "PLAYER.DAT").c_str(), &st), 0);
  EXPECT_EQ(st.st_uid, kMember) << "only root gives a file away";
  EXPECT_EQ(st.st_gid, kGroup);
  EXPECT_EQ(st.st_mode & 07777, 0664u);
}

}  // namespace
