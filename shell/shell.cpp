#include "shell/shell.h"

#include <cstdlib>
#include <optional>

#include "platform/colours.h"
#include "platform/files/data_folder.h"
#include "platform/files/data_path.h"
#include "shell/clock_tick.h"
#include "shell/data_files.h"
#include "shell/main_menu.h"
#include "shell/read_only_data.h"
#include "shell/start_up.h"
#include "store/bytes.h"
#include "store/data_folder_names.h"
#include "store/game_file_name.h"
#include "store/leftover_files.h"
#include "toolkit/toolkit.h"

namespace shell {

namespace colour = platform::colour;

namespace {

store::ShellState StartUp(platform::Console& con, std::string_view commandLine) {
  con.installTick([&con] { ClockTick(con); });
  auto& s = con.screen();
  s.setRows(25);
  s.setColor(colour::Grey, colour::Black);
  s.clear();
  toolkit::KeyLocksOff(con);

  store::ShellState state;
  state.SelectHint = MakeSelectHint();
  store::GameFile gameFile = store::GameFileFromCommandLine(commandLine);
  state.GameFileName = gameFile.shownName;
  state.DataFolder = platform::DataFolder(store::kDataFolderSetting);
  state.GameFilePath = platform::InDataFolder(gameFile.path, state.DataFolder);
  state.GolferName = GolferNameFromSettings();
  return state;
}

void Quit(platform::Console& con) {
  con.stopTick();
  auto& s = con.screen();
  s.setColor(colour::Grey, colour::Black);
  s.clear();
}

}  // namespace

int RunCardlan(platform::Console& con, std::string_view commandLine) {
  store::ShellState state = StartUp(con, commandLine);
  // The checks of the start look each data file up once, up to the first reading; the
  // notices that wait for the golfer forget what was looked up.
  std::optional<platform::LookupPass> startUpLookups(std::in_place);
  const platform::FolderLock lock = TakeDataFolders(state);
  const char* home = std::getenv("HOME");
  con.setWindowTitle(WindowTitleOf(state, home ? home : ""));
  // Data that cannot be written is only looked at: nothing is recovered, started or changed.
  if (auto unwritable = UnwritableDataPath(state)) {
    state.DataReadOnly = true;
    ShowReadOnlyNotice(con, *unwritable);
  } else {
    ConfirmNewGameFile(con, state, !store::Trim(commandLine).empty());
    if (auto kept = store::RecoverLeftoverFiles(state); !kept.empty()) ShowKeptBackups(con, kept);
  }
  if (auto damaged = DamagedDataFiles(state); !damaged.empty()) ShowDamagedFiles(con, damaged);
  for (;;) {
    RereadDataFiles(state);
    startUpLookups.reset();  // the screens change the files
    const MenuChoice choice = MainMenu(con, state);
    if (choice == MenuChoice::Quit) break;
    if (auto refusal = RefusalFor(choice, state)) {
      ShowRefusal(con, *refusal);
    } else {
      RunChosenScreen(con, state, choice);
    }
  }
  Quit(con);
  return 0;
}

}  // namespace shell
