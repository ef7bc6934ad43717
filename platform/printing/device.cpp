// Printer devices and plain files named by a path.
#include <fcntl.h>
#include <linux/lp.h>
#include <poll.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/files/file_error.h"
#include "platform/files/file_system.h"
#include "platform/printing/backends.h"
#include "platform/printing/printers.h"
#include "platform/text/locale_text.h"

namespace platform {

namespace {

constexpr unsigned kUsbPrinterMajor = 180;
// The parallel-port driver cannot be polled (it always says writable): a busy printer is
// tried again after this pause.
constexpr int kBusyRetryMs = 20;
constexpr int kDeviceOpenFlags = O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;

// A character device or a named pipe, or a name under /dev where a printer that is not
// attached has no device (a plain file must never be made there).
bool IsDevice(const std::string& path) {
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0) return S_ISCHR(st.st_mode) || S_ISFIFO(st.st_mode);
  return path.starts_with("/dev/");
}

// A pipe whose reader has gone answers EPIPE instead of ending the program.
class SigpipeIgnored {
 public:
  SigpipeIgnored() {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    ::sigaction(SIGPIPE, &ignore, &saved_);
  }
  ~SigpipeIgnored() { ::sigaction(SIGPIPE, &saved_, nullptr); }
  SigpipeIgnored(const SigpipeIgnored&) = delete;
  SigpipeIgnored& operator=(const SigpipeIgnored&) = delete;

 private:
  struct sigaction saved_ = {};
};

std::string StalledText(int timeLimitMs) {
  return "the printer did not take the page within " + TimeLimitText(timeLimitMs);
}

bool DeviceReady(const std::string& path) {
  // Non-blocking, so that opening never waits for the printer; a device already in use
  // answers EBUSY and is not ready, a pipe without a reader ENXIO.
  int fd = ::open(path.c_str(), kDeviceOpenFlags);
  if (fd < 0) return false;
  struct stat st {};
  int raw = 0;
  bool ready;
  if (::ioctl(fd, LPGETSTATUS, &raw) == 0) {
    bool usb = ::fstat(fd, &st) == 0 && major(st.st_rdev) == kUsbPrinterMajor;
    ready = usb ? UsbPrinterStatusReady(raw) : StatusByteReady(StatusByteFromRegister(raw));
  } else {
    // A device that keeps no printer status: being open for writing is all it can say.
    ready = errno == ENOTTY || errno == EINVAL;
  }
  ::close(fd);
  return ready;
}

bool PlainFileReady(const std::string& path) {
  auto& fs = Files();
  try {
    bool existed = fs.exists(path);
    fs.open(path, true);
    if (!existed) fs.remove(path);  // the test leaves no empty file behind
    return true;
  } catch (const FileError&) {
    return false;
  }
}

// Written without blocking, so a printer that stops taking data (out of paper, or a
// serial line held by XOFF) ends in a failure when the time is up, and a quit still ends
// the program while the page waits.
std::optional<std::string> WriteToDevice(int fd, std::string_view bytes, const PrinterWait& wait) {
  SigpipeIgnored sigpipe;
  bool pollSaidWritable = false;
  for (std::size_t done = 0; done < bytes.size();) {
    wait.checkQuit();
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
      pollSaidWritable = false;
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
      if (pollSaidWritable) wait.pause(kBusyRetryMs);
      pollSaidWritable = !wait.expired() && wait.forFd(fd, POLLOUT);
      if (!pollSaidWritable) return StalledText(wait.limitMs());
    } else {
      return n < 0 ? std::strerror(errno) : "the printer took only part of the page";
    }
  }
  return std::nullopt;
}

std::optional<std::string> SendToDevice(const std::string& path, std::string_view bytes, const PrinterWait& wait) {
  int fd = ::open(path.c_str(), kDeviceOpenFlags);
  if (fd < 0) return std::strerror(errno);
  std::optional<std::string> failure = WriteToDevice(fd, bytes, wait);
  // A terminal line's close waits for its output to drain: what a stalled printer did not
  // take is thrown away first.
  if (failure && ::isatty(fd)) ::tcflush(fd, TCOFLUSH);
  if (::close(fd) != 0 && !failure && errno != EINTR) failure = std::strerror(errno);
  wait.checkQuit();
  return failure;
}

// Appended to the file and flushed, so a full disk shows before success is claimed; a
// page that did not go in whole is cut off again.
std::optional<std::string> AppendToFile(const std::string& path, std::string_view bytes) {
  std::unique_ptr<OpenFile> file;
  std::int64_t end = 0;
  try {
    file = Files().open(path, true);
    end = file->size();
    file->writeAt(end, std::span(reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()));
    file->sync();
    file->close();
    return std::nullopt;
  } catch (const FileError& e) {
    try {
      if (file) file->truncate(end);
    } catch (const FileError&) {
    }
    return e.reason();
  }
}

}  // namespace

bool PathReady(const std::string& path) { return IsDevice(path) ? DeviceReady(path) : PlainFileReady(path); }

// A printer takes the CP437 bytes; a file is read with cat and less, in the locale's
// character set.
std::optional<std::string> SendToPath(const std::string& path, std::string_view bytes, const PrinterWait& wait) {
  return IsDevice(path) ? SendToDevice(path, bytes, wait) : AppendToFile(path, Cp437ToLocaleText(bytes));
}

}  // namespace platform
