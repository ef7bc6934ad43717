/*
 * Cuts a run of cells out of a screen row and only then turns it into UTF-8, so positions count
 * cells and not bytes.
 */
#include "support/screen_picture.h"

#include "platform/text/cp437.h"

namespace testing_support {

std::string ScreenPicture(const platform::Screen& screen, int row, int col, int length) {
  return platform::Cp437ToUtf8(
      screen.rowText(row).substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(length)));
}

std::string Repeat(std::string_view glyph, int count) {
  std::string repeated;
  for (int i = 0; i < count; ++i) repeated += glyph;
  return repeated;
}

}  // namespace testing_support
