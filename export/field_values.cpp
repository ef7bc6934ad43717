#include "export/field_values.h"

#include <charconv>
#include <cmath>

#include "platform/cp437.h"
#include "store/bytes.h"

namespace exporting {

FieldValue RealValue(float value) {
  if (!std::isfinite(value)) return NoValue{};
  return value;
}

FieldValue TextValue(std::string_view storedCp437) {
  // Byte 0 shows as a blank, so a field padded with zero bytes loses its padding too.
  return store::TrimRight(platform::Cp437ToUtf8(storedCp437));
}

std::string RealText(float value) {
  char buffer[32];
  auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}

}  // namespace exporting
