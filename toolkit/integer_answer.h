// Answers at fixed places of a screen: a whole number asked again in the same place until
// it is acceptable, and a replacement shown where the typed answer stood.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/console.h"

namespace toolkit {

// Writes the prompt at the cursor and reads a number through InputNumber (its echo up to
// `lastColumn`), rounded half to even. An answer too large for a 16-bit integer, or one
// that `acceptable` refuses, is wiped (the cells its echo covered are put back as they
// were) and asked again.
std::int16_t InputInteger(platform::Console& con, std::string_view prompt,
                          const std::function<bool(std::int16_t)>& acceptable = {},
                          int lastColumn = platform::kColumns);

// Blanks an answer's field of `width` columns at row, col and writes `text` there, so
// nothing of the typed answer stays beside the replacement.
void ShowInPlace(platform::Screen& s, int row, int col, int width, std::string_view text);

}  // namespace toolkit
