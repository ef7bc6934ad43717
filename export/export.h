// Games and courses taken out of the data files for other programs: CSV and JSON Lines on
// standard output, and a self-contained HTML season report with SVG charts. This folder
// only reads the data files (read-only, without the folder lock: every rewrite of a data
// file is one rename, so a reader always sees a whole file) and never writes one.
#pragma once

#include <optional>
#include <string>

namespace exporting {

// Runs `--export ...` or `--report ...`; nullopt when the command line is neither, so the
// program goes on to its screens. Otherwise the exit status: 0, 1 when a file could not
// be read or written (the others are still exported), 2 for a usage error. `golferName`
// gives the name the screens show (CP437), for the report's heading.
std::optional<int> RunExportCommand(int argc, char** argv, std::string (*golferName)());

}  // namespace exporting
