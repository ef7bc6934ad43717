// Placeholder until the converter is built.
#include "convert/convert.h"

namespace convert {
int RunHoplet(platform::Console&, std::string_view) { return 0; }
}  // namespace convert
