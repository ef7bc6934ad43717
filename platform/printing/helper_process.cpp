#include "platform/printing/helper_process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

namespace {

// The child's end: its answer into the pipe, then gone without running the program's exit
// handlers (which would give the terminal back under the parent's feet).
[[noreturn]] void RunChild(const std::function<std::string()>& work, int out, pid_t parent) {
  // Ctrl+C reaches the whole foreground group: the child then simply dies. A parent killed
  // outright takes the child with it.
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) ::signal(sig, SIG_DFL);
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) ::_exit(1);
  // Nothing the library might say may land on the program's screen or take its keys.
  int quiet = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  if (quiet >= 0)
    for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::dup2(quiet, fd);
  std::string answer;
  try {
    answer = work();
  } catch (...) {
    ::_exit(1);
  }
  for (std::size_t done = 0; done < answer.size();) {
    ssize_t n = ::write(out, answer.data() + done, answer.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) ::_exit(1);
    done += static_cast<std::size_t>(n);
  }
  ::_exit(0);
}

// Kills and reaps the child on every way out of the wait that did not reap it.
struct Child {
  pid_t pid = -1;
  int in = -1;
  ~Child() {
    if (in >= 0) ::close(in);
    if (pid > 0) {
      ::kill(pid, SIGKILL);
      reap();
    }
  }
  int reap() {
    int status = 0;
    while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
    pid = -1;
    return status;
  }
};

}  // namespace

HelperOutcome RunInHelperProcess(const std::function<std::string()>& work, const PrinterWait& wait) {
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) return {HelperOutcome::Status::Failed, std::strerror(errno)};
  pid_t parent = ::getpid();
  Child child;
  child.pid = ::fork();
  if (child.pid == 0) {
    ::close(fds[0]);
    RunChild(work, fds[1], parent);
  }
  ::close(fds[1]);
  child.in = fds[0];
  if (child.pid < 0) {
    child.pid = -1;
    return {HelperOutcome::Status::Failed, std::strerror(errno)};
  }
  std::string answer;
  char chunk[512];
  for (;;) {
    if (!wait.forFd(child.in, POLLIN)) return {HelperOutcome::Status::TimedOut, {}};
    ssize_t n = ::read(child.in, chunk, sizeof chunk);
    if (n > 0) {
      answer.append(chunk, static_cast<std::size_t>(n));
    } else if (n == 0) {
      break;
    } else if (errno != EINTR && errno != EAGAIN) {
      return {HelperOutcome::Status::Failed, std::strerror(errno)};
    }
  }
  int status = child.reap();
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {HelperOutcome::Status::Done, answer};
  wait.checkQuit();  // a Ctrl+C that ended the child ends the program too
  return {HelperOutcome::Status::Failed, "the print helper process ended without an answer"};
}

}  // namespace platform
