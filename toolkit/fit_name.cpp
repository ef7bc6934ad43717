#include <algorithm>
#include <string>

#include "platform/text/cp437.h"
#include "toolkit/toolkit.h"

namespace toolkit {

std::string FitName(std::string_view utf8Name, std::size_t room) {
  constexpr std::size_t kShortest = 8;  // "..." and a few characters of the name
  std::string name = platform::Utf8ToCp437(utf8Name);
  room = std::max(room, kShortest);
  if (name.size() <= room) return name;
  return "..." + name.substr(name.size() - (room - 3));
}

}  // namespace toolkit
