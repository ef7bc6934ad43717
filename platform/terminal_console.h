// The console on a real terminal, through ncursesw: paints the screen's cells (only the
// rows that changed), places and shapes the cursor, reads the terminal's bytes and decodes
// them into the PC's key codes, sleeps until a key, a signal or the clock's next tick,
// suspends on Ctrl+Z, and gives the terminal back as it was on every way out.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "platform/console.h"
#include "platform/terminal_colors.h"
#include "platform/terminal_keys.h"

struct screen;  // curses' SCREEN

namespace platform {

struct TerminalOptions {
  // Leave the last screen readable in the terminal after the program has ended, for a
  // program that ends without waiting for a key after its last screen.
  bool keepFinalScreen = false;
};

class TerminalConsole : public Console {
 public:
  // Takes over the terminal; throws std::runtime_error when curses cannot start on it or
  // the terminal cannot place the cursor.
  explicit TerminalConsole(TerminalOptions options = {});
  ~TerminalConsole() override;
  TerminalConsole(const TerminalConsole&) = delete;
  TerminalConsole& operator=(const TerminalConsole&) = delete;

  // Gives the terminal back as it was (then prints the last screen when asked to keep it).
  // Safe to call more than once.
  void restore();

  void beep() override;
  bool monochrome() const override { return mode_ == ColorMode::Mono; }
  void keyLocksOff() override;
  void present() override;

  ClockReading now() const override;
  std::int64_t monotonicMs() const override;
  void sleepMs(int ms) override;

 protected:
  std::optional<int> readKey(int timeoutMs) override;

 private:
  // How one CP437 byte is drawn: a character, or one of curses' line-drawing characters.
  struct Glyph {
    wchar_t wc = L' ';
    const void* lineDrawing = nullptr;  // a curses cchar_t (WACS_...)
  };

  void startCurses();
  void refuseTerminalWithoutCursorAddressing();
  void setUpColors();
  void setUpGlyphs();
  std::string localeTextOf(std::uint8_t ch) const;
  void readCursorShapeStrings();
  void askForSizeIfSmall();
  bool windowLargeEnough() const;
  void showSizeNotice();
  void followCursor();
  void paintRow(int screenRow, int windowRow);
  void paintViewportHint();
  void placeCursor();
  void sendCursorShape();
  void handleResize();
  void handleSignals();
  void suspend();
  void leaveTerminal();
  bool viewportActive() const;
  bool scrollViewport(int rows);
  void updateMouseReporting();
  void readInput(int waitMs);
  std::optional<int> nextKey();

  TerminalOptions options_;
  ::screen* term_ = nullptr;
  ColorMode mode_ = ColorMode::Mono;
  std::optional<ColorPairs> pairs_;
  std::array<Glyph, 256> glyphs_{};
  bool utf8_ = true;
  KeyDecoder decoder_;
  int windowRows_ = 0;
  int windowCols_ = 0;
  int top_ = 1;                    // first screen row shown in the window
  bool repaintAll_ = true;
  unsigned generation_ = 0;
  bool noticeShown_ = false;
  int lastCursorRow_ = 0;
  int lastCursorCol_ = 0;
  int cursorVisibility_ = -1;      // as last given to curs_set
  int wantedShape_ = 0;            // terminfo Ss argument: 2 block, 4 underline
  int sentShape_ = 0;
  std::string setShape_;           // terminfo Ss, empty when the terminal has none
  std::string resetShape_;         // terminfo Se
  std::string titleStart_;         // terminfo tsl and fsl, empty when the terminal has none
  std::string titleEnd_;
  std::string titleSent_;
  bool hasAlternateScreen_ = false;
  bool reportsMouse_ = false;      // terminfo kmous: the terminal can report the wheel
  bool mouseReporting_ = false;
};

}  // namespace platform
