// The screen as text (UTF-8 or the terminal's character set) with SGR colour escapes, printed to the terminal after
// the program has given it back, so the last screen of a program that ends without waiting (the converter's completion
// screen) stays readable.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "platform/screen.h"
#include "platform/terminal/colors.h"

namespace platform {

// How a cell's character is written for the terminal: UTF-8 when none is given.
using CellText = std::function<std::string(std::uint8_t ch)>;

// Every row up to the last one that shows something; blank default-coloured cells at a
// row's end are left out, and every row ends with a reset and a newline.
std::string ScreenAsText(const Screen& screen, ColorMode mode, const CellText& text = {});

}  // namespace platform
