// The screen as UTF-8 text with SGR colour escapes, printed to the terminal after curses
// has given it back, so the last screen of a program that ends without waiting (the
// converter's completion screen) stays readable.
#pragma once

#include <string>

#include "platform/screen.h"
#include "platform/terminal_colors.h"

namespace platform {

// Every row up to the last one that shows something; blank default-coloured cells at a
// row's end are left out, and every row ends with a reset and a newline.
std::string ScreenAsText(const Screen& screen, ColorMode mode);

}  // namespace platform
