// The console toolkit: the screen, keyboard, file and date/time helpers that every screen
// of both programs is drawn and read with.
#pragma once

#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/printing/printers.h"

namespace toolkit {

using platform::Console;

// Writes text centred on a row (starting at column 41 - (length + 1) / 2) and puts the
// cursor back where it was.
void CenterText(Console& con, int row, std::string_view text);
// Frame of double horizontal and single vertical lines, interior cleared.
void DrawBox(Console& con, int top, int left, int bottom, int right);
// All-double frame with a shadow to the right and below (none on a monochrome display).
void DrawShadowBox(Console& con, int top, int left, int bottom, int right);

// The readers below show the cursor while they wait (WaitForKey hides it) and leave it
// as they found it.
//
// Reads a line typed with echo, ended by Enter (the cursor then moves to the next row).
// The echo stays on the cursor's row up to `lastColumn` (the column before the next
// prompt or frame): at most that room, and at most maxLength characters, are taken; a
// character beyond them beeps.
// Left, Right, Home and End move in the line and typing inserts at the cursor;
// Backspace erases before the cursor, Del at it, Ctrl+U all before it, Esc the line; Esc
// on an empty line does what the list or form asking has set (toolkit/back_out.h).
std::string ReadLine(Console& con, int maxLength = 255, int lastColumn = platform::kColumns);
// Writes the prompt, reads a line (its echo up to `lastColumn`) and keeps only its digits
// and points (l and L read as 1, o and O as 0). A line holding a comma is refused with
// "Redo from start".
std::string InputNumber(Console& con, std::string_view prompt, int lastColumn = platform::kColumns);
// InputNumber's answer as a single-precision value (0 without digits); a run of digits
// beyond the range of a single stays the largest single.
float InputSingle(Console& con, std::string_view prompt, int lastColumn = platform::kColumns);
// Reads keys until Space (true: save) or Esc (false: quit without saving); every other
// key is ignored.
bool WaitForSaveOrQuit(Console& con);
// Reads one key without echo, upper-cased when it is a letter.
int ReadUpperKey(Console& con);
void WaitForKey(Console& con);

// A name (a path, in UTF-8) in CP437 for a line of `room` characters (at least 8); a longer one keeps
// its end, where a path's file name is, behind "...".
std::string FitName(std::string_view utf8Name, std::size_t room);

// Lower case, trailing blanks removed, then a capital at the start and after every blank,
// comma, hyphen and slash. The argument takes the result too.
std::string ProperCase(std::string& text);

void KeyLocksOff(Console& con);
// Waits the given seconds, measured in elapsed time.
void Pause(Console& con, float seconds);
// The printer port's destination (LPT1 or LPT2, see platform/printing/printers.h) is ready to print.
platform::Readiness PrinterReady(const platform::PrinterDestination& port, const platform::PrinterSettings& settings);

std::string ClockText(Console& con);  // 9:05:07am
std::string LongDate(Console& con);   // September 3, 1995
std::string DayName(Console& con);    // "Sunday, "

}  // namespace toolkit
