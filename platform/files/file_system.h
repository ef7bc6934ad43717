// The file operations the data store needs, behind an interface so tests can make any
// of them fail. Every failure throws FileError naming the file and the system's reason.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace platform {

// What a replaced file hands on to the file that replaces it.
struct FileAttributes {
  std::uint32_t mode = 0;  // permission bits
  std::uint32_t owner = 0;
  std::uint32_t group = 0;
};

// Which file a name leads to: two names of one file (a hard link, or a symbolic link
// followed) have the same identity.
struct FileIdentity {
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  bool operator==(const FileIdentity&) const = default;
};

// What stands under a name.
enum class FileKind { Regular, Directory, Link, Other };

struct FileStatus {
  FileKind kind = FileKind::Other;
  std::int64_t size = 0;
  FileIdentity identity;
  FileAttributes attributes;
};

// Whether a status is that of a link itself or of what it leads to.
enum class Links { Follow, DoNotFollow };

class OpenFile {
 public:
  virtual ~OpenFile() = default;
  virtual std::int64_t size() = 0;
  // Reads up to data.size() bytes at offset; returns the count read (short at the end).
  virtual std::size_t readAt(std::int64_t offset, std::span<std::uint8_t> data) = 0;
  virtual void writeAt(std::int64_t offset, std::span<const std::uint8_t> data) = 0;
  virtual void truncate(std::int64_t length) = 0;
  virtual void sync() = 0;
  // Gives the file the mode (whatever the umask) and, where the process may, the owner and
  // group; an owner or group the process may not give is left as it is.
  virtual void setAttributes(const FileAttributes& attributes) = 0;
  // Closes the file and names a failure to store what was written (some file systems
  // report it only here). A file dropped without close() is closed quietly, which is
  // what an error path wants.
  virtual void close() = 0;
};

class FileSystem {
 public:
  virtual ~FileSystem() = default;
  // Opens for reading and writing; creates the file empty when missing and create is set.
  virtual std::unique_ptr<OpenFile> open(const std::filesystem::path& path, bool create) = 0;
  // Opens an existing file for reading only (its writes fail); nothing when it is missing.
  virtual std::unique_ptr<OpenFile> openForReading(const std::filesystem::path& path) = 0;
  virtual bool exists(const std::filesystem::path& path) = 0;
  // Names of the regular files in a folder (empty when it cannot be read).
  virtual std::vector<std::string> list(const std::filesystem::path& folder) = 0;
  // Atomic replace of `to` by `from` (both in one folder).
  virtual void rename(const std::filesystem::path& from, const std::filesystem::path& to) = 0;
  virtual void remove(const std::filesystem::path& path) = 0;
  // Makes a rename in the folder durable.
  virtual void syncFolder(const std::filesystem::path& folder) = 0;

  // For working files: creates a new empty file with the given mode (under the umask) and
  // fails when any entry, a link or a dangling link too, stands under the name.
  virtual std::unique_ptr<OpenFile> createExclusive(const std::filesystem::path& path, std::uint32_t mode) = 0;
  // Removes whatever entry stands under the name (a link itself, never its target);
  // false when there is none.
  virtual bool removeEntry(const std::filesystem::path& path) = 0;
  // The target a symbolic link holds, as written; nothing when the path is not a link.
  virtual std::optional<std::filesystem::path> readLink(const std::filesystem::path& path) = 0;
  // Mode, owner and group of the file the path names (links followed); nothing when missing.
  virtual std::optional<FileAttributes> attributes(const std::filesystem::path& path) = 0;
  // The file the path names (links followed); nothing when missing.
  virtual std::optional<FileIdentity> identity(const std::filesystem::path& path) = 0;
  // What stands under the name, the link itself or what it leads to; nothing when there
  // is nothing (with Links::Follow, a link to nothing).
  virtual std::optional<FileStatus> status(const std::filesystem::path& path, Links links) = 0;
  // Whether this process may change the file or folder: its permissions allow it and its
  // file system is mounted for writing. A missing entry is not writable.
  virtual bool writable(const std::filesystem::path& path) = 0;
};

// Whether two names lead to one file (links followed); false when either is missing.
bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b);

// The whole of an existing file, opened for reading only; FileError naming it when it is
// missing or cannot be read.
std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path);

// The real file system of the machine.
FileSystem& PosixFileSystem();

// The file system every data-store operation uses; tests may swap it (nullptr: the real one).
// Its changes forget the lookups a pass kept (platform/files/data_path.h).
FileSystem& Files();
void UseFileSystem(FileSystem* fs);

}  // namespace platform
