#include "store/atomic_replace.h"

#include "platform/file_system.h"

namespace store {

void ReplaceFileAtomically(const std::filesystem::path& target, const std::filesystem::path& workPath,
                           std::span<const std::uint8_t> contents) {
  auto& fs = platform::Files();
  {
    auto work = fs.open(workPath, true);
    work->truncate(0);
    work->writeAt(0, contents);
    work->sync();
  }
  fs.rename(workPath, target);
  fs.syncFolder(target.parent_path());
}

}  // namespace store
