// Rewriting a data file without ever leaving its records only under another name: the
// new contents go to a working file beside the target, are flushed to disk, and replace
// the target in one atomic rename.
//
// The working file is always made fresh: whatever stands under its name (a leftover, or
// a link planted there) is removed first and the file is created exclusively, never
// through a link. It takes the target's mode, owner and group before the rename, so a
// private file stays private and a golfer's file stays the golfer's.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <span>
#include <string_view>

namespace store {

enum class LinkedTarget {
  kKeepLink,     // a data file kept elsewhere: its link stays, the file it leads to is replaced
  kReplaceLink,  // the program's own file: a link under its name is replaced by the file
};

// Appends the next block of the new contents to the working file; throws FileError.
using WriteBlock = std::function<void(std::span<const std::uint8_t>)>;

// Makes the working file workName beside the file to replace, lets `produce` write the new
// contents into it block by block as they are made, flushes it, renames it over that file
// and flushes the folder, so a file of any size never has to be held whole. With kKeepLink
// the file replaced is the one at the end of target's chain of links, and the working file
// lies in its folder. Any failure before the rename (of the file system, or one `produce`
// throws) leaves the older file as it was and removes the working file again where it
// still can; a FileError about the working file is thrown on as one about target.
void ReplaceFileProduced(const std::filesystem::path& target, std::string_view workName,
                         const std::function<void(const WriteBlock&)>& produce,
                         LinkedTarget links = LinkedTarget::kKeepLink);

// ReplaceFileProduced with contents held whole.
void ReplaceFileAtomically(const std::filesystem::path& target, std::string_view workName,
                           std::span<const std::uint8_t> contents, LinkedTarget links = LinkedTarget::kKeepLink);

// The file a chain of symbolic links ends at (path itself when it is no link); a relative
// target is taken from the folder of the link that holds it.
std::filesystem::path FinalLinkTarget(const std::filesystem::path& path);

// The folder a replace of the data file (found whatever the case of its name) writes in:
// that of the file its links lead to, which a run must hold as well as the folder named.
std::filesystem::path ReplacedFolder(const std::filesystem::path& path);

}  // namespace store
