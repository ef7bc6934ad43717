// What the shell settles once at start-up besides the game file: the golfer's name, the
// hint under the menu items, the checks that refuse a run before anything is touched,
// the lock on the data folders, and the notice of backups kept.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/files/folder_lock.h"
#include "store/data_file_check.h"
#include "store/shell_state.h"

namespace shell {

// CARDLAN_GOLFER when set, else the account's full name (up to the first comma), else
// the login name; CP437, at most 30 characters, trailing blanks removed.
std::string GolferNameFromSettings();

// " Select ", the up and down arrows, a blank and a picture of the Enter key.
std::string MakeSelectHint();

// Locks the data folder and the game file's folder for the run, after refusing a game
// file that cannot be one; then refuses a game or course file of more than 32767
// records. Each refusal throws platform::RunRefused before any file is changed.
platform::FolderLock TakeDataFolders(const store::ShellState& state);

// Names the backups kept at start-up in a box (bright white on red) and waits for a key.
void ShowKeptBackups(platform::Console& con, const std::vector<std::filesystem::path>& backups);

// The game file and COURSE.DAT when damaged or written by something else (see
// store/data_file_check.h).
std::vector<store::DamagedFile> DamagedDataFiles(const store::ShellState& state);
// Names them with what is wrong in a box (bright white on red) and waits for a key; the
// files are then used as read.
void ShowDamagedFiles(platform::Console& con, const std::vector<store::DamagedFile>& damaged);

// A game file named on the command line that does not exist yet is started only when the
// golfer answers y to a box naming it and its folder; any other key ends the run
// (platform::RunRefused, nothing created). The default game file is created unasked.
void ConfirmNewGameFile(platform::Console& con, const store::ShellState& state, bool named);

// The window's title for the run: "cardlan - CARD_LAN.DAT in ~/golf", the game file's
// name as it is (or will be) on disk and its folder, the home folder written as "~".
std::string WindowTitleOf(const store::ShellState& state, std::string_view home);

}  // namespace shell
