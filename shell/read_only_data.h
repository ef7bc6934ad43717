// Data that can be looked at but not changed: a season kept read-only (a backup copy, a
// shared folder, a read-only disk). The run goes on with everything that only reads.
#pragma once

#include <filesystem>
#include <optional>

#include "platform/console.h"
#include "store/shell_state.h"

namespace shell {

// The first data file or folder a save or a deletion would have to write and may not:
// the folders the replaces write in and the data files that exist. Nothing when all of
// them can be written.
std::optional<std::filesystem::path> UnwritableDataPath(const store::ShellState& state);

// The start-up notice that the data is read-only, naming what cannot be written; waits
// for a key.
void ShowReadOnlyNotice(platform::Console& con, const std::filesystem::path& unwritable);

}  // namespace shell
