// The one error that crosses screens: a data file that could not be opened, read,
// written, flushed or renamed. main catches it, restores the terminal and reports it.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

class FileError : public std::runtime_error {
 public:
  // `error` is the system's error number when the system gave one.
  FileError(std::string file, std::string reason, int error = 0)
      : std::runtime_error(file + ": " + reason), file_(std::move(file)), reason_(std::move(reason)), error_(error) {}
  const std::string& file() const { return file_; }
  const std::string& reason() const { return reason_; }
  int error() const { return error_; }

 private:
  std::string file_;
  std::string reason_;
  int error_;
};

}  // namespace platform
