/*
 * Works out the golfer's name, the menu hint and the window title, and runs the checks and
 * questions that can end a run early. A refusal travels as platform::RunRefused, thrown by
 * TakeDataFolders and ConfirmNewGameFile. The lock TakeDataFolders returns belongs to the caller,
 * who has to keep it while the files are in use. What DamagedDataFiles finds is laid out by
 * ShowDamagedFiles, and every box is drawn by ShowNoticeBox. After each wait for a key the
 * remembered file lookups are dropped, so later code looks at the disk afresh.
 */
#include "shell/start_up.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/colours.h"
#include "platform/files/data_path.h"
#include "platform/files/file_system.h"
#include "platform/run_refused.h"
#include "platform/text/locale_text.h"
#include "store/atomic_replace.h"
#include "store/bytes.h"
#include "store/data_folder_names.h"
#include "store/game_file_name.h"
#include "store/record_file.h"
#include "toolkit/toolkit.h"

namespace shell {

namespace colour = platform::colour;

namespace {

constexpr std::size_t kGolferNameLength = 30;

// The kept-backup notice: its box, and how many names it lists at most.
constexpr int kNoticeTop = 7, kNoticeLeft = 8, kNoticeRight = 72;
constexpr std::size_t kNoticeNames = 6;
constexpr std::size_t kNoticeNameRoom = 60;  // inside the frame, a blank either side

// The passwd entry's full name up to its first comma, else the login name.
std::string AccountName() {
  const passwd* entry = getpwuid(getuid());
  if (entry == nullptr) return {};
  std::string fullName = entry->pw_gecos ? entry->pw_gecos : "";
  fullName = fullName.substr(0, fullName.find(','));
  // A full name of nothing but blanks counts as none, so the login name steps in.
  if (!store::Trim(fullName).empty()) return fullName;
  return entry->pw_name ? entry->pw_name : "";
}

std::filesystem::path GameFolder(const store::ShellState& state) {
  // A bare name such as CARD_LAN.DAT has an empty parent path, which names no folder to lock; "."
  // stands for it.
  return state.GameFilePath.has_parent_path() ? state.GameFilePath.parent_path() : std::filesystem::path(".");
}

// The folder the game file lies in, absolute and without "." or "..".
std::filesystem::path AbsoluteGameFolder(const store::ShellState& state) {
  std::filesystem::path folder = std::filesystem::absolute(GameFolder(state)).lexically_normal();
  // A bare file name gives the folder ".", which in /golf becomes "/golf/." and then "/golf/"; its
  // parent path is "/golf". The root has no relative part and keeps its slash.
  if (folder.has_relative_path() && folder.filename().empty()) folder = folder.parent_path();  // no trailing "/"
  return folder;
}

// A start-up box (bright white on red) of centred lines.
void ShowNoticeBox(platform::Console& con, const std::vector<std::string>& lines) {
  auto& s = con.screen();
  s.setColor(colour::BrightWhite, colour::Red);
  // The lines start one row below the top edge: six of them fill rows 8 to 13 and the bottom edge
  // falls on row 14.
  const int bottom = kNoticeTop + static_cast<int>(lines.size()) + 1;
  toolkit::DrawShadowBox(con, kNoticeTop, kNoticeLeft, bottom, kNoticeRight);
  for (std::size_t i = 0; i < lines.size(); ++i)
    toolkit::CenterText(con, kNoticeTop + 1 + static_cast<int>(i), lines[i]);
}

// The box, a wait for any key, and the screen cleared for what follows.
void ShowNotice(platform::Console& con, const std::vector<std::string>& lines) {
  ShowNoticeBox(con, lines);
  toolkit::WaitForKey(con);
  platform::ForgetLookups();  // the golfer may have changed the files meanwhile
  auto& s = con.screen();
  s.setColor(colour::Grey, colour::Black);
  s.clear();
}

}  // namespace

std::string GolferNameFromSettings() {
  const char* setting = std::getenv("CARDLAN_GOLFER");
  // Only an unset variable falls back to the account; one set to nothing gives an empty name.
  // Converting comes before the cut because CP437 takes one byte a character, so 30 bytes are 30
  // characters and none is split.
  std::string name = platform::LocaleTextToCp437(setting ? setting : AccountName());
  if (name.size() > kGolferNameLength) name.resize(kGolferNameLength);
  // Trimmed last, since the cut itself can leave a blank at the end.
  return store::TrimRight(name);
}

std::string MakeSelectHint() { return " Select \x18\x19 \x11\xC4\xD9"; }

platform::FolderLock TakeDataFolders(const store::ShellState& state) {
  const store::GameFile gameFile{state.GameFileName, state.GameFilePath};
  if (auto refusal = store::GameFileRefusal(gameFile, state.DataFolder)) throw platform::RunRefused(*refusal);
  // A rewrite makes its working file beside the file a link leads to, so those folders are locked
  // too, not just the ones named.
  platform::FolderLock lock = platform::FolderLock::Take(
      {state.DataFolder, GameFolder(state), store::ReplacedFolder(state.GameFilePath),
       store::ReplacedFolder(state.CourseFilePath()), store::ReplacedFolder(state.PlayerFilePath())},
      store::kDataFolderPrograms);
  // Measured under the lock, so the other program that takes turns here cannot change the sizes
  // afterwards. Both files are measured before the loop starts; if both are too long, the game
  // file's refusal is the one thrown.
  for (auto refusal : {store::OversizeRefusal(state.GameFilePath, store::GameRecord::kLength),
                       store::OversizeRefusal(state.CourseFilePath(), store::CourseRecord::kLength)}) {
    if (refusal) throw platform::RunRefused(*refusal);
  }
  return lock;
}

void ShowKeptBackups(platform::Console& con, const std::vector<std::filesystem::path>& backups) {
  std::vector<std::string> lines = {"A backup left by an interrupted deletion is kept:", ""};
  // The cap bounds the box: 2 + 6 + 5 = 13 lines at most, with the bottom edge on row 21.
  for (std::size_t i = 0; i < std::min(backups.size(), kNoticeNames); ++i)
    lines.push_back(toolkit::FitName(backups[i].string(), kNoticeNameRoom));
  for (const char* line : {"", "It may hold records that are not in the data file.",
                           "Restore it or move it away, and this notice ends.", "", "[ Hit any Key to continue ]"})
    lines.push_back(line);
  ShowNotice(con, lines);
}

std::vector<store::DamagedFile> DamagedDataFiles(const store::ShellState& state) {
  std::vector<store::DamagedFile> damaged;
  if (auto game = store::CheckGameFile(state.GameFilePath)) damaged.push_back(*game);
  if (auto courses = store::CheckCourseFile(state.CourseFilePath())) damaged.push_back(*courses);
  return damaged;
}

void ShowDamagedFiles(platform::Console& con, const std::vector<store::DamagedFile>& damaged) {
  std::vector<std::string> lines = {"Damaged, or not written by Cardlan v6.1:"};
  for (const store::DamagedFile& file : damaged) {
    lines.push_back("");
    lines.push_back(toolkit::FitName(file.path.string(), kNoticeNameRoom));
    for (const std::string& problem : file.problems) lines.push_back(problem);
  }
  // Expects at least one damaged file; an empty list would still get the plural wording.
  const char* usedAsRead = damaged.size() == 1 ? "It is used as it is read; nothing in it is changed."
                                               : "They are used as they are read; nothing in them is changed.";
  for (const char* line : {"", usedAsRead, "", "[ Hit any Key to continue ]"}) lines.push_back(line);
  ShowNotice(con, lines);
}

void ConfirmNewGameFile(platform::Console& con, const store::ShellState& state, bool named) {
  // The lookup goes through ResolveDataFile, so a file whose name differs only in case counts as
  // existing and nothing is asked.
  if (!named || platform::Files().exists(platform::ResolveDataFile(state.GameFilePath))) return;
  const std::string name = platform::ResolveDataFile(state.GameFilePath).filename().string();
  const std::string folder = AbsoluteGameFolder(state).string();
  ShowNoticeBox(con, {"There is no game file", toolkit::FitName(name, kNoticeNameRoom), "in the folder",
                      toolkit::FitName(folder, kNoticeNameRoom), "", "Start a new game file? [y/N]"});
  // The key itself matters here, so ShowNotice, which drops it, cannot be used. Enter counts as
  // no.
  const bool start = toolkit::ReadUpperKey(con) == 'Y';
  platform::ForgetLookups();  // the golfer may have changed the files meanwhile
  auto& s = con.screen();
  s.setColor(colour::Grey, colour::Black);
  s.clear();
  // Thrown after the screen is cleared, with name and folder in full where the box had them fitted
  // to its width.
  if (!start) throw platform::RunRefused("no game file started: " + name + " does not exist in " + folder);
}

std::string WindowTitleOf(const store::ShellState& state, std::string_view home) {
  std::string folder = AbsoluteGameFolder(state).string();
  const std::string homeFolder = std::filesystem::path(home).lexically_normal().string();
  // An empty home would make back() below undefined, and a home of "/" would trim to nothing and
  // turn every folder into "~/...".
  if (!home.empty() && homeFolder != "/") {
    const std::string trimmedHome = homeFolder.back() == '/' ? homeFolder.substr(0, homeFolder.size() - 1) : homeFolder;
    if (folder == trimmedHome) {
      // The added "/" keeps /home/golf2 from passing as a folder inside /home/golf, while
      // /home/golf/cards becomes "~/cards".
      folder = "~";
    } else if (folder.starts_with(trimmedHome + "/")) {
      folder = "~" + folder.substr(trimmedHome.size());
    }
  }
  return "cardlan - " + platform::ResolveDataFile(state.GameFilePath).filename().string() + " in " + folder;
}

}  // namespace shell
