// A file system for fault-injection tests: it passes every operation to the real one and
// counts them, and the Nth operation throws FileError as a failing disk would. With
// `stayDown` every later operation fails too, which is what the disk looks like to a
// program killed at that point: nothing after it reaches the files.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/file_system.h"

namespace testing_support {

class FaultyFileSystem : public platform::FileSystem {
 public:
  explicit FaultyFileSystem(platform::FileSystem& real = platform::PosixFileSystem()) : real_(real) {}

  // Makes operation n (1-based, counted from now) fail; 0 turns failures off. With
  // `tornWrite`, when that operation is a write the leading half of its bytes reach the
  // file first, as with a disk that loses power in the middle of a write.
  void failAt(int n, bool stayDown = true, bool tornWrite = false);
  // Operations since construction or the last failAt, and their descriptions in order
  // ("rename RECORD.$!$ -> CARD_LAN.DAT"), for messages that name the step that failed.
  int operations() const { return static_cast<int>(log_.size()); }
  const std::vector<std::string>& log() const { return log_; }
  bool failed() const { return failed_; }
  // Whether the operation that just failed is the one to tear.
  bool tearsLatest() const { return tornWrite_ && operations() == failAt_; }

  std::unique_ptr<platform::OpenFile> open(const std::filesystem::path& path, bool create) override;
  std::unique_ptr<platform::OpenFile> openForReading(const std::filesystem::path& path) override;
  bool exists(const std::filesystem::path& path) override;
  std::vector<std::string> list(const std::filesystem::path& folder) override;
  void rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  void remove(const std::filesystem::path& path) override;
  void syncFolder(const std::filesystem::path& folder) override;
  std::unique_ptr<platform::OpenFile> createExclusive(const std::filesystem::path& path, std::uint32_t mode) override;
  bool removeEntry(const std::filesystem::path& path) override;
  std::optional<std::filesystem::path> readLink(const std::filesystem::path& path) override;
  std::optional<platform::FileAttributes> attributes(const std::filesystem::path& path) override;
  std::optional<platform::FileIdentity> identity(const std::filesystem::path& path) override;
  std::optional<platform::FileStatus> status(const std::filesystem::path& path, platform::Links links) override;
  bool writable(const std::filesystem::path& path) override;

  // Counts one operation and throws when it is the one to fail (used by the open files).
  void step(const std::string& what, const std::filesystem::path& path);

 private:
  platform::FileSystem& real_;
  std::vector<std::string> log_;
  int failAt_ = 0;
  bool stayDown_ = true;
  bool tornWrite_ = false;
  bool failed_ = false;
};

// Makes a file system the one every data-store operation uses for the scope's lifetime.
class ScopedFileSystem {
 public:
  explicit ScopedFileSystem(platform::FileSystem& fs) { platform::UseFileSystem(&fs); }
  ~ScopedFileSystem() { platform::UseFileSystem(nullptr); }
  ScopedFileSystem(const ScopedFileSystem&) = delete;
  ScopedFileSystem& operator=(const ScopedFileSystem&) = delete;
};

}  // namespace testing_support
