#include "shell/start_up.h"

#include <pwd.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>

#include "platform/colours.h"
#include "platform/text/locale_text.h"
#include "platform/run_refused.h"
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
  if (!store::Trim(fullName).empty()) return fullName;
  return entry->pw_name ? entry->pw_name : "";
}

std::filesystem::path GameFolder(const store::ShellState& state) {
  return state.GameFilePath.has_parent_path() ? state.GameFilePath.parent_path() : std::filesystem::path(".");
}

}  // namespace

std::string GolferNameFromSettings() {
  const char* setting = std::getenv("CARDLAN_GOLFER");
  std::string name = platform::LocaleTextToCp437(setting ? setting : AccountName());
  if (name.size() > kGolferNameLength) name.resize(kGolferNameLength);
  return store::TrimRight(name);
}

std::string MakeSelectHint() { return " Select \x18\x19 \x11\xC4\xD9"; }

platform::FolderLock TakeDataFolders(const store::ShellState& state) {
  const store::GameFile gameFile{state.GameFileName, state.GameFilePath};
  if (auto refusal = store::GameFileRefusal(gameFile, state.DataFolder)) throw platform::RunRefused(*refusal);
  platform::FolderLock lock = platform::FolderLock::Take(
      {state.DataFolder, GameFolder(state), store::ReplacedFolder(state.GameFilePath),
       store::ReplacedFolder(state.CourseFilePath()), store::ReplacedFolder(state.PlayerFilePath())},
      store::kDataFolderPrograms);
  for (auto refusal : {store::OversizeRefusal(state.GameFilePath, store::GameRecord::kLength),
                       store::OversizeRefusal(state.CourseFilePath(), store::CourseRecord::kLength)}) {
    if (refusal) throw platform::RunRefused(*refusal);
  }
  return lock;
}

void ShowKeptBackups(platform::Console& con, const std::vector<std::filesystem::path>& backups) {
  std::vector<std::string> lines = {"A backup left by an interrupted deletion is kept:", ""};
  for (std::size_t i = 0; i < std::min(backups.size(), kNoticeNames); ++i)
    lines.push_back(toolkit::FitName(backups[i].string(), kNoticeNameRoom));
  for (const char* line : {"", "It may hold records that are not in the data file.",
                           "Restore it or move it away, and this notice ends.", "", "[ Hit any Key to continue ]"})
    lines.push_back(line);
  auto& s = con.screen();
  s.setColor(colour::BrightWhite, colour::Red);
  const int bottom = kNoticeTop + static_cast<int>(lines.size()) + 1;
  toolkit::DrawShadowBox(con, kNoticeTop, kNoticeLeft, bottom, kNoticeRight);
  for (std::size_t i = 0; i < lines.size(); ++i)
    toolkit::CenterText(con, kNoticeTop + 1 + static_cast<int>(i), lines[i]);
  toolkit::WaitForKey(con);
  s.setColor(colour::Grey, colour::Black);
  s.clear();
}

}  // namespace shell
