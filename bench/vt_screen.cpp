/*
 * Replays a terminal's output bytes onto a grid of character cells, so that the result can be read
 * as text or compared with another screen. feed drives a state machine one byte at a time: ground
 * prints or acts on controls, escape picks the kind of sequence, and a finished control sequence
 * gathered in sequence_ goes to controlSequence. Printing goes through put, which stamps the
 * attributes of pen_ on a cell and wraps or scrolls, and scrolling blanks the rows it frees
 * through erase. Rows and columns count from 1.
 */
#include "vt_screen.h"

#include <algorithm>
#include <charconv>

#include "platform/text/cp437.h"

namespace bench {

namespace {

// Each attribute is its own bit, so a cell's flags can hold several at once.
enum Flag : std::uint8_t { Bold = 1, Dim = 2, Italic = 4, Underline = 8, Blink = 16, Reverse = 32, Hidden = 64 };

constexpr int kTabWidth = 8;
// Marks a 24-bit colour, so that RGB 0,0,5 (0x1000005) stays distinct from palette entry 5.
constexpr int kTrueColour = 0x1000000;

// The DEC special graphics set, for the bytes 0x60 to 0x7e.
constexpr char32_t kLineDrawing[] = U"◆▒␉␌␍␊°±␤␋┘┐┌└┼⎺⎻─⎼⎽├┤┴┬│≤≥π≠£·";
// The arrows and block the Linux console, screen and tmux add at + , - . 0, and rxvt at A to G.
constexpr char32_t kLowLineDrawing[][2] = {{'+', U'→'}, {',', U'←'}, {'-', U'↑'}, {'.', U'↓'},
                                           {'0', U'█'}, {'A', U'↑'}, {'B', U'↓'}, {'C', U'→'},
                                           {'D', U'←'}, {'E', U'█'}, {'F', U'#'}, {'G', U'§'}};

// Cells that look alike: a blank shows only its background, whatever its foreground.
bool SameLook(const VtCell& a, const VtCell& b) {
  // An underline is visible on a space, and reverse video shows the foreground as background, so
  // such spaces need the full comparison.
  auto blank = [](const VtCell& c) { return c.ch == U' ' && (c.flags & (Underline | Reverse)) == 0; };
  if (blank(a) && blank(b)) return a.bg == b.bg;
  return a == b;
}

}  // namespace

VtScreen::VtScreen(int rows, int cols, VtTraits traits)
    : rows_(rows), cols_(cols), traits_(traits), cells_(static_cast<std::size_t>(rows * cols)), scrollBottom_(rows) {}

// Keeps the overlapping top left part and fills any new area with default cells. The scroll region
// goes back to the full screen, since its old bounds may lie outside the new size.
void VtScreen::resize(int rows, int cols) {
  std::vector<VtCell> cells(static_cast<std::size_t>(rows * cols));
  for (int r = 1; r <= std::min(rows, rows_); ++r) {
    for (int c = 1; c <= std::min(cols, cols_); ++c)
      cells[static_cast<std::size_t>((r - 1) * cols + c - 1)] = cell(r, c);
  }
  // cells_ and cols_ change only after the copy, because cell() finds the old cells through the
  // old width.
  cells_ = std::move(cells);
  rows_ = rows;
  cols_ = cols;
  row_ = std::min(row_, rows);
  col_ = std::min(col_, cols);
  pendingWrap_ = false;
  scrollTop_ = 1;
  scrollBottom_ = rows;
}

char32_t VtScreen::LineDrawingGlyph(unsigned char byte) {
  // For example 'q' (0x71) gives index 17, the horizontal line. The table must keep one entry for
  // each byte of the range, 31 in all.
  if (byte >= 0x60 && byte <= 0x7e) return kLineDrawing[byte - 0x60];
  for (const auto& [from, to] : kLowLineDrawing) {
    if (from == byte) return to;
  }
  return byte;
}

// Under SGR 11 (the PC character set of the Linux console and the ANSI terminals) every
// control but NUL, BS, LF, FF, CR, SO, SI and ESC shows as its PC glyph.
bool VtScreen::showsControl(unsigned char byte) const {
  return pcGraphics_ && byte != 0 && byte != 0x08 && byte != 0x0a && byte != 0x0c && byte != 0x0d && byte != 0x0e &&
         byte != 0x0f && byte != 0x1b;
}

// Cells lie row after row: row 2, column 3 on an 80 column screen is index 82. There is no range
// check, so callers must pass positions on the screen.
VtCell& VtScreen::at(int row, int col) { return cells_[static_cast<std::size_t>((row - 1) * cols_ + col - 1)]; }

const VtCell& VtScreen::cell(int row, int col) const {
  return cells_[static_cast<std::size_t>((row - 1) * cols_ + col - 1)];
}

// Blank cells are included, so the result has cols_ characters and an index in it is the column
// minus 1.
std::u32string VtScreen::rowText(int row) const {
  std::u32string text;
  for (int col = 1; col <= cols_; ++col) text += cell(row, col).ch;
  return text;
}

std::string VtScreen::text() const {
  std::string utf8;
  for (int row = 1; row <= rows_; ++row) {
    for (char32_t ch : rowText(row)) platform::AppendUtf8(utf8, ch);
    utf8 += '\n';
  }
  return utf8;
}

// Searches each row on its own, so text that wraps onto the next row is not found.
bool VtScreen::contains(std::u32string_view text) const {
  for (int row = 1; row <= rows_; ++row) {
    if (rowText(row).find(text) != std::u32string::npos) return true;
  }
  return false;
}

// Compares size, cursor and the look of the cells, but not the pen, modes or scroll region. Masks
// exempt cells only, with both end columns included; the cursor is still compared.
bool VtScreen::sameAs(const VtScreen& other, const std::vector<CellMask>& masks) const {
  if (rows_ != other.rows_ || cols_ != other.cols_ || cursorVisible_ != other.cursorVisible_) return false;
  // A hidden cursor may be anywhere.
  if (cursorVisible_ && (row_ != other.row_ || col_ != other.col_)) return false;
  for (int row = 1; row <= rows_; ++row) {
    for (int col = 1; col <= cols_; ++col) {
      const bool masked = std::any_of(masks.begin(), masks.end(), [&](const CellMask& m) {
        return m.row == row && col >= m.firstCol && col <= m.lastCol;
      });
      if (!masked && !SameLook(cell(row, col), other.cell(row, col))) return false;
    }
  }
  return true;
}

// A sequence or UTF-8 character may be split between two calls, since the parser's progress is
// kept in members.
void VtScreen::feed(std::string_view bytes) {
  for (char byte : bytes) feedByte(static_cast<unsigned char>(byte));
}

void VtScreen::feedByte(unsigned char byte) {
  switch (state_) {
    case State::Ground: ground(byte); return;
    case State::Escape: escape(byte); return;
    case State::Charset:
      // sequence_ holds which set is being designated: '(' for G0, ')' for G1.
      (sequence_ == "(" ? lineDrawingG0_ : lineDrawingG1_) = byte == '0';
      state_ = State::Ground;
      return;
    case State::Csi:
      // A byte from 0x40 to 0x7e ends the sequence. Parameters and markers below that range are
      // gathered, and control bytes inside the sequence are dropped.
      if (byte >= 0x40 && byte <= 0x7e) {
        sequence_ += static_cast<char>(byte);
        controlSequence();
        state_ = State::Ground;
      } else if (byte >= 0x20) {
        sequence_ += static_cast<char>(byte);
      }
      return;
    case State::Osc:
      if (byte == 0x07) state_ = State::Ground;
      if (byte == 0x1b) state_ = State::OscEscape;
      return;
    // An ESC not followed by a backslash does not end the string, so skipping goes on.
    case State::OscEscape: state_ = byte == '\\' ? State::Ground : State::Osc; return;
  }
}

void VtScreen::ground(unsigned char byte) {
  // Each continuation byte adds six bits: E2 94 80 builds 0x2, 0x94 and then 0x2500, which is put
  // once no bytes are left.
  if (utf8Left_ > 0 && (byte & 0xc0) == 0x80) {
    utf8Char_ = (utf8Char_ << 6) | (byte & 0x3f);
    if (--utf8Left_ == 0) put(utf8Char_);
    return;
  }
  // Any other byte abandons an unfinished character and is then handled in its own right.
  utf8Left_ = 0;
  if ((byte < 0x20 && showsControl(byte)) || (pcGraphics_ && byte >= 0x80)) {
    put(platform::Cp437ToUnicode(byte));
    return;
  }
  switch (byte) {
    case 0x07: return;
    case 0x08:
      if (col_ > 1) --col_;
      pendingWrap_ = false;
      return;
    // Stops are at columns 1, 9, 17 and so on: column 9 goes to 17, and on 80 columns 73 goes to
    // 80, not 81.
    case 0x09: col_ = std::min(cols_, (col_ - 1) / kTabWidth * kTabWidth + kTabWidth + 1); return;
    case 0x0a:
    case 0x0b:
    case 0x0c: lineFeed(); return;
    case 0x0d:
      col_ = 1;
      pendingWrap_ = false;
      return;
    case 0x0e: shiftedOut_ = true; return;
    case 0x0f: shiftedOut_ = false; return;
    case 0x1b:
      state_ = State::Escape;
      // Clearing here lets the CSI state append to an empty sequence_.
      sequence_.clear();
      return;
  }
  if (byte < 0x20 || byte == 0x7f) return;
  if (byte < 0x80) {
    const bool lineDrawing = shiftedOut_ ? lineDrawingG1_ : lineDrawingG0_;
    put(lineDrawing ? LineDrawingGlyph(byte) : char32_t{byte});
  } else if ((byte & 0xe0) == 0xc0) {
    utf8Char_ = byte & 0x1f;
    utf8Left_ = 1;
  } else if ((byte & 0xf0) == 0xe0) {
    utf8Char_ = byte & 0x0f;
    utf8Left_ = 2;
  } else if ((byte & 0xf8) == 0xf0) {
    utf8Char_ = byte & 0x07;
    utf8Left_ = 3;
  }
}

void VtScreen::escape(unsigned char byte) {
  // Set first, so that a byte with no case below just ends the escape.
  state_ = State::Ground;
  switch (byte) {
    case '[': state_ = State::Csi; return;
    case ']':
    case 'P':
    case '_':
    case '^':
      state_ = State::Osc;  // strings up to BEL or ST, none of which draws
      return;
    case '(':
    case ')':
      sequence_ = static_cast<char>(byte);
      state_ = State::Charset;
      return;
    case '7':
      savedRow_ = row_;
      savedCol_ = col_;
      return;
    case '8':
      row_ = savedRow_;
      col_ = savedCol_;
      pendingWrap_ = false;
      return;
    case 'D': lineFeed(); return;
    case 'E':
      col_ = 1;
      lineFeed();
      return;
    case 'M':
      // At the top of the scroll region the contents move down instead of the cursor moving up.
      if (row_ == scrollTop_) {
        scrollDown(scrollTop_, scrollBottom_, 1);
      } else if (row_ > 1) {
        --row_;
      }
      return;
    case 'c': *this = VtScreen(rows_, cols_, traits_); return;
  }
}

// Returns the parameter at a zero-based index, or the fallback if it is absent, empty or too big
// for an int. In "?25;1049h" index 1 gives 1049; in ";7H" index 0 is empty and gives the fallback,
// while index 1 gives 7.
int VtScreen::parameter(std::size_t index, int fallback) const {
  // sequence_: optional private marker, parameters separated by ';' or ':', final byte.
  std::size_t pos = sequence_.find_first_of("0123456789;:");
  for (std::size_t i = 0; i < index && pos != std::string::npos; ++i) {
    pos = sequence_.find_first_of(";:", pos);
    if (pos != std::string::npos) ++pos;
  }
  if (pos == std::string::npos || pos >= sequence_.size()) return fallback;
  int value = 0;
  auto [end, error] = std::from_chars(sequence_.data() + pos, sequence_.data() + sequence_.size(), value);
  if (error != std::errc() || end == sequence_.data() + pos) return fallback;
  return value;
}

void VtScreen::controlSequence() {
  const char final = sequence_.back();
  const bool isPrivate = !sequence_.empty() && (sequence_[0] == '?' || sequence_[0] == '>' || sequence_[0] == '=');
  // A count of 0 means 1, as does a missing one.
  const int n = std::max(1, parameter(0, 1));
  auto clampRow = [&](int r) { return std::clamp(r, 1, rows_); };
  auto clampCol = [&](int c) { return std::clamp(c, 1, cols_); };
  // Repeating a character still needs the pending wrap, both to find that character and to wrap
  // before the first copy.
  if (final != 'b') pendingWrap_ = false;
  switch (final) {
    // The region's edge stops the cursor only if it starts inside that edge: with the top at 5,
    // moving up 10 from row 7 ends at 5, but from row 3 at 1.
    case 'A': row_ = std::max(row_ >= scrollTop_ ? scrollTop_ : 1, row_ - n); return;
    case 'B': row_ = std::min(row_ <= scrollBottom_ ? scrollBottom_ : rows_, row_ + n); return;
    case 'C': col_ = clampCol(col_ + n); return;
    case 'D': col_ = clampCol(col_ - n); return;
    case 'E':
      row_ = clampRow(row_ + n);
      col_ = 1;
      return;
    case 'F':
      row_ = clampRow(row_ - n);
      col_ = 1;
      return;
    case 'G':
    case '`': col_ = clampCol(n); return;
    case 'd': row_ = clampRow(n); return;
    case 'H':
    case 'f':
      row_ = clampRow(std::max(1, parameter(0, 1)));
      col_ = clampCol(std::max(1, parameter(1, 1)));
      return;
    case 'J': {
      const int mode = parameter(0, 0);
      if (mode == 0) {
        erase(row_, col_, cols_);
        for (int r = row_ + 1; r <= rows_; ++r) erase(r, 1, cols_);
      } else if (mode == 1) {
        for (int r = 1; r < row_; ++r) erase(r, 1, cols_);
        erase(row_, 1, col_);
      } else {
        for (int r = 1; r <= rows_; ++r) erase(r, 1, cols_);
      }
      return;
    }
    case 'K': {
      const int mode = parameter(0, 0);
      erase(row_, mode == 0 ? col_ : 1, mode == 1 ? col_ : cols_);
      return;
    }
    case 'X': erase(row_, col_, std::min(cols_, col_ + n - 1)); return;
    case '@':
    case 'P': {
      std::vector<VtCell> line(cells_.begin() + (row_ - 1) * cols_, cells_.begin() + row_ * cols_);
      const auto from = line.begin() + (col_ - 1);
      // Limited to the cells from the cursor to the right edge: at column 78 of 80, a count of 10
      // becomes 3. This keeps the erase below within the line.
      const int count = std::min(n, cols_ - col_ + 1);
      if (final == '@') {
        line.insert(from, static_cast<std::size_t>(count), VtCell{U' ', -1, pen_.bg, 0});
        // Cells pushed past the right edge are cut off, so the copy back cannot run into the next
        // row.
        line.resize(static_cast<std::size_t>(cols_));
      } else {
        line.erase(from, from + count);
        line.resize(static_cast<std::size_t>(cols_), VtCell{U' ', -1, pen_.bg, 0});
      }
      std::copy(line.begin(), line.end(), cells_.begin() + (row_ - 1) * cols_);
      return;
    }
    case 'L':
      // Treats the cursor's row as the top of the scrolled area, so rows above it stay put.
      // Outside the scroll region no row moves.
      if (row_ >= scrollTop_ && row_ <= scrollBottom_) scrollDown(row_, scrollBottom_, n);
      col_ = 1;
      return;
    case 'M':
      if (row_ >= scrollTop_ && row_ <= scrollBottom_) scrollUp(row_, scrollBottom_, n);
      col_ = 1;
      return;
    case 'S': scrollUp(scrollTop_, scrollBottom_, n); return;
    case 'T':
      if (!isPrivate) scrollDown(scrollTop_, scrollBottom_, n);
      return;
    case 'r':
      if (isPrivate) return;
      scrollTop_ = clampRow(std::max(1, parameter(0, 1)));
      scrollBottom_ = clampRow(std::max(1, parameter(1, rows_)));
      // A region needs at least two rows; otherwise the whole screen scrolls.
      if (scrollBottom_ <= scrollTop_) {
        scrollTop_ = 1;
        scrollBottom_ = rows_;
      }
      row_ = 1;
      col_ = 1;
      return;
    case 'b': {
      // Repeats the last character written, which is the one left of the cursor.
      const int prevCol = pendingWrap_ ? col_ : col_ - 1;
      if (prevCol < 1) return;
      const char32_t ch = cell(row_, prevCol).ch;
      for (int i = 0; i < n; ++i) put(ch);
      return;
    }
    case 'm':
      // Without this test a private sequence such as ">4;2m" would set Underline and Dim.
      if (!isPrivate) selectGraphics();
      return;
    case 's':
      savedRow_ = row_;
      savedCol_ = col_;
      return;
    case 'u':
      row_ = savedRow_;
      col_ = savedCol_;
      return;
    case 'h':
    case 'l':
      if (!isPrivate) return;
      for (std::size_t i = 0;; ++i) {
        // One sequence can list several modes; the fallback of -1 marks the end of the list.
        const int mode = parameter(i, -1);
        if (mode < 0) break;
        if (mode == 25) cursorVisible_ = final == 'h';
        if (mode == 1049 || mode == 1047 || mode == 47) {
          // The alternate screen starts blank; leaving it shows the normal one, which the
          // programs measured here never drew on.
          for (int r = 1; r <= rows_; ++r) erase(r, 1, cols_);
        }
      }
      return;
  }
}

void VtScreen::selectGraphics() {
  for (std::size_t i = 0;; ++i) {
    // A bare "m" means reset, so only the first parameter defaults to 0; later the fallback ends
    // the loop.
    int p = parameter(i, i == 0 ? 0 : -1);
    if (p < 0) return;
    if (p == 38 || p == 48) {
      int colour = -1;
      const int kind = parameter(i + 1, -1);
      if (kind == 5) {
        colour = parameter(i + 2, 0);
        i += 2;
      } else if (kind == 2) {
        // For 38;2;255;128;0 this gives 0x1ff8000. The index then skips the four extra parameters,
        // so that they are not read as attributes of their own.
        colour = kTrueColour | (parameter(i + 2, 0) << 16) | (parameter(i + 3, 0) << 8) | parameter(i + 4, 0);
        i += 4;
      }
      (p == 38 ? pen_.fg : pen_.bg) = colour;
      continue;
    }
    switch (p) {
      case 0: pen_ = VtCell{}; break;
      case 1: pen_.flags |= Bold; break;
      case 2: pen_.flags |= Dim; break;
      case 3: pen_.flags |= Italic; break;
      case 4: pen_.flags |= Underline; break;
      case 5: pen_.flags |= Blink; break;
      case 7: pen_.flags |= Reverse; break;
      case 8: pen_.flags |= Hidden; break;
      // Bold and Dim share one code for switching off, so both bits are cleared.
      case 22: pen_.flags &= static_cast<std::uint8_t>(~(Bold | Dim)); break;
      case 23: pen_.flags &= static_cast<std::uint8_t>(~Italic); break;
      case 24: pen_.flags &= static_cast<std::uint8_t>(~Underline); break;
      case 25: pen_.flags &= static_cast<std::uint8_t>(~Blink); break;
      case 27: pen_.flags &= static_cast<std::uint8_t>(~Reverse); break;
      case 28: pen_.flags &= static_cast<std::uint8_t>(~Hidden); break;
      case 10: pcGraphics_ = false; break;
      case 11: pcGraphics_ = true; break;
      case 39: pen_.fg = -1; break;
      case 49: pen_.bg = -1; break;
      default:
        if (p >= 30 && p <= 37) pen_.fg = p - 30;
        if (p >= 40 && p <= 47) pen_.bg = p - 40;
        if (p >= 90 && p <= 97) pen_.fg = p - 90 + 8;
        if (p >= 100 && p <= 107) pen_.bg = p - 100 + 8;
    }
  }
}

// Writes at the cursor and advances. After the last column, wrapsAtOnce terminals move to the next
// line immediately; the others hold the cursor there until another character comes, so filling the
// bottom right cell does not yet scroll.
void VtScreen::put(char32_t ch) {
  if (pendingWrap_) {
    col_ = 1;
    lineFeed();
  }
  VtCell& c = at(row_, col_);
  c = pen_;
  c.ch = ch;
  if (col_ == cols_ && traits_.wrapsAtOnce) {
    col_ = 1;
    lineFeed();
  } else if (col_ == cols_) {
    pendingWrap_ = true;
  } else {
    ++col_;
  }
}

// Scrolls only when the cursor is exactly on the region's bottom row. Below the region it moves
// down as far as the last row and then stays. The column is left to the caller.
void VtScreen::lineFeed() {
  pendingWrap_ = false;
  if (row_ == scrollBottom_) {
    scrollUp(scrollTop_, scrollBottom_, 1);
  } else if (row_ < rows_) {
    ++row_;
  }
}

void VtScreen::scrollUp(int top, int bottom, int count) {
  // Keeps the rotation inside the region; a larger count just blanks all of it.
  count = std::min(count, bottom - top + 1);
  const auto begin = cells_.begin() + (top - 1) * cols_;
  // Rotating left carries the top rows to the bottom, where they are erased: for rows 2 to 5 and a
  // count of 1, row 2 lands in row 5 and is blanked.
  std::rotate(begin, begin + count * cols_, cells_.begin() + bottom * cols_);
  for (int r = bottom - count + 1; r <= bottom; ++r) erase(r, 1, cols_);
}

void VtScreen::scrollDown(int top, int bottom, int count) {
  count = std::min(count, bottom - top + 1);
  const auto begin = cells_.begin() + (top - 1) * cols_;
  const auto end = cells_.begin() + bottom * cols_;
  // The mirror of scrollUp: the last rows come round to the top and are blanked there.
  std::rotate(begin, end - count * cols_, end);
  for (int r = top; r < top + count; ++r) erase(r, 1, cols_);
}

// Erased cells take the current background on terminals with back-colour erase; on the
// others a background set while erasing leaves them unsure.
void VtScreen::erase(int row, int fromCol, int toCol) {
  // The default background, -1, is certain on either kind of terminal, so it is kept as it is.
  const int bg = traits_.backColourErase || pen_.bg == -1 ? pen_.bg : kUnsure;
  for (int col = std::max(1, fromCol); col <= std::min(cols_, toCol); ++col) at(row, col) = VtCell{U' ', -1, bg, 0};
}

}  // namespace bench
