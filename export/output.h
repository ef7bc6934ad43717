// What the export's commands write: to standard output whole, and their complaints.
#pragma once

#include <string>
#include <string_view>

#include "platform/files/file_error.h"

namespace exporting {

// "cardlan: message" on standard error.
void Complain(const std::string& message);
// "cardlan: FILE: reason".
void ComplainAbout(const platform::FileError& error);

// Writes everything to the descriptor, or names the failure (under `name`) and returns false.
bool WriteAll(int fd, std::string_view text, const std::string& name);
bool WriteToStandardOutput(std::string_view text);

}  // namespace exporting
