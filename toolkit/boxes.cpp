/*
 * Draws centred text and framed boxes straight onto the console's screen, in whatever colours are
 * set at the time. Both box styles share DrawFrame, which also blanks the inside, so a caller that
 * needs the old cells must keep them beforehand. Only CenterText puts the cursor back.
 */
#include "toolkit/toolkit.h"

#include <string>

#include "toolkit/box_characters.h"

namespace toolkit {

void CenterText(Console& con, int row, std::string_view text) {
  auto& s = con.screen();
  int oldRow = s.cursorRow();
  int oldCol = s.cursorCol();
  if (text.size() > 80) text = text.substr(0, 80);  // a long file name shows its first 80
  if (!text.empty()) {
    // Centres on an 80-column row: 5 characters start at 41 - 3 = 38, and a full 80 start at
    // column 1.
    s.locate(row, 41 - (static_cast<int>(text.size()) + 1) / 2);
    s.print(text);
  }
  s.locate(oldRow, oldCol);
}

namespace {

struct Frame {
  char topLeft, topRight, bottomLeft, bottomRight, horizontal, vertical;
};

void DrawFrame(Console& con, int top, int left, int bottom, int right, const Frame& f) {
  auto& s = con.screen();
  auto inner = static_cast<std::size_t>(right - left - 1);
  s.locate(top, left);
  s.putChar(static_cast<std::uint8_t>(f.topLeft));
  s.print(std::string(inner, f.horizontal));
  s.putChar(static_cast<std::uint8_t>(f.topRight));
  for (int row = top + 1; row < bottom; ++row) {
    s.locate(row, left);
    s.putChar(static_cast<std::uint8_t>(f.vertical));
    s.print(std::string(inner, ' '));
    s.putChar(static_cast<std::uint8_t>(f.vertical));
  }
  s.locate(bottom, left);
  s.putChar(static_cast<std::uint8_t>(f.bottomLeft));
  s.print(std::string(inner, f.horizontal));
  s.putChar(static_cast<std::uint8_t>(f.bottomRight));
}

}  // namespace

void DrawBox(Console& con, int top, int left, int bottom, int right) {
  DrawFrame(con, top, left, bottom, right,
            Frame{kDoubleSingleTopLeft, kDoubleSingleTopRight, kDoubleSingleBottomLeft, kDoubleSingleBottomRight,
                  kDoubleHorizontal, kSingleVertical});
}

void DrawShadowBox(Console& con, int top, int left, int bottom, int right) {
  DrawFrame(con, top, left, bottom, right,
            Frame{kDoubleTopLeft, kDoubleTopRight, kDoubleBottomLeft, kDoubleBottomRight, kDoubleHorizontal,
                  kDoubleVertical});
  if (con.monochrome()) return;
  auto& s = con.screen();
  // One cell, diagonally below the right corner, decides the colour of the whole shadow; where
  // that cell is off the screen, 0 stands in.
  int below =
      bottom + 1 <= s.rows() && right + 1 <= 80 ? platform::AttrForeground(s.cell(bottom + 1, right + 1).attr) : 0;
  // A bright foreground goes to its dark partner, 15 to 7; anything from 0 to 8 would fall below 1
  // and takes 8 instead.
  int shade = below - 8;
  if (shade < 1) shade = 8;
  auto attr = static_cast<std::uint8_t>(shade);
  // Only attributes change, so text under the shadow stays readable. It is two columns wide and
  // one row high, set off from the top and left edges.
  for (int row = top + 1; row <= bottom + 1; ++row) {
    s.setCellAttr(row, right + 1, attr);
    s.setCellAttr(row, right + 2, attr);
  }
  for (int col = left + 2; col <= right + 2; ++col) s.setCellAttr(bottom + 1, col, attr);
}

}  // namespace toolkit
