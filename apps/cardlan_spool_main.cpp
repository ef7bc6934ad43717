// cardlan-spool: the golf log's one way to the print spooler. cardlan starts it for each
// question to the spooler and each page sent, so that libcups (and the thirty libraries it
// pulls in) is loaded only here, never into the golf log itself, and a spooler that stops
// answering costs only this process, which cardlan kills when its wait is over.
//
// Usage (by cardlan, not by hand):
//   cardlan-spool default               "+NAME" for the default queue, "-" for none
//   cardlan-spool ready QUEUE           "1" when the queue takes jobs now, else "0"
//   cardlan-spool send QUEUE TITLE      the page (UTF-8) on standard input; nothing when
//                                       the queue took it, else why not
// The answer goes to standard output, and the exit status is 0 whenever there is one.
#include <cups/cups.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace {

constexpr int kAnswered = 0, kUsage = 2, kNoAnswer = 1;

// printer-state 3 is idle, 4 processing, 5 stopped (a stopped queue still accepts jobs).
bool StateReady(const cups_dest_t& dest) {
  const char* state = cupsGetOption("printer-state", dest.num_options, dest.options);
  const char* accepting = cupsGetOption("printer-is-accepting-jobs", dest.num_options, dest.options);
  bool working = state && (std::strcmp(state, "3") == 0 || std::strcmp(state, "4") == 0);
  return working && accepting && std::strcmp(accepting, "true") == 0;
}

std::string LastCupsError(const char* fallback) {
  const char* text = cupsLastErrorString();
  return text && *text ? text : fallback;
}

std::string DefaultQueue() {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, nullptr, nullptr);
  if (!dest) return "-";
  std::string name = std::string("+") + dest->name;
  cupsFreeDests(1, dest);
  return name;
}

std::string QueueReady(const char* queue) {
  cups_dest_t* dest = cupsGetNamedDest(CUPS_HTTP_DEFAULT, queue, nullptr);
  if (!dest) return "0";
  bool ready = StateReady(*dest);
  cupsFreeDests(1, dest);
  return ready ? "1" : "0";
}

bool ReadAll(int fd, std::string& text) {
  char chunk[4096];
  for (;;) {
    ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n > 0) {
      text.append(chunk, static_cast<std::size_t>(n));
    } else if (n == 0) {
      return true;
    } else if (errno != EINTR) {
      return false;
    }
  }
}

// Empty when the page was taken, else why not.
std::string Send(const char* queue, const char* title, std::string_view page) {
  int job = cupsCreateJob(CUPS_HTTP_DEFAULT, queue, title, 0, nullptr);
  if (job == 0) return LastCupsError("the print queue refused the job");
  std::string failure;
  if (cupsStartDocument(CUPS_HTTP_DEFAULT, queue, job, title, CUPS_FORMAT_TEXT, 1) != HTTP_STATUS_CONTINUE) {
    failure = LastCupsError("the print queue refused the page");
  } else {
    bool written = cupsWriteRequestData(CUPS_HTTP_DEFAULT, page.data(), page.size()) == HTTP_STATUS_CONTINUE;
    // Finishing also ends a request whose writing failed; the job is then cancelled below.
    bool finished = cupsFinishDocument(CUPS_HTTP_DEFAULT, queue) <= IPP_STATUS_OK_CONFLICTING;
    if (!written) {
      failure = "the connection to the print queue broke off";
    } else if (!finished) {
      failure = LastCupsError("the print queue did not take the page");
    }
  }
  if (!failure.empty()) cupsCancelJob2(CUPS_HTTP_DEFAULT, queue, job, 0);
  return failure;
}

int Answer(const std::string& answer) {
  return std::fwrite(answer.data(), 1, answer.size(), stdout) == answer.size() && std::fflush(stdout) == 0 ? kAnswered
                                                                                                           : kNoAnswer;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view request = argc >= 2 ? argv[1] : "";
  if (request == "default" && argc == 2) return Answer(DefaultQueue());
  if (request == "ready" && argc == 3) return Answer(QueueReady(argv[2]));
  if (request == "send" && argc == 4) {
    std::string page;
    if (!ReadAll(STDIN_FILENO, page)) return kNoAnswer;
    return Answer(Send(argv[2], argv[3], page));
  }
  std::fprintf(stderr, "usage: cardlan-spool default | ready QUEUE | send QUEUE TITLE\n");
  return kUsage;
}
