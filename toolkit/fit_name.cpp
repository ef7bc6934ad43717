#include <string>

#include "platform/cp437.h"
#include "toolkit/toolkit.h"

namespace toolkit {

std::string FitName(std::string_view utf8Name, std::size_t room) {
  std::string name = platform::Utf8ToCp437(utf8Name);
  if (name.size() <= room) return name;
  if (room <= 3) return name.substr(name.size() - room);
  return "..." + name.substr(name.size() - (room - 3));
}

}  // namespace toolkit
