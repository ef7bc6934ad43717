// A program run in a pseudo-terminal of a given size, with its output read as it comes,
// each burst timed: what the program sends to a real terminal, byte for byte.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>
#include <vector>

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
  void send(const std::string& bytes);
  // Reads until `text` has appeared and then nothing more came for quietMs; false on time-out.
  bool readUntilSettled(const std::string& text, int quietMs, int limitMs, Burst& burst);
  // The next burst: waits up to limitMs for a first byte, then reads until quietMs of silence.
  bool nextBurst(int quietMs, int limitMs, Burst& burst);
  // Waits for the end of the program (killing it after limitMs); its peak memory in KiB.
  long waitForExit(int limitMs);

 private:
  bool readSome(int timeoutMs, Burst& burst);

  int master_ = -1;
  pid_t child_ = -1;
  Clock::time_point started_;
};

}  // namespace bench
