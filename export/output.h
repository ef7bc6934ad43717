// What the export's commands write: to standard output whole, and their complaints.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/files/file_error.h"
#include "store/data_file_check.h"

namespace exporting {

// "cardlan: message" on standard error.
void Complain(const std::string& message);
// "cardlan: FILE: reason".
void ComplainAbout(const platform::FileError& error);

// A damaged file is named on standard error and then read as it is.
void ComplainIfDamaged(const std::optional<store::DamagedFile>& damaged);

// Writes everything to the descriptor, or names the failure (under `name`) and returns false.
bool WriteAll(int fd, std::string_view text, const std::string& name);
bool WriteToStandardOutput(std::string_view text);

}  // namespace exporting
