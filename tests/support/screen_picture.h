// Screen text as the pictures the tests compare it with: the CP437 cells of a row shown
// as UTF-8, so that an expectation reads "╔═══╗" and a failure prints the screen's glyphs.
#pragma once

#include <string>
#include <string_view>

#include "platform/screen.h"

namespace testing_support {

// The characters of row `row` from column `col`, `length` cells long, as UTF-8.
std::string ScreenPicture(const platform::Screen& screen, int row, int col = 1, int length = 80);

// `glyph` written `count` times: Repeat("═", 76).
std::string Repeat(std::string_view glyph, int count);

}  // namespace testing_support
