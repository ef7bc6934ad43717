/*
 * Prints a few cells on a Screen and compares the whole escape-coded text made from it, in
 * sixteen-colour and in mono mode.
 */
#include "platform/terminal/snapshot.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(TerminalSnapshot, RowsCarryTheirColoursAndEndAtTheLastVisibleCell) {
  Screen s;
  s.setColor(7, 0);
  s.clear();
  s.locate(2, 3);
  s.setColor(15, 4);
  s.print("\xC9\xCD");  // ╔═
  s.setColor(7, 0);
  s.print("ok   ");
  // Row 1 is blank and gives a bare newline; on row 2 the two blanks before column 3 are kept and
  // the three after ok are dropped.
  EXPECT_EQ(ScreenAsText(s, ColorMode::Sixteen),
            "\n"
            "\x1b[0;37;40m  \x1b[0;97;41m\xE2\x95\x94\xE2\x95\x90\x1b[0;37;40mok\x1b[0m\n");
}

TEST(TerminalSnapshot, ColouredBlanksAreKeptAndAnEmptyScreenIsNothing) {
  Screen s;
  s.setColor(7, 0);
  s.clear();
  EXPECT_EQ(ScreenAsText(s, ColorMode::Mono), "");
  s.locate(1, 80);
  s.setColor(0, 7);
  s.print(" ");
  const std::string text = ScreenAsText(s, ColorMode::Mono);
  EXPECT_TRUE(text.ends_with("\x1b[0;7m \x1b[0m\n")) << text;
  EXPECT_EQ(text.find('\n'), text.size() - 1);  // one row
}

}  // namespace
}  // namespace platform
