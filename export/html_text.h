// Text placed in HTML or SVG: every character that could start markup is escaped, so a
// stored name such as "<b>&" shows as the text it is.
#pragma once

#include <string>
#include <string_view>

namespace exporting {

std::string EscapeHtml(std::string_view utf8);

}  // namespace exporting
