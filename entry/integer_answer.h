// A whole number typed at a fixed place of a form, asked again in the same place until it
// is acceptable.
#pragma once

#include <cstdint>
#include <functional>
#include <string_view>

#include "platform/console.h"

namespace entry {

// Writes the prompt at the cursor and reads a number through InputNumber, rounded half to
// even. An answer too large for a 16-bit integer, or one that `acceptable` refuses, is
// wiped (the cells its echo covered are put back as they were) and asked again.
std::int16_t InputInteger(platform::Console& con, std::string_view prompt,
                          const std::function<bool(std::int16_t)>& acceptable = {});

}  // namespace entry
