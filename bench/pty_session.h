// A program run in a pseudo-terminal of a given size, with its output read as it comes,
// each burst timed and shown on an emulated terminal: what the program sends to a real
// terminal, byte for byte, and what the terminal shows.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "vt_screen.h"

namespace bench {

using Clock = std::chrono::steady_clock;

struct Burst {
  std::string bytes;
  Clock::time_point first;  // arrival of the first byte
  Clock::time_point last;   // arrival of the last byte
};

class PtySession {
 public:
  // Starts argv[0] with the extra environment entries ("NAME=value") in `folder`.
  PtySession(const std::vector<std::string>& argv, const std::vector<std::string>& environment,
             const std::string& folder, int rows, int cols);
  ~PtySession();
  PtySession(const PtySession&) = delete;
  PtySession& operator=(const PtySession&) = delete;

  Clock::time_point started() const { return started_; }
  pid_t pid() const { return child_; }
  const VtScreen& screen() const { return screen_; }
  void send(const std::string& bytes);
  void signal(int number);
  // Reads until the terminal shows what `done` looks for (the burst ends with the read
  // that made it so); false on time-out.
  bool readUntil(const std::function<bool(const VtScreen&)>& done, int limitMs, Burst& burst);
  // Reads on until nothing more came for quietMs.
  void settle(int quietMs, Burst& burst);
  // The next burst: waits up to limitMs for a first byte, then reads until quietMs of silence.
  bool nextBurst(int quietMs, int limitMs, Burst& burst);
  // Waits for the end of the program (killing it after limitMs); false when it was killed.
  bool waitForExit(int limitMs);

 private:
  bool readSome(int timeoutMs, Burst& burst);

  int master_ = -1;
  pid_t child_ = -1;
  Clock::time_point started_;
  VtScreen screen_;
};

}  // namespace bench
