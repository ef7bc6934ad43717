#include "store/game_file_name.h"

#include "platform/cp437.h"
#include "platform/data_path.h"
#include "store/bytes.h"

namespace store {

GameFile GameFileFromCommandLine(std::string_view commandLine) {
  std::string typed = Trim(commandLine);
  if (typed.empty()) typed = kDefaultGameFile;
  return GameFile{platform::UpperName(platform::Utf8ToCp437(typed)), typed};
}

}  // namespace store
