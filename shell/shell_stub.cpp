// Placeholder until the shell is built.
#include "shell/shell.h"

namespace shell {
int RunCardlan(platform::Console&, std::string_view) { return 0; }
}  // namespace shell
