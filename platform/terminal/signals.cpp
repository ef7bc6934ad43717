/*
 * Turns asynchronous signals into flags that ordinary code polls, with a pipe to wake a waiting
 * reader. PrepareSignals has to run before CatchSignals, because the handlers write to the pipe it
 * opens. The bytes only wake; the flags say what came, and the Pending and Take functions read
 * them. ReleaseSignals puts back the actions that CatchSignals saved.
 */
#include "platform/terminal/signals.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstddef>
#include <iterator>
#include <stdexcept>

namespace platform {

namespace {

volatile std::sig_atomic_t gQuitSignal = 0;
volatile std::sig_atomic_t gSuspendSignal = 0;
volatile std::sig_atomic_t gContinued = 0;
volatile std::sig_atomic_t gResized = 0;
int gWakePipe[2] = {-1, -1};

// Runs inside the handlers, so errno is put back: the interrupted code may be about to read it.
// When the pipe is full the non-blocking write fails, which loses nothing, as the unread bytes
// already wake the reader.
void WakeTheWait() {
  const int saved = errno;
  const char byte = 0;
  [[maybe_unused]] const ssize_t n = write(gWakePipe[1], &byte, 1);
  errno = saved;
}

extern "C" void OnQuitSignal(int signal) {
  // The first quit signal stays: a SIGTERM after a SIGINT still leaves SIGINT noted.
  if (gQuitSignal == 0) gQuitSignal = signal;
  WakeTheWait();
}
extern "C" void OnSuspendSignal(int) {
  gSuspendSignal = 1;
  WakeTheWait();
}
extern "C" void OnContinued(int) {
  gContinued = 1;
  WakeTheWait();
}
extern "C" void OnResize(int) {
  gResized = 1;
  WakeTheWait();
}

struct Caught {
  int signal;
  void (*handler)(int);
  bool restart;  // a quit signal interrupts a blocking call; the others let it go on
};
constexpr Caught kCaught[] = {
    {SIGINT, OnQuitSignal, false},    {SIGTERM, OnQuitSignal, false}, {SIGHUP, OnQuitSignal, false},
    {SIGTSTP, OnSuspendSignal, true}, {SIGCONT, OnContinued, true},   {SIGWINCH, OnResize, true},
};
// Entry i holds the earlier action for the signal of kCaught[i].
struct sigaction gSavedActions[std::size(kCaught)];

}  // namespace

void PrepareSignals() {
  if (gWakePipe[0] < 0 && pipe2(gWakePipe, O_CLOEXEC | O_NONBLOCK) != 0) throw std::runtime_error("cannot make a pipe");
  DrainSignalWakes();
  gQuitSignal = 0;
  gSuspendSignal = 0;
  gContinued = 0;
  gResized = 0;
}

void CatchSignals() {
  for (std::size_t i = 0; i < std::size(kCaught); ++i) {
    struct sigaction action = {};
    action.sa_handler = kCaught[i].handler;
    sigemptyset(&action.sa_mask);
    action.sa_flags = kCaught[i].restart ? SA_RESTART : 0;
    sigaction(kCaught[i].signal, &action, &gSavedActions[i]);
  }
  // A quit signal blocked by whoever started the program would never end it.
  sigset_t quitSignals;
  sigemptyset(&quitSignals);
  for (const int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&quitSignals, signal);
  sigprocmask(SIG_UNBLOCK, &quitSignals, nullptr);
}

void ReleaseSignals() {
  for (std::size_t i = 0; i < std::size(kCaught); ++i) sigaction(kCaught[i].signal, &gSavedActions[i], nullptr);
}

int SignalWakeDescriptor() { return gWakePipe[0]; }

void DrainSignalWakes() {
  char buffer[64];
  // Ends when the empty pipe makes read return -1; without O_NONBLOCK it would wait here instead.
  while (read(gWakePipe[0], buffer, sizeof buffer) > 0) {
  }
}

int PendingQuitSignal() { return gQuitSignal; }

bool TakeSuspendRequest() {
  if (gSuspendSignal == 0) return false;
  gSuspendSignal = 0;
  gContinued = 0;
  return true;
}

bool TakeRepaintRequest() {
  if (gContinued == 0 && gResized == 0) return false;
  gContinued = 0;
  gResized = 0;
  return true;
}

void StopUntilContinued() {
  struct sigaction standard = {};
  standard.sa_handler = SIG_DFL;
  sigemptyset(&standard.sa_mask);
  struct sigaction ours = {};
  // The default action has to be in place before the raise, since OnSuspendSignal would only note
  // the signal and the program would run on.
  sigaction(SIGTSTP, &standard, &ours);
  raise(SIGTSTP);  // stops here until continued
  sigaction(SIGTSTP, &ours, nullptr);
  gContinued = 0;  // the repaint that follows is the one the continuation asks for
}

}  // namespace platform
