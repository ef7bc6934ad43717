// Spooler work done by the spool helper program (cardlan-spool), in a short-lived child
// process. The spooler library (and the thirty libraries it pulls in) is loaded only
// there, so the program's memory stays as it was before the first print, the program
// itself links no library it cannot carry inside, and a spooler that stops answering is
// dealt with by killing the child when the wait is over.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/printing/wait.h"

namespace platform {

struct HelperOutcome {
  enum class Status { Done, TimedOut, Failed };
  Status status = Status::Failed;
  std::string output;  // what the helper answered (Done), or why there is no answer (Failed)
};

// Runs the spool helper with `arguments`, `input` on its standard input, and hands back
// what it wrote to its standard output. A quit request during the wait kills the child
// and throws QuitRequested.
HelperOutcome RunSpoolHelper(const std::vector<std::string>& arguments, std::string_view input,
                             const PrinterWait& wait);

}  // namespace platform
