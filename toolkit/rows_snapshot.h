// The cells of rows of the screen, so what was written over them (an answer's echo, a box)
// can be undone.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/screen.h"

namespace toolkit {

class RowsSnapshot {
 public:
  RowsSnapshot(const platform::Screen& s, int firstRow, int rowCount);
  // Rewrites the cells that changed since; the colour to write in is kept.
  void restore(platform::Screen& s) const;

 private:
  int first_;
  int last_;
  std::vector<platform::Cell> cells_;
};

// The whole screen as it stood, the cursor and the colour included, for a box shown over
// it for a moment.
class ScreenKept {
 public:
  explicit ScreenKept(const platform::Screen& s);
  void restore(platform::Screen& s) const;

 private:
  RowsSnapshot cells_;
  int row_, col_;
  std::uint8_t attribute_;
  bool cursorShown_;
};

}  // namespace toolkit
