#include "shell/main_menu.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/colours.h"
#include "platform/keys.h"
#include "shell/clock_tick.h"
#include "toolkit/number_format.h"
#include "toolkit/toolkit.h"

namespace shell {

namespace colour = platform::colour;

namespace {

namespace key = platform::key;

constexpr int kItemColumn = 28;

int ItemRow(int item) { return item + 8; }

std::string CountItem(int count) { return toolkit::NumberItem(static_cast<std::int16_t>(std::min(count, 32767))); }

void DrawBackground(platform::Console& con) {
  auto& s = con.screen();
  s.setRows(25);
  s.setColor(colour::Grey, colour::Red);
  s.clear();
  for (int row = 2; row <= 24; ++row) toolkit::CenterText(con, row, std::string(80, '\xB2'));
  s.setColor(colour::BrightWhite, colour::Red);
  toolkit::DrawShadowBox(con, 3, 31, 5, 50);
  toolkit::CenterText(con, 4, "Cardlan v6.1");
}

void DrawBoxesAndCounts(platform::Console& con, const store::ShellState& state) {
  auto& s = con.screen();
  s.setColor(colour::Black, colour::Grey);
  toolkit::DrawBox(con, 6, 2, 9, 23);
  toolkit::DrawShadowBox(con, 8, 27, 21, 54);
  toolkit::DrawBox(con, 6, 58, 9, 79);
  s.showCursor(false);
  s.locate(7, 4);
  s.print("Game Records:" + CountItem(state.GameCount));
  s.locate(7, 60);
  s.print(toolkit::LongDate(con));
  s.locate(8, 4);
  s.print("Course Records:" + CountItem(state.CourseCount));
  WriteClockText(con);
}

void DrawItem(platform::Console& con, int item, int fg, int bg) {
  auto& s = con.screen();
  s.setColor(fg, bg);
  s.locate(ItemRow(item), kItemColumn);
  s.print(MenuEntries()[static_cast<std::size_t>(item - 1)].label);
}

// The choice a key makes at once, if it makes one; the keys that move the bar or beep
// make none.
std::optional<MenuChoice> ChoiceOfKey(int k, int current) {
  const auto entries = MenuEntries();
  if (k == key::Enter) return entries[static_cast<std::size_t>(current - 1)].choice;
  for (const auto& entry : entries)
    if (k == entry.key || (k >= 'a' && k <= 'z' && k - 'a' + 'A' == entry.key)) return entry.choice;
  return std::nullopt;
}

}  // namespace

MenuChoice MainMenu(platform::Console& con, const store::ShellState& state) {
  DrawBackground(con);
  DrawBoxesAndCounts(con, state);
  con.enableTick();
  toolkit::CenterText(con, 20, state.SelectHint);
  const int items = static_cast<int>(MenuEntries().size());
  for (int item = 1; item <= items; ++item) DrawItem(con, item, colour::Black, colour::Grey);

  int current = 1;
  int previous = 1;
  for (;;) {
    DrawItem(con, previous, colour::Black, colour::Grey);
    DrawItem(con, current, colour::BrightWhite, colour::Red);
    int k = con.waitKey();
    if (auto choice = ChoiceOfKey(k, current)) return *choice;
    if (k == key::Up) {
      previous = current;
      current = current == 1 ? items : current - 1;
    } else if (k == key::Down) {
      previous = current;
      current = current == items ? 1 : current + 1;
    } else {
      con.beep();
    }
  }
}

}  // namespace shell
