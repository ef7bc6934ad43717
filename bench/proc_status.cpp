/*
 * Picks four numbers out of the kernel's text status of a process.
 */
#include "proc_status.h"

#include <cstdlib>
#include <fstream>
#include <string>

namespace bench {

ProcStatus ReadProcStatus(pid_t pid) {
  ProcStatus status;
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(in, line);) {
    const std::size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    const std::string name = line.substr(0, colon);
    // strtol skips the blanks and stops at the unit: "VmRSS:   5120 kB" gives 5120.
    const long value = std::strtol(line.c_str() + colon + 1, nullptr, 10);
    if (name == "VmHWM") status.peakKiB = value;
    if (name == "VmRSS") status.residentKiB = value;
    if (name == "voluntary_ctxt_switches") status.voluntarySwitches = value;
    if (name == "nonvoluntary_ctxt_switches") status.involuntarySwitches = value;
  }
  // A process that is gone leaves every figure at -1.
  return status;
}

}  // namespace bench
