// Printer devices and plain files named by a path.
#include <fcntl.h>
#include <linux/lp.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/file_error.h"
#include "platform/file_system.h"
#include "platform/printer_backends.h"
#include "platform/printers.h"

namespace platform {

namespace {

constexpr unsigned kUsbPrinterMajor = 180;

// A character device, or a name under /dev where a printer that is not attached has no
// device (a plain file must never be made there).
bool IsDevice(const std::string& path) {
  struct stat st{};
  if (::stat(path.c_str(), &st) == 0) return S_ISCHR(st.st_mode);
  return path.starts_with("/dev/");
}

bool DeviceReady(const std::string& path) {
  // Non-blocking, so that opening never waits for the printer; a device already in use
  // answers EBUSY and is not ready.
  int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat st{};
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

std::optional<std::string> SendToDevice(const std::string& path, std::string_view bytes) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CLOEXEC);
  if (fd < 0) return std::strerror(errno);
  std::size_t done = 0;
  std::optional<std::string> failure;
  while (done < bytes.size() && !failure) {
    ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n > 0) {
      done += static_cast<std::size_t>(n);
    } else if (n < 0 && errno == EINTR) {
      continue;
    } else {
      failure = n < 0 ? std::strerror(errno) : "the printer took only part of the page";
    }
  }
  if (::close(fd) != 0 && !failure) failure = std::strerror(errno);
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

std::optional<std::string> SendToPath(const std::string& path, std::string_view bytes) {
  return IsDevice(path) ? SendToDevice(path, bytes) : AppendToFile(path, bytes);
}

}  // namespace platform
