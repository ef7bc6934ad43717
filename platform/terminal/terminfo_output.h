// The real terminal on standard input and output, driven through its terminfo entry: its
// modes (raw input, no echo, output as sent), its own screen, the window's size, and the
// frames of a FrameWriter written to it, one write each. The one place that changes the
// terminal's settings; they are given back on leave().
#pragma once

#include <termios.h>

#include <string>
#include <string_view>

#include "platform/screen.h"
#include "platform/terminal/frame_writer.h"

namespace platform {

// The colours a terminal type is drawn in; NO_COLOR (set and not empty) asks for none.
ColorMode ColorModeOf(const TerminalCapabilities& caps, const char* noColor);

// Bytes written to the terminal at once, all of them.
void SendToTerminal(std::string_view bytes);

class TerminfoOutput : public FrameWriter {
 public:
  // Takes over the terminal (stdin and stdout); throws std::runtime_error when its type is
  // not known or it cannot place the cursor.
  TerminfoOutput();
  ~TerminfoOutput() override;
  TerminfoOutput(const TerminfoOutput&) = delete;
  TerminfoOutput& operator=(const TerminfoOutput&) = delete;

  // Gives the terminal back as the shell had it; the next flush takes it over again.
  void leave();

  TerminalAbilities abilities() const;
  // The window's size read anew (after a resize or a stop), everything sent again at the
  // next flush.
  WindowSize resize();
  // A hint that only some terminals honour.
  void requestWindowSize(WindowSize size);
  // Whether the terminal shows the program on a screen of its own that goes at the end.
  bool hasAlternateScreen() const { return !capabilities().smcup.empty(); }
  // The screen as text with colours in the locale's character set, for printing after the
  // terminal has been given back.
  std::string screenAsText(const Screen& screen) const;

  void flush() override;

 private:
  explicit TerminfoOutput(const TerminalCapabilities& caps);
  void takeTerminal();

  termios saved_{};
  bool haveSaved_ = false;
  bool taken_ = false;
};

}  // namespace platform
