// What a terminal shows after a stream of output: a small emulation of an xterm-like
// terminal (UTF-8 text, cursor moves, erasing, colours, the line-drawing character set),
// enough to tell when a program's frame is complete on the screen, whatever the order and
// the splitting of the bytes that drew it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace bench {

struct VtCell {
  char32_t ch = U' ';
  int fg = -1;  // -1: the terminal's default colour
  int bg = -1;
  std::uint8_t flags = 0;  // bold, underline, blink, reverse, ...

  bool operator==(const VtCell&) const = default;
};

// A rectangle of cells left out of a comparison (a clock that changes from run to run).
struct CellMask {
  int row = 0;  // 1-based
  int firstCol = 0;
  int lastCol = -1;
};

class VtScreen {
 public:
  VtScreen(int rows, int cols);

  void feed(std::string_view bytes);

  const VtCell& cell(int row, int col) const;  // 1-based
  std::u32string rowText(int row) const;
  // The characters of every row in UTF-8, for a message when a screen is not as expected.
  std::string text() const;
  bool contains(std::u32string_view text) const;
  // The same cells (outside the masks), cursor place and cursor visibility.
  bool sameAs(const VtScreen& other, const std::vector<CellMask>& masks) const;

 private:
  void feedByte(unsigned char byte);
  void ground(unsigned char byte);
  void escape(unsigned char byte);
  void controlSequence();
  void selectGraphics();
  void put(char32_t ch);
  void lineFeed();
  void scrollUp(int top, int bottom, int count);
  void scrollDown(int top, int bottom, int count);
  void erase(int row, int fromCol, int toCol);
  int parameter(std::size_t index, int fallback) const;
  VtCell& at(int row, int col);

  enum class State { Ground, Escape, Charset, Csi, Osc, OscEscape };

  int rows_;
  int cols_;
  std::vector<VtCell> cells_;
  int row_ = 1;
  int col_ = 1;
  bool pendingWrap_ = false;
  bool cursorVisible_ = true;
  int savedRow_ = 1;
  int savedCol_ = 1;
  int scrollTop_ = 1;
  int scrollBottom_;
  VtCell pen_;
  bool lineDrawingG0_ = false;
  bool lineDrawingG1_ = false;
  bool shiftedOut_ = false;
  State state_ = State::Ground;
  std::string sequence_;  // the parameters and intermediates of the sequence being read
  char32_t utf8Char_ = 0;
  int utf8Left_ = 0;
};

}  // namespace bench
