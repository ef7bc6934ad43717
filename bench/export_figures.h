// The export benchmark (export_bench.py) as rows of the benchmark's table.
#pragma once

#include <string>
#include <vector>

#include "figure_table.h"

namespace bench {

// Runs the script on the program and gives the export in CSV and in JSON against their
// target, and the report beside them; rows that say "not measured" when the script fails.
// The export of the long file is held against the older build that CARDLAN_BENCH_BASELINE
// names, and only shown without one.
std::vector<Figure> ExportFigures(const std::string& script, const std::string& cardlan);

}  // namespace bench
