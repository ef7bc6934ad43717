// The instructions a start of the golf log to its menu and its quit take, counted by
// callgrind (valgrind) in the pseudo-terminal.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace bench {

// None when valgrind is not installed or the count cannot be read.
std::optional<double> StartInstructions(const std::string& cardlan, const std::vector<std::string>& environment);

}  // namespace bench
