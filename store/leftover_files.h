// What start-up does with the files an interrupted run left behind. The working names
// (RECORD.$!$, COURSE.$!$, PLAYER.$!$, CARD_LAN.$~$) say nothing of the file they came
// from, and a rewrite never leaves the only copy of anything under one, so whatever
// stands under a working name is discarded. A backup (XGAMESX.!$!, XCOURSEX.!$!) can only
// be the old program's, left between its two renames: it is given back only to the
// default file it came from, when that file is missing; otherwise it is kept untouched
// and named to the golfer.
#pragma once

#include <filesystem>
#include <vector>

#include "store/shell_state.h"

namespace store {

// Discards every leftover working file beside the data files, restores what a backup can
// be given back to, and returns the backups kept (to be named in a notice).
std::vector<std::filesystem::path> RecoverLeftoverFiles(const ShellState& state);

// Removes every entry named like the path (as given, in upper or in lower case), of any
// kind but a folder (a link is removed itself, never its target).
void DiscardEntriesNamed(const std::filesystem::path& path);

// PLAYER.DAT in the folder is whole: a regular file holding at least the one 4-byte
// record of the oldest layout. PLAYER.NEW beside it is then a working file.
bool PlayerFileIsWhole(const std::filesystem::path& folder);

// PLAYER.NEW, the converter's working file, discarded when PLAYER.DAT is whole.
void DiscardPlayerConversionWork(const std::filesystem::path& folder);

}  // namespace store
