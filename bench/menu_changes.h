// The least a terminal must be sent for the menu's updates: the golf log run on a headless
// console, each shown frame compared with the one before, cell by cell.
#pragma once

#include <string>
#include <vector>

namespace bench {

struct FrameChange {
  int cells = 0;      // cells whose character or colour changed
  int utf8Bytes = 0;  // those cells' characters in UTF-8
};

struct MenuChanges {
  FrameChange firstFrame;
  std::vector<std::u32string> firstFrameRows;  // its characters, row by row
  FrameChange clockTick;
  FrameChange highlightMove;
};

// Runs the menu in `folder` (an empty data folder): its first frame, one tick, one Down.
MenuChanges MeasureMenuChanges(const std::string& folder);

}  // namespace bench
