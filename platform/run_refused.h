// Thrown when a program declines to run at all (its folder is in use, the file named
// cannot be a game file): the terminal is given back and the message printed, and the
// run ends with status 1, nothing changed.
#pragma once

#include <stdexcept>
#include <string>

namespace platform {

struct RunRefused : std::runtime_error {
  explicit RunRefused(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace platform
