// The cursor while the program waits for a key: shown where the golfer types an answer or
// gives a one-key answer, hidden where any key only goes on; as the screen had it after.
#pragma once

#include "platform/screen.h"

namespace toolkit {

class CursorWhileWaiting {
 public:
  CursorWhileWaiting(platform::Screen& s, bool shown) : s_(s), was_(s.cursorVisible()) { s_.showCursor(shown); }
  ~CursorWhileWaiting() { s_.showCursor(was_); }
  CursorWhileWaiting(const CursorWhileWaiting&) = delete;
  CursorWhileWaiting& operator=(const CursorWhileWaiting&) = delete;

 private:
  platform::Screen& s_;
  bool was_;
};

}  // namespace toolkit
