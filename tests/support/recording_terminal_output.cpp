/*
 * Each output call appends one line of text to a list, and the calls that write or erase
 * characters also change a grid of strings the size of the window. Cells, text and the clearing of
 * a row's tail reach the grid through one bounds-checked helper, while a cursor move just updates
 * the remembered position. The list of sent rows is read back out of the recorded lines, so their
 * wording matters to this code as well as to the tests that compare it.
 */
#include "support/recording_terminal_output.h"

namespace testing_support {

namespace {

std::string Ascii(std::wstring_view text) {
  std::string out;
  // Each wchar_t gives exactly one char, so the columns of the result match those of the input;
  // control characters and anything from 0x7F up become '?'.
  for (const wchar_t wc : text) out += wc >= L' ' && wc < 0x7F ? static_cast<char>(wc) : '?';
  return out;
}

const char* NameOf(platform::CursorShape shape) {
  switch (shape) {
    case platform::CursorShape::Block: return "block";
    case platform::CursorShape::Underline: return "underline";
    case platform::CursorShape::TerminalDefault: break;
  }
  return "default";
}

}  // namespace

RecordingTerminalOutput::RecordingTerminalOutput(platform::WindowSize window)
    : window_(window),
      rows_(static_cast<std::size_t>(window.rows), std::string(static_cast<std::size_t>(window.cols), ' ')) {}

std::vector<int> RecordingTerminalOutput::rowsSent() const {
  std::vector<int> rows;
  for (const std::string& call : calls_) {
    // In "cells 3 0 80" the text from index 6 is "3 0 80", and stoi stops at the blank, giving 3.
    // A row sent twice is listed twice, and rows changed only by writeText or clearToRowEnd are
    // not listed.
    if (call.rfind("cells ", 0) == 0) rows.push_back(std::stoi(call.substr(6)));
  }
  return rows;
}

// at() throws std::out_of_range for a row outside the window, a negative one included, since the
// cast makes it huge.
std::string RecordingTerminalOutput::windowRow(int row) const { return rows_.at(static_cast<std::size_t>(row)); }

void RecordingTerminalOutput::put(int row, int col, char ch) {
  // Characters outside the window are dropped from the grid, but the recorded line still gives the
  // full length that was asked for.
  if (row < 0 || row >= window_.rows || col < 0 || col >= window_.cols) return;
  rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] = ch;
}

void RecordingTerminalOutput::clear() {
  calls_.push_back("clear");
  for (std::string& row : rows_) row.assign(row.size(), ' ');
}

void RecordingTerminalOutput::writeCells(int row, int col, std::span<const platform::Cell> cells) {
  calls_.push_back("cells " + std::to_string(row) + " " + std::to_string(col) + " " + std::to_string(cells.size()));
  for (const platform::Cell& cell : cells) put(row, col++, static_cast<char>(cell.ch));
}

void RecordingTerminalOutput::writeText(int row, int col, std::wstring_view text) {
  const std::string ascii = Ascii(text);
  calls_.push_back("text " + std::to_string(row) + " " + std::to_string(col) + " " + ascii);
  for (const char ch : ascii) put(row, col++, ch);
}

void RecordingTerminalOutput::clearToRowEnd(int row, int col) {
  calls_.push_back("clear row " + std::to_string(row) + " from " + std::to_string(col));
  while (col < window_.cols) put(row, col++, ' ');
}

void RecordingTerminalOutput::moveCursor(int row, int col) {
  calls_.push_back("cursor " + std::to_string(row) + " " + std::to_string(col));
  cursorRow_ = row;
  cursorCol_ = col;
}

void RecordingTerminalOutput::showCursor(bool visible) { calls_.push_back(visible ? "show cursor" : "hide cursor"); }

void RecordingTerminalOutput::setCursorShape(platform::CursorShape shape) {
  calls_.push_back(std::string("shape ") + NameOf(shape));
}

void RecordingTerminalOutput::setMouseReporting(bool on) { calls_.push_back(on ? "mouse on" : "mouse off"); }

void RecordingTerminalOutput::setTitle(const std::string& title) { calls_.push_back("title " + title); }

void RecordingTerminalOutput::saveTitle() { calls_.push_back("save title"); }

void RecordingTerminalOutput::restoreTitle() { calls_.push_back("restore title"); }

void RecordingTerminalOutput::flush() { calls_.push_back("flush"); }

}  // namespace testing_support
