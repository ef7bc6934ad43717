// A running program's figures from /proc/PID/status: memory and context switches.
#pragma once

#include <sys/types.h>

namespace bench {

struct ProcStatus {
  long peakKiB = -1;      // VmHWM: the most memory it has held resident
  long residentKiB = -1;  // VmRSS: what it holds now
  long switches = -1;     // voluntary and involuntary context switches so far: its wake-ups
};

ProcStatus ReadProcStatus(pid_t pid);

}  // namespace bench
