#include "platform/printing/helper_process.h"

#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <optional>

namespace platform {

namespace {

constexpr char kHelperName[] = "cardlan-spool";
constexpr int kCouldNotStart = 127;  // as the shell and the dynamic loader report it

// The page reaches the helper as a file in memory: nothing to write while the helper
// might not read, however long the page.
int InputFile(std::string_view input) {
  int fd = ::memfd_create("cardlan-page", MFD_CLOEXEC);
  if (fd < 0) return -1;
  for (std::size_t done = 0; done < input.size();) {
    ssize_t n = ::write(fd, input.data() + done, input.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ::close(fd);
      return -1;
    }
    done += static_cast<std::size_t>(n);
  }
  if (::lseek(fd, 0, SEEK_SET) != 0) {
    ::close(fd);
    return -1;
  }
  return fd;
}

// The child's end, between fork and exec: the helper gets the page, the pipe and nothing
// of the program's screen or keys.
[[noreturn]] void RunChild(const char* path, char* const* argv, int input, int out, pid_t parent) {
  // Ctrl+C reaches the whole foreground group: the child then simply dies. A parent killed
  // outright takes the child with it.
  for (int sig : {SIGINT, SIGTERM, SIGHUP, SIGPIPE, SIGQUIT, SIGTSTP}) ::signal(sig, SIG_DFL);
  sigset_t none;
  sigemptyset(&none);
  ::sigprocmask(SIG_SETMASK, &none, nullptr);
  ::prctl(PR_SET_PDEATHSIG, SIGKILL);
  if (::getppid() != parent) ::_exit(1);
  int quiet = ::open("/dev/null", O_RDWR | O_CLOEXEC);
  if (quiet < 0 || ::dup2(input >= 0 ? input : quiet, STDIN_FILENO) < 0 || ::dup2(out, STDOUT_FILENO) < 0 ||
      ::dup2(quiet, STDERR_FILENO) < 0) {
    ::_exit(1);
  }
  ::execv(path, argv);
  ::_exit(kCouldNotStart);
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

HelperOutcome Failed(std::string why) { return {HelperOutcome::Status::Failed, std::move(why)}; }

// The spool helper installed with the running program: beside it (a build folder) or in
// ../libexec/cardlan (an install); none when neither is there.
std::optional<std::string> SpoolHelperPath() {
  char self[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
  if (n <= 0) return std::nullopt;
  const std::filesystem::path folder =
      std::filesystem::path(std::string(self, static_cast<std::size_t>(n))).parent_path();
  for (const std::filesystem::path& candidate :
       {folder / kHelperName, folder.parent_path() / "libexec" / "cardlan" / kHelperName}) {
    if (::access(candidate.c_str(), X_OK) == 0) return candidate.string();
  }
  return std::nullopt;
}

}  // namespace

HelperOutcome RunSpoolHelper(const std::vector<std::string>& arguments, std::string_view input,
                             const PrinterWait& wait) {
  const std::optional<std::string> path = SpoolHelperPath();
  if (!path) return Failed(std::string("the print spooler helper (") + kHelperName + ") is not installed");
  std::vector<char*> argv = {const_cast<char*>(kHelperName)};
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);

  Child child;
  int page = input.empty() ? -1 : InputFile(input);
  if (!input.empty() && page < 0) return Failed(std::strerror(errno));
  int fds[2];
  if (::pipe2(fds, O_CLOEXEC) != 0) {
    if (page >= 0) ::close(page);
    return Failed(std::strerror(errno));
  }
  pid_t parent = ::getpid();
  child.pid = ::fork();
  if (child.pid == 0) RunChild(path->c_str(), argv.data(), page, fds[1], parent);
  const int forkError = errno;
  ::close(fds[1]);
  if (page >= 0) ::close(page);
  child.in = fds[0];
  if (child.pid < 0) {
    child.pid = -1;
    return Failed(std::strerror(forkError));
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
      return Failed(std::strerror(errno));
    }
  }
  int status = child.reap();
  if (WIFEXITED(status) && WEXITSTATUS(status) == 0) return {HelperOutcome::Status::Done, answer};
  wait.checkQuit();  // a Ctrl+C that ended the child ends the program too
  // 127: the helper could not be started, which with the helper in place means the loader
  // found no spooler library for it.
  if (WIFEXITED(status) && WEXITSTATUS(status) == kCouldNotStart)
    return Failed("the print spooler library (libcups) is not installed");
  return Failed("the print helper process ended without an answer");
}

}  // namespace platform
