// Print-spooler queues through libcups.
#include <cups/cups.h>

#include <cstring>

#include "platform/printer_backends.h"

namespace platform {

namespace {

constexpr const char* kJobTitle = "Cardlan game record";

// printer-state 3 is idle, 4 processing, 5 stopped (a stopped queue still accepts jobs).
bool StateReady(const cups_dest_t& dest) {
  // An option the destination lacks comes back null, and the queue then counts as not ready.
  const char* state = cupsGetOption("printer-state", dest.num_options, dest.options);
  const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest.num_options, dest.options);
  bool working = state && (std::strcmp(state, "3") == 0 || std::strcmp(state, "4") == 0);
  return working && accepting && std::strcmp(accepting, "true") == 0;
}

// Copies the library's text, which later calls may replace; the fallback stands in when it is null
// or empty.
std::string LastCupsError(const char* fallback) {
  const char* text = cupsLastErrorString();
  return text && *text ? text : fallback;
}

}  // namespace

std::optional<std::string> DefaultQueue() {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  if (!dest) return std::nullopt;
  // Copied before the destination that owns the name is freed.
  std::string name = dest->name;
  cupsFreeDests(1, dest);
  return name;
}

bool QueueReady(const std::string& queue) {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
  if (!dest) return false;
  bool ready = StateReady(*dest);
  cupsFreeDests(1, dest);
  return ready;
}

// Creates a job, then sends the page as its only document; returns nothing on success, otherwise
// the reason.
std::optional<std::string> SendToQueue(const std::string& queue, std::string_view utf8Page) {
  int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue.c_str(), kJobTitle, 0, nullptr);
  if (job == 0) return LastCupsError("the print queue refused the job");
  std::optional<std::string> failure;
  // The final 1 marks the job's last document, so the job does not wait for more.
  if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue.c_str(), job, kJobTitle, CUPS_FORMAT_TEXT, 1) != HTTP_STATUS_CONTINUE) {
    failure = LastCupsError("the print queue refused the page");
  } else {
    bool written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, utf8Page.data(), utf8Page.size()) == HTTP_STATUS_CONTINUE;
    // Finishing also ends a request whose writing failed; the job is then cancelled below.
    bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue.c_str()) <= IPP_STATUS_OK_CONFLICTING;
    if (!written) {
      // A fixed text, because finishing has run since the write and may have replaced the
      // library's last error.
      failure = "the connection to the print queue broke off";
    } else if (!finished) {
      failure = LastCupsError("the print queue did not take the page");
    }
  }
  // Without this a failed page would leave its job in the queue. The reason is already copied, so
  // cancelling cannot overwrite it.
  if (failure) cupsCancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), job, 0);
  return failure;
}

}  // namespace platform
