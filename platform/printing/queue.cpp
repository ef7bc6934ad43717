// Print-spooler queues, through the spool helper program: every talk with the spooler
// runs there (platform/printing/helper_process.h).
#include "platform/printing/backends.h"
#include "platform/printing/helper_process.h"

namespace platform {

std::string SpoolerSilentText(int timeLimitMs) {
  return "the print spooler did not answer within " + TimeLimitText(timeLimitMs);
}

// A helper that failed counts as an answer without a queue, so PrinterPort goes on to /dev/lp0;
// only a timeout is reported as unanswered.
DefaultQueueAnswer DefaultQueue(const PrinterWait& wait) {
  HelperOutcome outcome = RunSpoolHelper({"default"}, {}, wait);
  if (outcome.status == HelperOutcome::Status::TimedOut) return {false, std::nullopt};
  // The name follows a plus sign: "+laser" gives "laser", while empty output or a lone "+" means
  // no default queue.
  if (outcome.status == HelperOutcome::Status::Done && outcome.output.size() > 1 && outcome.output[0] == '+')
    return {true, outcome.output.substr(1)};
  return {true, std::nullopt};
}

Readiness QueueReady(const std::string& queue, const PrinterWait& wait) {
  HelperOutcome outcome = RunSpoolHelper({"ready", queue}, {}, wait);
  if (outcome.status == HelperOutcome::Status::TimedOut) return Readiness::NoAnswer;
  // The output must be exactly "1"; a failed helper is NotReady too, not NoAnswer.
  return outcome.status == HelperOutcome::Status::Done && outcome.output == "1" ? Readiness::Ready
                                                                                : Readiness::NotReady;
}

std::optional<std::string> SendToQueue(const std::string& queue, const std::string& jobTitle, std::string_view utf8Page,
                                       const PrinterWait& wait) {
  HelperOutcome outcome = RunSpoolHelper({"send", queue, jobTitle}, utf8Page, wait);
  switch (outcome.status) {
    case HelperOutcome::Status::Done:
      // Done means just that the helper ended with status 0; any text it wrote is handed back as
      // the reason the page was not sent.
      if (outcome.output.empty()) return std::nullopt;
      return outcome.output;
    case HelperOutcome::Status::TimedOut: return SpoolerSilentText(wait.limitMs());
    case HelperOutcome::Status::Failed: break;
  }
  return outcome.output;
}

}  // namespace platform
