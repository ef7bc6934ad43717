// Games and courses taken out of the data files for other programs: CSV and JSON Lines on
// standard output, and a self-contained HTML season report with SVG charts. This folder
// only reads the data files (read-only, without the folder lock: every rewrite of a data
// file is one rename, so a reader always sees a whole file) and never writes one.
#pragma once

#include <string>

#include "platform/command_line.h"

namespace exporting {

// `--export KIND [--format csv|json] [GAME-FILE...]` and `--report PAGE [GAME-FILE...]`.
// The exit status: 0, 1 when a file could not be read or written (the others are still
// exported); a command line they cannot follow throws platform::UsageError.
int RunExport(const platform::CommandLine& line);
// `golferName` (UTF-8) heads the report.
int RunReport(const platform::CommandLine& line, std::string golferName);
// `--handicap [--format text|json] [GAME-FILE...]`: the index from the game records.
int RunHandicap(const platform::CommandLine& line);

}  // namespace exporting
