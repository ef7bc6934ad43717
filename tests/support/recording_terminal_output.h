// Test support: a terminal output that records what the painter tells it, as one line a
// call ("cells 3 0 80", "cursor 2 10", "shape block", "flush"), and keeps the window as
// those calls leave it, so a test can check both what was sent and what the window shows.
#pragma once

#include <string>
#include <vector>

#include "platform/terminal/output.h"

namespace testing_support {

class RecordingTerminalOutput : public platform::TerminalOutput {
 public:
  explicit RecordingTerminalOutput(platform::WindowSize window);

  // The calls since the last forgetCalls, in order.
  const std::vector<std::string>& calls() const { return calls_; }
  void forgetCalls() { calls_.clear(); }
  // The window rows (from 0) that were sent cells since the last forgetCalls.
  std::vector<int> rowsSent() const;
  // The window row's characters as they stand (CP437 bytes; '?' for text outside ASCII).
  std::string windowRow(int row) const;
  int cursorRow() const { return cursorRow_; }
  int cursorCol() const { return cursorCol_; }

  void clear() override;
  void writeCells(int row, int col, std::span<const platform::Cell> cells) override;
  void writeText(int row, int col, std::wstring_view text) override;
  void clearToRowEnd(int row, int col) override;
  void moveCursor(int row, int col) override;
  void showCursor(bool visible) override;
  void setCursorShape(platform::CursorShape shape) override;
  void setMouseReporting(bool on) override;
  void setTitle(const std::string& title) override;
  void saveTitle() override;
  void restoreTitle() override;
  void flush() override;

 private:
  void put(int row, int col, char ch);

  platform::WindowSize window_;
  std::vector<std::string> rows_;
  std::vector<std::string> calls_;
  int cursorRow_ = 0;
  int cursorCol_ = 0;
};

}  // namespace testing_support
