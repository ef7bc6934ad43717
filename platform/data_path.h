// Where a data file lies on disk. Data copied from a DOS disk often carries lower-case
// names, so an existing file is found whatever the case of its name; a missing one is
// created with its name in upper case, the folder kept as given.
//
// A folder is read once and its names kept while the folder is unchanged (its identity
// and change times, checked with one stat), so a crowded folder costs one scan at
// start-up and none on a pass of the main loop while its files stay where they were.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {

// The regular file (or link to one) of that name whatever its case: the name as given
// when it exists, else the first match in name order, else the name in upper case.
std::filesystem::path ResolveDataFile(const std::filesystem::path& path);

// Every entry of the folder named like the path's file name whatever its case, of any
// kind (links, folders and devices too), in name order.
std::vector<std::filesystem::path> EntriesNamed(const std::filesystem::path& path);

// The name upper-cased (ASCII letters only), as DOS showed file names.
std::string UpperName(std::string_view name);

}  // namespace platform
