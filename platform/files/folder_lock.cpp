#include "platform/files/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>
#include <utility>

#include "platform/files/data_path.h"
#include "platform/files/file_error.h"
#include "platform/run_refused.h"

namespace platform {

namespace {

std::string ShownFolder(const std::filesystem::path& folder) {
  std::filesystem::path shown = std::filesystem::absolute(folder.empty() ? "." : folder).lexically_normal();
  std::string text = shown.string();
  if (text.size() > 1 && text.back() == '/') text.pop_back();
  return text;
}

std::string ProgramName(const std::string& pid) {
  std::ifstream comm("/proc/" + pid + "/comm");
  std::string name;
  std::getline(comm, name);
  return name;
}

// The process holding an flock on the file, as /proc/locks lists it ("1: FLOCK ADVISORY
// WRITE <pid> <major>:<minor>:<inode> 0 EOF"), or empty when it cannot be told.
std::string LockHolder(int fd) {
  struct stat st {};
  if (::fstat(fd, &st) != 0) return {};
  char id[64];
  std::snprintf(id, sizeof id, "%02x:%02x:%llu", major(st.st_dev), minor(st.st_dev),
                static_cast<unsigned long long>(st.st_ino));
  std::ifstream locks("/proc/locks");
  std::string line;
  while (std::getline(locks, line)) {
    std::istringstream fields(line);
    std::string number, kind, advisory, mode, pid, file;
    fields >> number >> kind;
    if (kind == "->") continue;  // a waiter, not the holder
    fields >> advisory >> mode >> pid >> file;
    if (kind != "FLOCK" || file != id || pid == std::to_string(::getpid())) continue;
    std::string name = ProgramName(pid);
    return (name.empty() ? "process " : name + " (process ") + pid + (name.empty() ? "" : ")");
  }
  return {};
}

// "<folder> is in use by <who>: only one <programs> at a time can work in a data folder".
std::string FolderInUseMessage(const std::filesystem::path& folder, std::string_view holder,
                               std::string_view programs) {
  const std::string who = holder.empty() ? "another " + std::string(programs) : std::string(holder);
  return ShownFolder(folder) + " is in use by " + who + ": only one " + std::string(programs) +
         " at a time can work in a data folder";
}

}  // namespace

FolderLock::FolderLock(FolderLock&& other) noexcept : fds_(std::exchange(other.fds_, {})) {}

FolderLock& FolderLock::operator=(FolderLock&& other) noexcept {
  std::swap(fds_, other.fds_);
  return *this;
}

FolderLock::~FolderLock() {
  for (int fd : fds_) ::close(fd);  // closing the last descriptor releases the lock
}

FolderLock FolderLock::Take(const std::vector<std::filesystem::path>& folders, std::string_view programs) {
  FolderLock lock;
  std::vector<std::pair<dev_t, ino_t>> taken;
  std::vector<std::filesystem::path> named;  // the same name twice is the same folder
  for (const auto& folder : folders) {
    const std::filesystem::path open = folder.empty() ? "." : folder;
    if (std::find(named.begin(), named.end(), open) != named.end()) continue;
    named.push_back(open);
    int fd = ::open(open.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) throw FileError(open.string(), std::strerror(errno));
    struct stat st {};
    ::fstat(fd, &st);
    bool again = false;
    for (const auto& [dev, ino] : taken) again = again || (dev == st.st_dev && ino == st.st_ino);
    if (again) {
      ::close(fd);
      continue;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      const int err = errno;
      std::string holder = err == EWOULDBLOCK ? LockHolder(fd) : std::string();
      ::close(fd);
      if (err == EWOULDBLOCK) throw RunRefused(FolderInUseMessage(open, holder, programs));
      // A file system without locks: there is nothing to take, and nothing to wait for.
      if (err == ENOLCK || err == EOPNOTSUPP || err == EINVAL) continue;
      throw FileError(open.string(), std::strerror(err));
    }
    lock.fds_.push_back(fd);
    taken.emplace_back(st.st_dev, st.st_ino);
  }
  // Until now another program may have been changing the folders.
  ForgetLookups();
  return lock;
}

}  // namespace platform
