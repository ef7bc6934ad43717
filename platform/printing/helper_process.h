// Spooler work done in a short-lived child process. The spooler library (and the thirty
// libraries it pulls in) is loaded only there, so the program's memory stays as it was
// before the first print, and a spooler that stops answering is dealt with by killing the
// child when the wait is over.
#pragma once

#include <functional>
#include <string>

#include "platform/printing/wait.h"

namespace platform {

struct HelperOutcome {
  enum class Status { Done, TimedOut, Failed };
  Status status = Status::Failed;
  std::string output;  // what the work returned (Done), or why it gave nothing (Failed)
};

// Runs `work` in a child and hands back the text it returned. A quit request during the
// wait kills the child and throws QuitRequested.
HelperOutcome RunInHelperProcess(const std::function<std::string()>& work, const PrinterWait& wait);

}  // namespace platform
