// Print-spooler queues through libcups. Every talk with the spooler runs in a helper
// process that loads the library, so the program itself never maps it (nor the thirty
// libraries it pulls in) and a spooler that stops answering costs one time limit.
#include <cups/cups.h>
#include <dlfcn.h>

#include <cstring>

#include "platform/printing/backends.h"
#include "platform/printing/helper_process.h"

namespace platform {

namespace {

// The libcups entry points used here, resolved from the shared library when first needed.
struct Cups {
  decltype(&::cupsGetNamedDest) getNamedDest = nullptr;
  decltype(&::cupsFreeDests) freeDests = nullptr;
  decltype(&::cupsGetOption) getOption = nullptr;
  decltype(&::cupsLastErrorString) lastErrorString = nullptr;
  decltype(&::cupsCreateJob) createJob = nullptr;
  decltype(&::cupsStartDocument) startDocument = nullptr;
  decltype(&::cupsWriteRequestData) writeRequestData = nullptr;
  decltype(&::cupsFinishDocument) finishDocument = nullptr;
  decltype(&::cupsCancelJob2) cancelJob2 = nullptr;

  bool loaded() const { return cancelJob2 != nullptr; }
};

template <class F>
bool Resolve(void* library, const char* name, F& function) {
  function = reinterpret_cast<F>(dlsym(library, name));
  return function != nullptr;
}

const Cups& CupsLibrary() {
  static const Cups cups = [] {
    Cups c;
    void* library = dlopen("libcups.so.2", RTLD_NOW | RTLD_LOCAL);
    if (!library) return c;
    bool all =
        Resolve(library, "cupsGetNamedDest", c.getNamedDest) && Resolve(library, "cupsFreeDests", c.freeDests) &&
        Resolve(library, "cupsGetOption", c.getOption) && Resolve(library, "cupsLastErrorString", c.lastErrorString) &&
        Resolve(library, "cupsCreateJob", c.createJob) && Resolve(library, "cupsStartDocument", c.startDocument) &&
        Resolve(library, "cupsWriteRequestData", c.writeRequestData) &&
        Resolve(library, "cupsFinishDocument", c.finishDocument) && Resolve(library, "cupsCancelJob2", c.cancelJob2);
    return all ? c : Cups{};
  }();
  return cups;
}

// printer-state 3 is idle, 4 processing, 5 stopped (a stopped queue still accepts jobs).
bool StateReady(const Cups& cups, const cups_dest_t& dest) {
  const char* state = cups.getOption("printer-state", dest.num_options, dest.options);
  const char* accepting = cups.getOption("printer-is-accepting-jobs", dest.num_options, dest.options);
  bool working = state && (std::strcmp(state, "3") == 0 || std::strcmp(state, "4") == 0);
  return working && accepting && std::strcmp(accepting, "true") == 0;
}

std::string LastCupsError(const Cups& cups, const char* fallback) {
  const char* text = cups.lastErrorString();
  return text && *text ? text : fallback;
}

// The queue's name marked found, or "-" for no default queue.
std::string DefaultQueueInHelper() {
  const Cups& cups = CupsLibrary();
  if (!cups.loaded()) return "-";
  cups_dest_t* dest = cups.getNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  if (!dest) return "-";
  std::string name = std::string("+") + dest->name;
  cups.freeDests(1, dest);
  return name;
}

std::string QueueReadyInHelper(const std::string& queue) {
  const Cups& cups = CupsLibrary();
  if (!cups.loaded()) return "0";
  cups_dest_t* dest = cups.getNamedDest(CUPS_HTTP_DEFAULT, queue.c_str(), nullptr);
  if (!dest) return "0";
  bool ready = StateReady(cups, *dest);
  cups.freeDests(1, dest);
  return ready ? "1" : "0";
}

// Empty when the page was taken, else why not.
std::string SendInHelper(const std::string& queue, const std::string& title, std::string_view utf8Page) {
  const Cups& cups = CupsLibrary();
  if (!cups.loaded()) return "the print spooler library (libcups) is not installed";
  int job = cups.createJob(CUPS_HTTP_DEFAULT, queue.c_str(), title.c_str(), 0, nullptr);
  if (job == 0) return LastCupsError(cups, "the print queue refused the job");
  std::string failure;
  if (cups.startDocument(CUPS_HTTP_DEFAULT, queue.c_str(), job, title.c_str(), CUPS_FORMAT_TEXT, 1) !=
      HTTP_STATUS_CONTINUE) {
    failure = LastCupsError(cups, "the print queue refused the page");
  } else {
    bool written = cups.writeRequestData(CUPS_HTTP_DEFAULT, utf8Page.data(), utf8Page.size()) == HTTP_STATUS_CONTINUE;
    // Finishing also ends a request whose writing failed; the job is then cancelled below.
    bool finished = cups.finishDocument(CUPS_HTTP_DEFAULT, queue.c_str()) <= IPP_STATUS_OK_CONFLICTING;
    if (!written) {
      failure = "the connection to the print queue broke off";
    } else if (!finished) {
      failure = LastCupsError(cups, "the print queue did not take the page");
    }
  }
  if (!failure.empty()) cups.cancelJob2(CUPS_HTTP_DEFAULT, queue.c_str(), job, 0);
  return failure;
}

}  // namespace

std::string SpoolerSilentText(int timeLimitMs) {
  return "the print spooler did not answer within " + TimeLimitText(timeLimitMs);
}

DefaultQueueAnswer DefaultQueue(const PrinterWait& wait) {
  HelperOutcome outcome = RunInHelperProcess(DefaultQueueInHelper, wait);
  if (outcome.status == HelperOutcome::Status::TimedOut) return {false, std::nullopt};
  if (outcome.status == HelperOutcome::Status::Done && outcome.output.size() > 1 && outcome.output[0] == '+')
    return {true, outcome.output.substr(1)};
  return {true, std::nullopt};
}

Readiness QueueReady(const std::string& queue, const PrinterWait& wait) {
  HelperOutcome outcome = RunInHelperProcess([&] { return QueueReadyInHelper(queue); }, wait);
  if (outcome.status == HelperOutcome::Status::TimedOut) return Readiness::NoAnswer;
  return outcome.status == HelperOutcome::Status::Done && outcome.output == "1" ? Readiness::Ready
                                                                                : Readiness::NotReady;
}

std::optional<std::string> SendToQueue(const std::string& queue, const std::string& jobTitle, std::string_view utf8Page,
                                       const PrinterWait& wait) {
  HelperOutcome outcome = RunInHelperProcess([&] { return SendInHelper(queue, jobTitle, utf8Page); }, wait);
  switch (outcome.status) {
    case HelperOutcome::Status::Done:
      if (outcome.output.empty()) return std::nullopt;
      return outcome.output;
    case HelperOutcome::Status::TimedOut: return SpoolerSilentText(wait.limitMs());
    case HelperOutcome::Status::Failed: break;
  }
  return outcome.output;
}

}  // namespace platform
