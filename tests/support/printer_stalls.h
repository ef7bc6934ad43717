// Printers that stop taking data and spoolers that stop answering, for the tests of the
// printing time limit: a pseudo-terminal whose output is held (as a printer's XOFF holds a
// serial line) or whose other end is never read, and a socket that takes connections and
// never answers.
#pragma once

#include <fcntl.h>
#include <stdlib.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <termios.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <string>

namespace testing_support {

class StalledTerminal {
 public:
  enum class Stall { OutputHeld, NeverRead };

  explicit StalledTerminal(Stall stall) {
    master_ = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (master_ < 0 || ::grantpt(master_) != 0 || ::unlockpt(master_) != 0) throw std::runtime_error("no pty");
    path_ = ::ptsname(master_);
    // Kept open so the line keeps its held state between the program's opens.
    slave_ = ::open(path_.c_str(), O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (slave_ < 0) throw std::runtime_error("cannot open " + path_);
    if (stall == Stall::OutputHeld) ::tcflow(slave_, TCOOFF);
  }
  ~StalledTerminal() {
    ::close(slave_);
    ::close(master_);
  }
  StalledTerminal(const StalledTerminal&) = delete;
  StalledTerminal& operator=(const StalledTerminal&) = delete;

  const std::string& path() const { return path_; }

 private:
  int master_ = -1;
  int slave_ = -1;
  std::string path_;
};

// Connections wait in the listen queue: a client's request goes out and no reply comes.
class SilentSpooler {
 public:
  explicit SilentSpooler(const std::filesystem::path& socketPath) : path_(socketPath) {
    fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path_.c_str(), sizeof address.sun_path - 1);
    if (fd_ < 0 || ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || ::listen(fd_, 64) != 0)
      throw std::runtime_error("cannot listen on " + path_.string());
  }
  ~SilentSpooler() {
    ::close(fd_);
    std::filesystem::remove(path_);
  }
  SilentSpooler(const SilentSpooler&) = delete;
  SilentSpooler& operator=(const SilentSpooler&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
  int fd_ = -1;
};

}  // namespace testing_support
