// What the export's commands write: to standard output whole, and their complaints.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/files/file_error.h"
#include "store/data_file_check.h"
#include "store/data_file_guard.h"

namespace exporting {

// "cardlan: message" on standard error.
void Complain(const std::string& message);
// "cardlan: FILE: reason".
void ComplainAbout(const platform::FileError& error);

// Standard output sent to a data file (`>> CARD_LAN.DAT`) would add rows of text to its
// records: throws platform::UsageError naming it, for `command`.
void RefuseDataFileAsOutput(const std::string& command, const store::DataFiles& files);

// RefuseDataFileAsOutput over the data folder and `gameFiles` (its refusal is thrown on);
// false, with the failure named on standard error, when where the output goes cannot be told.
bool StandardOutputChecked(const std::string& command, const std::vector<std::filesystem::path>& gameFiles);

// A damaged file is named on standard error and then read as it is.
void ComplainIfDamaged(const std::optional<store::DamagedFile>& damaged);

// Writes everything to the descriptor, or names the failure (under `name`) and returns false.
bool WriteAll(int fd, std::string_view text, const std::string& name);
bool WriteToStandardOutput(std::string_view text);

}  // namespace exporting
