// The files one conversion reads and writes, and the steps that change them. Every
// rewritten file is written whole to a working file beside it, flushed, and renamed over
// the old one, so each file is at every instant either as it was or fully converted.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace convert {

struct ConversionFiles {
  std::string gameName;              // as shown: blanks removed, upper case
  std::string typedName;             // as named on the command line
  std::filesystem::path game;        // the game file to convert (folder kept as typed)
  std::filesystem::path gameWork;    // receives the converted records, beside the game file
  std::filesystem::path backup;      // keeps the unconverted game file, in the data folder
  std::filesystem::path backupWork;  // receives the backup copy before its rename
  std::filesystem::path player;      // PLAYER.DAT
  std::filesystem::path playerWork;  // PLAYER.NEW
  std::filesystem::path playerOld;   // PLAYER.OLD: only ever left by an interrupted run
};

// The files for a command line (the game file's name, or empty for CARD_LAN.DAT), each
// found whatever the case of its name.
ConversionFiles ConversionFilesFor(std::string_view commandLine);

// The leftover of an interrupted run that blocks a rerun, or empty: PLAYER.OLD beside a
// PLAYER.DAT (which of the two holds the golfer's index cannot be told), or PLAYER.NEW
// without a whole PLAYER.DAT beside it (it may hold the only copy of the index).
std::string BlockingLeftover(const ConversionFiles& files);

// Puts right what an interrupted run left that does not block a rerun: PLAYER.OLD
// without PLAYER.DAT is given its name back, and the working files (CARD_LAN.$~$ beside
// either file, PLAYER.NEW beside a whole PLAYER.DAT) are discarded.
void RecoverInterruptedRun(const ConversionFiles& files);

// Writes contents to a fresh working file named as `work`, flushes it and renames it over
// target; a target that is a link stays one, and the file it leads to is replaced, with the
// working file beside it. When a step fails the working file is removed again (so no
// leftover blocks the next run) and the error goes on.
void ReplaceThroughWorkFile(const std::filesystem::path& target, const std::filesystem::path& work,
                            std::span<const std::uint8_t> contents);

// The same for the backup of the unconverted game file, which is the converter's own: a
// link under its name is replaced by the backup, and nothing is written where it leads.
void ReplaceBackupFile(const ConversionFiles& files, std::span<const std::uint8_t> contents);

}  // namespace convert
