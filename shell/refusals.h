// The boxes that refuse a menu choice when the record counts or read-only data forbid it.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "store/shell_state.h"

namespace shell {

struct RefusalLine {
  int row;
  std::string text;  // centred as stored, trailing blanks included
};

// A bright white on red box with a shadow, drawn over the menu.
struct Refusal {
  int top, left, bottom, right;
  std::vector<RefusalLine> lines;
};

// What refuses a choice under the current state, if anything does.
using RefusalCheck = std::optional<Refusal> (*)(const store::ShellState& state);

std::optional<Refusal> GameRefusal(const store::ShellState& state);  // file full, or no course
std::optional<Refusal> CoursesFull(const store::ShellState& state);
std::optional<Refusal> NothingToReviewByCourse(const store::ShellState& state);
std::optional<Refusal> NothingToReviewByScore(const store::ShellState& state);
std::optional<Refusal> NothingToSummarize(const store::ShellState& state);
std::optional<Refusal> NoGameToDelete(const store::ShellState& state);
std::optional<Refusal> NoCourseToDelete(const store::ShellState& state);
std::optional<Refusal> NoGameToPrint(const store::ShellState& state);
std::optional<Refusal> TooFewForHandicap(const store::ShellState& state);
// Adding and deleting, when the data files cannot be written.
std::optional<Refusal> ReadOnlyData(const store::ShellState& state);

// Shows the refusal and waits for any key, the clock still ticking behind the box.
void ShowRefusal(platform::Console& con, const Refusal& refusal);

}  // namespace shell
