// What a terminal type can do, read from its terminfo entry through libtinfo: the strings
// that move the cursor, erase, repeat, set colours and attributes, switch screens and
// character sets, with their flags and numbers. The strings are copied out, their padding
// taken away (a program that writes to a terminal emulator needs no delays), so entries of
// several types can be held at once.
#pragma once

#include <optional>
#include <string>

namespace platform {

struct TerminalCapabilities {
  std::string name;
  // Cursor motion; an empty string is a motion the terminal lacks.
  std::string cup, home, cr, cuu1, cud1, cuf1, cub1, cuu, cud, cuf, cub, hpa, vpa, ri, ind;
  // Erasing, repeating and inserting.
  std::string clear, ed, el, ech, rep, ich, ich1;
  // Attributes and colours.
  std::string sgr0, bold, rev, blink, setaf, setab, op;
  // The line-drawing character set: vt100 letters to the terminal's own, shifting in and out.
  std::string acsc, smacs, rmacs, enacs;
  // The screen of its own, the cursor, the bell, the title and the cursor's shape.
  std::string smcup, rmcup, civis, cnorm, bel, tsl, fsl, ss, se, kmous;
  bool am = false;    // writing past the last column goes on in the next row
  bool xenl = false;  // ... only when the next character comes (the cursor waits at the edge)
  bool bce = false;   // erasing fills with the current background colour
  bool msgr = false;  // the cursor can move while attributes are on
  bool hs = false;    // a status line (the window title) is there
  int colors = -1;
  int pairs = -1;
};

// The entry of terminal type `term` (the TERM variable's when empty); none when it is not
// known. Reading it does not change the terminal.
std::optional<TerminalCapabilities> ReadTerminalCapabilities(const std::string& term = {});

// A parameterised string with its parameters filled in (and its padding away); empty when
// the string is.
std::string Parameterised(const std::string& capability, int p1, int p2 = 0);

}  // namespace platform
