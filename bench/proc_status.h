// A running program's figures from /proc/PID/status: memory and context switches.
#pragma once

#include <sys/types.h>

namespace bench {

struct ProcStatus {
  long peakKiB = -1;      // VmHWM: the most memory it has held resident
  long residentKiB = -1;  // VmRSS: what it holds now
  // Context switches so far. Every wake-up ends in a voluntary one, when the program goes
  // back to sleep; an involuntary one is a preemption of a program already awake (it
  // depends on what else the machine runs), not a wake-up.
  long voluntarySwitches = -1;
  long involuntarySwitches = -1;
};

ProcStatus ReadProcStatus(pid_t pid);

}  // namespace bench
