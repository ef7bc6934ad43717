/*
 * Runs the Python export benchmark, picks the figures out of its printed lines and turns them into
 * table rows. RunScript sorts the lines by three patterns into ScriptFigures, and ExportFigures
 * looks up each expected label there. The labels and the wording of the script's output are the
 * only link between the two programs, so a change on either side must be made on both. A label
 * that is not found leaves its row at "not measured".
 */
#include "export_figures.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <regex>

namespace bench {

namespace {

// The limits are strict: a median of exactly 100.0 ms misses the target. The row texts "under 100
// ms" and "under 8 MiB" repeat these numbers by hand.
constexpr double kExportLimitMs = 100.0;
constexpr double kExportMemoryLimitMiB = 8.0;
constexpr const char* kFolder = "30 files of 90 games";

struct ExportTimes {
  std::string label;
  double fastest, median, cpu;
};

struct PeakMemory {
  std::string label;
  double mib;
};

// The export of the long file, ours and, when the script was given one, the older build's.
struct LongExport {
  // Only "CSV" or "JSON" is kept as the label here, without the word "export" that the labels of
  // ExportTimes carry.
  std::string label;
  double wall, cpu;
  std::optional<double> olderWall, olderCpu;
};

struct ScriptFigures {
  std::vector<ExportTimes> times;
  std::vector<PeakMemory> peaks;
  std::vector<LongExport> longExports;
};

// The exit status that pclose gives is dropped, so a script that fails shows itself only by the
// lines it did not print.
ScriptFigures RunScript(const std::string& script, const std::string& cardlan) {
  const std::string command = "python3 '" + script + "' '" + cardlan + "' 20";
  // The unique_ptr closes the pipe with pclose on every way out, including an exception from
  // std::stod.
  std::unique_ptr<FILE, int (*)(FILE*)> out(popen(command.c_str(), "r"), pclose);
  ScriptFigures figures;
  if (!out) return figures;
  // "  export CSV   fastest    6.7 ms  median   10.8 ms  CPU (median)   10.4 ms"
  const std::regex line(
      R"(^\s+(\S.*?)\s+fastest\s+([0-9.]+) ms\s+median\s+([0-9.]+) ms\s+CPU \(median\)\s+([0-9.]+) ms)");
  // "  export games peak of 32767 games    3.0 MiB"
  const std::regex peak(R"(^\s+(\S.*?) peak\s+of 32767 games\s+([0-9.]+) MiB)");
  // "  export 32767 games CSV  wall   54.1 ms  CPU   52.3 ms  older wall   87.7 ms  CPU   85.6 ms"
  const std::regex longExport(
      R"(^\s+export 32767 games (\S+)\s+wall\s+([0-9.]+) ms\s+CPU\s+([0-9.]+) ms(?:\s+older wall\s+([0-9.]+) ms\s+CPU\s+([0-9.]+) ms)?)");
  // fgets takes at most 255 characters at a time, so a longer line would be matched in pieces.
  char text[256];
  while (std::fgets(text, sizeof text, out.get())) {
    std::cmatch m;
    if (std::regex_search(text, m, longExport)) {
      LongExport e{m[1].str(), std::stod(m[2].str()), std::stod(m[3].str()), {}, {}};
      // Both older values sit in one optional group of the pattern, so when the fourth group
      // matched the fifth did too.
      if (m[4].matched) e.olderWall = std::stod(m[4].str()), e.olderCpu = std::stod(m[5].str());
      figures.longExports.push_back(e);
    } else if (std::regex_search(text, m, line)) {
      figures.times.push_back({m[1].str(), std::stod(m[2].str()), std::stod(m[3].str()), std::stod(m[4].str())});
    } else if (std::regex_search(text, m, peak)) {
      figures.peaks.push_back({m[1].str(), std::stod(m[2].str())});
    }
  }
  return figures;
}

// The median leads because it is the value held against the limit. The sample line in RunScript
// becomes "10.8 ms (fastest 6.7, CPU 10.4)".
std::string ShowTimes(const ExportTimes& t) {
  char text[96];
  std::snprintf(text, sizeof text, "%.1f ms (fastest %.1f, CPU %.1f)", t.median, t.fastest, t.cpu);
  return text;
}

std::string WallAndCpu(double wall, double cpu) {
  char text[64];
  std::snprintf(text, sizeof text, "%.1f ms (CPU %.1f)", wall, cpu);
  return text;
}

// Held against the older build when the script timed one beside ours; shown alone otherwise.
Figure LongExportRow(const std::vector<LongExport>& exports, const std::string& label) {
  // The empty last value keeps the row out of the count of targets until an older build has been
  // timed.
  Figure row{"export " + label + " of 32767 games (median of 21 or more)", "not measured",
             "no older build named (CARDLAN_BENCH_BASELINE)", "shown only", std::nullopt};
  for (const LongExport& e : exports) {
    if (e.label != label) continue;
    row.cardlan = WallAndCpu(e.wall, e.cpu);
    if (!e.olderWall) continue;
    // With the sample line in RunScript, 54.1 / 87.7 shows as 0.62x and 52.3 / 85.6 as 0.61x, so
    // the target is met.
    const double wallRatio = e.wall / *e.olderWall, cpuRatio = e.cpu / *e.olderCpu;
    row.reference = "the older build, run in turn: " + WallAndCpu(*e.olderWall, *e.olderCpu);
    row.target = "<= 1.0x the older build (" + Ratio(wallRatio) + " wall, " + Ratio(cpuRatio) + " CPU)";
    // Both ratios must hold, and they are tested unrounded: 1.004 is shown as 1.00x and still
    // misses.
    row.met = wallRatio <= 1.0 && cpuRatio <= 1.0;
  }
  return row;
}

}  // namespace

std::vector<Figure> ExportFigures(const std::string& script, const std::string& cardlan) {
  const ScriptFigures figures = RunScript(script, cardlan);
  const std::vector<ExportTimes>& times = figures.times;
  std::vector<Figure> rows;
  for (const char* label : {"export CSV", "export JSON", "report", "handicap", "handicap JSON"}) {
    const std::string name = std::string(label) + " of " + kFolder;
    // Starts as false, not empty, so a figure the script did not give counts as a missed target in
    // the table.
    Figure row{name, "not measured", "the process start included", "under 100 ms", false};
    for (const ExportTimes& t : times) {
      // The whole label must be equal, which keeps "handicap" apart from "handicap JSON". If a
      // label came twice, the later line would win.
      if (t.label != label) continue;
      row.cardlan = ShowTimes(t);
      row.met = t.median < kExportLimitMs;
    }
    rows.push_back(row);
  }
  for (const char* label : {"export games", "export JSON", "report"}) {
    Figure row{std::string(label) + " of 32767 games, peak memory", "not measured",
               "resident, the process's high-water mark", "under 8 MiB", false};
    for (const PeakMemory& p : figures.peaks) {
      if (p.label != label) continue;
      char text[32];
      std::snprintf(text, sizeof text, "%.1f MiB", p.mib);
      row.cardlan = text;
      row.met = p.mib < kExportMemoryLimitMiB;
    }
    rows.push_back(row);
  }
  for (const char* label : {"CSV", "JSON"}) rows.push_back(LongExportRow(figures.longExports, label));
  return rows;
}

}  // namespace bench
