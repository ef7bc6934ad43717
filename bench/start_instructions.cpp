/*
 * Runs one start and quit under callgrind and reads the total from the profile it leaves in a
 * temporary folder.
 */
#include "start_instructions.h"

#include <unistd.h>

#include <fstream>

#include "data_folders.h"
#include "program_starts.h"
#include "pty_session.h"

namespace bench {

namespace {

const char* const kValgrind = "/usr/bin/valgrind";
constexpr int kUnderValgrindMs = 60000;

}  // namespace

std::optional<double> StartInstructions(const std::string& cardlan, const std::vector<std::string>& environment) {
  if (access(kValgrind, X_OK) != 0) return std::nullopt;
  const TempFolder folder;
  const std::string profile = folder.path() + "/callgrind.out";
  {
    PtySession session({kValgrind, "--tool=callgrind", "--callgrind-out-file=" + profile, cardlan}, environment,
                       folder.path(), kRows, kCols);
    WaitForText(session, U"Quit Cardlan v6.1", "the menu under callgrind", kUnderValgrindMs);
    session.send("q");
    // callgrind writes its totals when the program ends, so the profile is read only after a full
    // exit; a killed run gives no figure.
    if (!session.waitForExit(kUnderValgrindMs)) return std::nullopt;
  }
  std::ifstream in(profile);
  for (std::string line; std::getline(in, line);) {
    // "totals: 2050000" gives 2050000, as stod skips the blank.
    if (line.rfind("totals:", 0) == 0) return std::stod(line.substr(7));
  }
  return std::nullopt;
}

}  // namespace bench
