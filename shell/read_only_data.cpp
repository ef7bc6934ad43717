#include "shell/read_only_data.h"

#include <algorithm>
#include <string>
#include <vector>

#include "platform/colours.h"
#include "platform/files/data_path.h"
#include "platform/files/file_system.h"
#include "store/atomic_replace.h"
#include "toolkit/toolkit.h"

namespace shell {

namespace colour = platform::colour;

namespace {

constexpr int kNoticeTop = 8, kNoticeLeft = 8, kNoticeRight = 72;
constexpr std::size_t kNameRoom = 60;

std::filesystem::path FolderOf(const std::filesystem::path& path) {
  return path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
}

}  // namespace

std::optional<std::filesystem::path> UnwritableDataPath(const store::ShellState& state) {
  auto& fs = platform::Files();
  std::vector<std::filesystem::path> folders{state.DataFolder, FolderOf(state.GameFilePath)};
  std::vector<std::filesystem::path> files;
  for (const auto& data : {state.GameFilePath, state.CourseFilePath(), state.PlayerFilePath()}) {
    const std::filesystem::path replaced = store::FinalLinkTarget(platform::ResolveDataFile(data));
    folders.push_back(FolderOf(replaced));
    if (fs.exists(replaced)) files.push_back(replaced);
  }
  for (auto it = folders.begin(); it != folders.end(); ++it)
    if (std::find(folders.begin(), it, *it) == it && !fs.writable(*it)) return *it;
  for (const auto& file : files)
    if (!fs.writable(file)) return file;
  return std::nullopt;
}

void ShowReadOnlyNotice(platform::Console& con, const std::filesystem::path& unwritable) {
  const std::vector<std::string> lines = {store::kReadOnlyRefusal,
                                          "",
                                          "This cannot be written:",
                                          toolkit::FitName(unwritable.string(), kNameRoom),
                                          "",
                                          "The reviews, the summary and printing work;",
                                          "adding and deleting records do not.",
                                          "",
                                          "[ Hit any Key to continue ]"};
  auto& s = con.screen();
  s.setColor(colour::BrightWhite, colour::Red);
  toolkit::DrawShadowBox(con, kNoticeTop, kNoticeLeft, kNoticeTop + static_cast<int>(lines.size()) + 1, kNoticeRight);
  for (std::size_t i = 0; i < lines.size(); ++i)
    toolkit::CenterText(con, kNoticeTop + 1 + static_cast<int>(i), lines[i]);
  toolkit::WaitForKey(con);
  platform::ForgetLookups();  // the golfer may have changed the files meanwhile
  s.setColor(colour::Grey, colour::Black);
  s.clear();
}

}  // namespace shell
