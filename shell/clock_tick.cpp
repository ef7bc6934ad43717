#include "shell/clock_tick.h"

#include <string>

#include "platform/colours.h"
#include "toolkit/toolkit.h"

namespace shell {

namespace colour = platform::colour;

namespace {
constexpr std::size_t kLongestClockText = 10;  // "12:59:59pm"
}

void WriteClockText(platform::Console& con) {
  std::string time = toolkit::ClockText(con);
  if (time.size() < kLongestClockText) time.resize(kLongestClockText, ' ');
  auto& s = con.screen();
  s.locate(kClockRow, kClockColumn);
  s.print(time);
}

void ClockTick(platform::Console& con) {
  auto& s = con.screen();
  int row = s.cursorRow();
  int col = s.cursorCol();
  s.setColor(colour::Black, colour::Grey);
  WriteClockText(con);
  s.endRow();
  s.locate(row, col);
}

}  // namespace shell
