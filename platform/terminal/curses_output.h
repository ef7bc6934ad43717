// The terminal through ncursesw, the one place that calls curses: starts it on the
// terminal in the locale's character set, draws cells with the DOS colours (each colour
// pair made on its first use) and the glyphs the character set has (line-drawing
// characters or look-alikes for the rest), and tells the terminal the cursor's shape, the
// mouse reporting and the title through its terminfo strings (the title also through the
// xterm control where TERM is of that family).
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/terminal/colors.h"
#include "platform/terminal/output.h"
#include "platform/terminal/window_title.h"

struct screen;  // curses' SCREEN

namespace platform {

// Bytes sent straight to the terminal, past curses.
void SendToTerminal(std::string_view bytes);

class CursesOutput : public TerminalOutput {
 public:
  // Takes over the terminal (stdin and stdout); throws std::runtime_error when curses
  // cannot start on it or the terminal cannot place the cursor.
  CursesOutput();
  ~CursesOutput() override;
  CursesOutput(const CursesOutput&) = delete;
  CursesOutput& operator=(const CursesOutput&) = delete;

  // Gives the terminal back as the shell had it; the next flush takes it over again.
  void leave();

  ColorMode colorMode() const { return mode_; }
  TerminalAbilities abilities() const;
  WindowSize windowSize() const;
  // The window's size read anew (after a resize or a stop), everything sent again at the
  // next flush.
  WindowSize resize();
  // A hint that only some terminals honour.
  void requestWindowSize(WindowSize size);
  void beep();
  // Whether the terminal shows the program on a screen of its own that goes at the end.
  bool hasAlternateScreen() const { return hasAlternateScreen_; }
  // The screen as text with colours in the locale's character set, for printing after
  // curses has given the terminal back.
  std::string screenAsText(const Screen& screen) const;

  void clear() override;
  void writeCells(int row, int col, std::span<const Cell> cells) override;
  void writeText(int row, int col, std::wstring_view text) override;
  void clearToRowEnd(int row, int col) override;
  void moveCursor(int row, int col) override;
  void showCursor(bool visible) override;
  void setCursorShape(CursorShape shape) override;
  void setMouseReporting(bool on) override;
  void setTitle(const std::string& title) override;
  void saveTitle() override;
  void restoreTitle() override;
  void flush() override;

 private:
  // How one CP437 byte is drawn: a character, or one of curses' line-drawing characters.
  struct Glyph {
    wchar_t wc = L' ';
    const void* lineDrawing = nullptr;  // a curses cchar_t (WACS_...)
  };

  void refuseTerminalWithoutCursorAddressing();
  void setUpColors();
  void setUpGlyphs();
  void readTerminfoStrings();
  std::string localeTextOf(std::uint8_t ch) const;

  ::screen* term_ = nullptr;
  ColorMode mode_ = ColorMode::Mono;
  std::optional<ColorPairs> pairs_;
  std::array<Glyph, 256> glyphs_{};
  bool utf8_ = true;
  std::string setShape_;    // terminfo Ss, empty when the terminal has none
  std::string resetShape_;  // terminfo Se
  TitleControl title_;
  bool hasAlternateScreen_ = false;
  bool reportsMouse_ = false;  // terminfo kmous: the terminal can report the wheel
};

}  // namespace platform
