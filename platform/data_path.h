// Where a data file lies on disk. Data copied from a DOS disk often carries lower-case
// names, so an existing file is found whatever the case of its name; a missing one is
// created with its name in upper case, the folder kept as given.
#pragma once

#include <filesystem>
#include <string_view>

namespace platform {

std::filesystem::path ResolveDataFile(const std::filesystem::path& path);

// The name upper-cased (ASCII letters only), as DOS showed file names.
std::string UpperName(std::string_view name);

}  // namespace platform
