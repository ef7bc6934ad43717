// One program at a time on a data folder: an exclusive advisory lock (flock) on the
// folder itself, held as long as the lock object lives. No lock file appears among the
// data files. The lock binds only programs that take it; a folder on a network file
// system may not honour it.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {

class FolderLock {
 public:
  FolderLock() = default;
  FolderLock(FolderLock&& other) noexcept;
  FolderLock& operator=(FolderLock&& other) noexcept;
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;
  ~FolderLock();

  // Locks every folder of the list once (the same folder named twice is locked once).
  // Throws RunRefused naming the folder (and the program holding it, where the system
  // tells) when another process holds one; FileError when a folder cannot be opened.
  // `programs` names the programs that share data folders, for that message. Forgets the
  // lookups kept before (see LookupPass).
  static FolderLock Take(const std::vector<std::filesystem::path>& folders, std::string_view programs);

 private:
  std::vector<int> fds_;
};

}  // namespace platform
