/*
 * Holds what the export commands share for standard output and for messages: complaints under the
 * program's name, the check that output does not go into one of the data files, and writing that
 * carries on until the text is out. The check has to come before the first write, as it cannot
 * undo one.
 */
#include "export/output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/command_line.h"
#include "platform/files/data_folder.h"
#include "store/data_folder_names.h"

namespace exporting {

void Complain(const std::string& message) { platform::Complain("cardlan", message); }

void ComplainAbout(const platform::FileError& error) { Complain(error.file() + ": " + error.reason()); }

// The shell opened the file, so the file standard output is open on is looked at.
void RefuseDataFileAsOutput(const std::string& command, const store::DataFiles& files) {
  // On Linux this path leads to whatever file descriptor 1 is open on, even though the program
  // never learns its name.
  if (auto data = store::DataFileAt("/proc/self/fd/1", files))
    throw platform::UsageError(command + ": standard output is the data file " + *data + "; nothing was written");
}

bool StandardOutputChecked(const std::string& command, const std::vector<std::filesystem::path>& gameFiles) {
  try {
    RefuseDataFileAsOutput(command, {platform::DataFolder(store::kDataFolderSetting), gameFiles});
    return true;
  } catch (const platform::FileError& e) {
    ComplainAbout(e);
    return false;
  }
}

void ComplainIfDamaged(const std::optional<store::DamagedFile>& damaged) {
  if (damaged) Complain(store::DamageLine(*damaged));
}

bool WriteAll(int fd, std::string_view text, const std::string& name) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    // A signal came before anything was written, so the same text is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      Complain(name + ": " + std::strerror(errno));
      return false;
    }
    // A pipe or terminal may take only part of the text; the loop goes on with the rest.
    text.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

bool WriteToStandardOutput(std::string_view text) { return WriteAll(STDOUT_FILENO, text, "standard output"); }

}  // namespace exporting
