// The working files each replace writes a data file's new contents to, in the data file's
// folder, before the rename over it; start-up discards what an interrupted run left under
// these names (store/leftover_files.h), and none of them can be a game file.
#pragma once

namespace store {

inline constexpr const char* kGameDeletionWorkName = "RECORD.$!$";
inline constexpr const char* kCourseDeletionWorkName = "COURSE.$!$";
inline constexpr const char* kPlayerSaveWorkName = "PLAYER.$!$";
// The converter's: the converted game file (and the backup) and the converted player file.
inline constexpr const char* kConverterGameWorkName = "CARD_LAN.$~$";
inline constexpr const char* kConverterPlayerWorkName = "PLAYER.NEW";
// The unconverted player file, only ever left by an interrupted conversion.
inline constexpr const char* kConverterPlayerOldName = "PLAYER.OLD";

// The backups the old program's deletions kept between their two renames (this program
// writes none).
inline constexpr const char* kOldGameDeletionBackupName = "XGAMESX.!$!";
inline constexpr const char* kOldCourseDeletionBackupName = "XCOURSEX.!$!";

}  // namespace store
