// The line input every typed answer goes through: the echo stays on its row within the
// room the screen gives it, and the line is edited at a cursor like in any line editor.
#include <algorithm>
#include <string>

#include "platform/keys.h"
#include "toolkit/answer_cursor.h"
#include "toolkit/toolkit.h"

namespace toolkit {

namespace key = platform::key;

namespace {

constexpr int kCtrlU = 21;

// The typed line, its cursor and its echo on one row from a fixed column.
class LineEditor {
 public:
  LineEditor(platform::Console& con, int maxLength, int lastColumn) : con_(con), s_(con.screen()) {
    // A prompt that filled its row puts the answer on the next one, where the first
    // character typed would have gone.
    if (s_.pendingWrap()) s_.endRow();
    row_ = s_.cursorRow();
    col_ = s_.cursorCol();
    limit_ = std::clamp(lastColumn - col_ + 1, 0, maxLength);
  }

  const std::string& text() const { return text_; }

  void insert(char c) {
    if (static_cast<int>(text_.size()) >= limit_) {  // beyond the room: not taken
      con_.beep();
      return;
    }
    text_.insert(text_.begin() + static_cast<std::ptrdiff_t>(at_), c);
    if (at_ + 1 == text_.size()) {
      ++at_;
      s_.putChar(static_cast<unsigned char>(c));  // typing at the end just echoes
      return;
    }
    redrawFrom(at_, 0);
    moveTo(at_ + 1);
  }
  // Removes `count` characters from position `from` and closes the gap on the screen.
  void erase(std::size_t from, std::size_t count) {
    if (count == 0) return;
    text_.erase(from, count);
    redrawFrom(from, count);
    moveTo(from);
  }
  void backspace() {
    if (at_ > 0) erase(at_ - 1, 1);
  }
  void deleteAtCursor() {
    if (at_ < text_.size()) erase(at_, 1);
  }
  void eraseBeforeCursor() { erase(0, at_); }
  void clear() { erase(0, text_.size()); }
  void moveTo(std::size_t at) {
    at_ = std::min(at, text_.size());
    // At the end of a room that reaches column 80 the cursor stays on the last cell.
    s_.locate(row_, std::min(col_ + static_cast<int>(at_), platform::kColumns));
  }
  void left() { moveTo(at_ > 0 ? at_ - 1 : 0); }
  void right() { moveTo(at_ + 1); }
  void home() { moveTo(0); }
  void end() { moveTo(text_.size()); }

 private:
  // Rewrites the echo from `from` to the end and blanks the `removed` cells it left.
  void redrawFrom(std::size_t from, std::size_t removed) {
    s_.locate(row_, col_ + static_cast<int>(from));
    s_.print(std::string_view(text_).substr(from));
    for (std::size_t i = 0; i < removed; ++i) s_.putChar(' ');
  }

  platform::Console& con_;
  platform::Screen& s_;
  int row_ = 1;
  int col_ = 1;
  int limit_ = 0;
  std::string text_;
  std::size_t at_ = 0;
};

}  // namespace

std::string ReadLine(Console& con, int maxLength, int lastColumn) {
  LineEditor line(con, maxLength, lastColumn);
  const CursorWhileWaiting cursor(con.screen(), true);
  for (;;) {
    int k = con.waitKey();
    switch (k) {
      case key::Enter:
        con.screen().endRow();
        if (!line.text().empty() && con.emptyAnswerEscape()) con.emptyAnswerEscape()->answered();
        return line.text();
      case key::Backspace: line.backspace(); break;
      case key::Del: line.deleteAtCursor(); break;
      case key::Esc:
        if (!line.text().empty() || !con.emptyAnswerEscape()) {
          line.clear();
        } else if (auto answer = con.emptyAnswerEscape()->escaped(con)) {
          con.screen().endRow();
          return *answer;
        }
        break;
      case kCtrlU: line.eraseBeforeCursor(); break;
      case key::Left: line.left(); break;
      case key::Right: line.right(); break;
      case key::Home: line.home(); break;
      case key::End: line.end(); break;
      default:
        if (k >= 32 && k <= 255) line.insert(static_cast<char>(k));
        break;
    }
  }
}

}  // namespace toolkit
