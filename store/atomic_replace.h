// Rewriting a data file without ever leaving its records only under another name: the
// new contents go to a working file beside the target, are flushed to disk, and replace
// the target in one atomic rename.
#pragma once

#include <cstdint>
#include <filesystem>
#include <span>

namespace store {

// Writes contents to workPath (emptied first), flushes it, renames it over target and
// flushes the folder. workPath must lie in the target's folder.
void ReplaceFileAtomically(const std::filesystem::path& target, const std::filesystem::path& workPath,
                           std::span<const std::uint8_t> contents);

}  // namespace store
