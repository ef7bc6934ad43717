// How a terminal is given a window title: its terminfo status-line strings, or the
// xterm control for the terminals that take it whatever their terminfo says, and whether
// it keeps the title it had on a stack for the program to put back at the end.
#pragma once

#include <string>
#include <string_view>

namespace platform {

struct TitleControl {
  std::string start;   // before the title; empty when the terminal has no title
  std::string end;     // after it
  bool stack = false;  // the terminal saves and restores titles (kSaveTitle, kRestoreTitle)
};

// Window title push and pop of the xterm family.
inline constexpr std::string_view kSaveTitle = "\x1b[22;0t";
inline constexpr std::string_view kRestoreTitle = "\x1b[23;0t";

// Terminals of the xterm family (xterm itself, tmux, screen and the emulators that call
// themselves alike), known by TERM.
bool XtermLikeTerminal(std::string_view term);

// The title strings for TERM from its terminfo strings tsl and fsl (empty when missing).
TitleControl TitleControlFor(std::string_view term, const std::string& tsl, const std::string& fsl);

// The title as sent: control characters (C0, DEL and, as UTF-8, C1) become "?", so no
// name in it can end the title early or send a control of its own.
std::string TitleSafeText(std::string_view title);

}  // namespace platform
