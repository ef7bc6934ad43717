#include "platform/files/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <linux/fs.h>
#include <linux/magic.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <map>
#include <string_view>
#include <utility>

#include "platform/files/data_path.h"
#include "platform/files/file_error.h"

namespace platform {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, int err) {
  throw FileError(path.string(), std::strerror(err), err);
}

// What the kernel said of a path within the open lookup pass (see LookupPass): each
// question is asked once, and an answer about the entry itself tells what following it
// would when it is no link. A change forgets the pass, or the path it made.
struct Looked {
  std::optional<int> entryError;  // lstat: 0 or errno, once asked
  struct stat entry {};
  std::optional<int> followedError;  // stat
  struct stat followed {};
  std::optional<bool> writable;
};

class KernelAnswers {
 public:
  // The answers kept for the path; nothing outside a lookup pass.
  Looked* of(const std::filesystem::path& path) {
    const std::uint64_t open = OpenLookupPass();
    if (open == 0) return nullptr;
    if (pass_ != open) {
      paths_.clear();
      pass_ = open;
    }
    return &paths_[path.string()];
  }
  void forgetAll() { paths_.clear(); }

 private:
  std::uint64_t pass_ = 0;
  std::map<std::string, Looked> paths_;
};

KernelAnswers& Kept() {
  static KernelAnswers answers;
  return answers;
}

int ErrorOf(int rc) { return rc == 0 ? 0 : errno; }

// lstat: 0 or errno.
int EntryStatus(const std::filesystem::path& path, struct stat& st) {
  Looked* looked = Kept().of(path);
  if (looked == nullptr) return ErrorOf(::lstat(path.c_str(), &st));
  if (!looked->entryError) looked->entryError = ErrorOf(::lstat(path.c_str(), &looked->entry));
  st = looked->entry;
  return *looked->entryError;
}

// Whether the kept lstat answer tells all a stat would: nothing there, or no link.
bool EntryTellsAll(const Looked& looked) {
  return looked.entryError &&
         (*looked.entryError == ENOENT || (*looked.entryError == 0 && !S_ISLNK(looked.entry.st_mode)));
}

// stat: 0 or errno.
int FollowedStatus(const std::filesystem::path& path, struct stat& st) {
  Looked* looked = Kept().of(path);
  if (looked == nullptr) return ErrorOf(::stat(path.c_str(), &st));
  if (!looked->followedError) {
    if (EntryTellsAll(*looked)) {
      looked->followedError = *looked->entryError;
      looked->followed = looked->entry;
    } else {
      looked->followedError = ErrorOf(::stat(path.c_str(), &looked->followed));
    }
  }
  st = looked->followed;
  return *looked->followedError;
}

// Whether nothing stands under the name, as far as the pass knows (false when unknown).
bool KnownMissing(const std::filesystem::path& path) {
  Looked* looked = Kept().of(path);
  return looked != nullptr && looked->entryError == ENOENT;
}

// Whether the name is known to be no link (nothing there, or another kind).
bool KnownNoLink(const std::filesystem::path& path) {
  Looked* looked = Kept().of(path);
  return looked != nullptr && EntryTellsAll(*looked);
}

class PosixFile : public OpenFile {
 public:
  PosixFile(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  ~PosixFile() override {
    if (fd_ >= 0) ::close(fd_);
  }

  void close() override {
    const int fd = std::exchange(fd_, -1);
    // After a failed close the descriptor is gone on Linux: it is never closed twice.
    if (::close(fd) != 0 && errno != EINTR) Fail(path_, errno);
  }

  std::int64_t size() override {
    struct stat st {};
    if (::fstat(fd_, &st) != 0) Fail(path_, errno);
    return st.st_size;
  }

  std::size_t readAt(std::int64_t offset, std::span<std::uint8_t> data) override {
    std::size_t done = 0;
    while (done < data.size()) {
      ssize_t n = ::pread(fd_, data.data() + done, data.size() - done, offset + static_cast<std::int64_t>(done));
      if (n < 0) {
        if (errno == EINTR) continue;
        Fail(path_, errno);
      }
      if (n == 0) break;
      done += static_cast<std::size_t>(n);
    }
    return done;
  }

  void writeAt(std::int64_t offset, std::span<const std::uint8_t> data) override {
    ForgetLookups();  // sizes kept by the pass
    std::size_t done = 0;
    while (done < data.size()) {
      ssize_t n = ::pwrite(fd_, data.data() + done, data.size() - done, offset + static_cast<std::int64_t>(done));
      if (n < 0) {
        if (errno == EINTR) continue;
        Fail(path_, errno);
      }
      done += static_cast<std::size_t>(n);
    }
  }

  void truncate(std::int64_t length) override {
    ForgetLookups();  // sizes kept by the pass
    if (::ftruncate(fd_, length) != 0) Fail(path_, errno);
  }

  void sync() override {
    if (::fsync(fd_) != 0) Fail(path_, errno);
  }

  void setAttributes(const FileAttributes& a) override {
    ForgetLookups();  // modes kept by the pass
    struct stat st {};
    if (::fstat(fd_, &st) != 0) Fail(path_, errno);
    if (st.st_uid != a.owner || st.st_gid != a.group) {
      // Only root may give a file away; anyone may give it a group of their own.
      if (::fchown(fd_, a.owner, a.group) != 0) {
        if (errno != EPERM) Fail(path_, errno);
        if (::fchown(fd_, static_cast<uid_t>(-1), a.group) != 0 && errno != EPERM) Fail(path_, errno);
      }
    }
    // After the owner: a change of owner may clear mode bits. A file system that gives all
    // its files one mode (a DOS disk) may refuse any change, so none is asked needlessly.
    if (::fstat(fd_, &st) != 0) Fail(path_, errno);
    if ((st.st_mode & 07777) != (a.mode & 07777) && ::fchmod(fd_, static_cast<mode_t>(a.mode & 07777)) != 0)
      Fail(path_, errno);
  }

 private:
  int fd_;
  std::filesystem::path path_;
};

// File systems that find a name only as it is listed (no other case, no short alias)
// unless a folder asks to ignore case.
bool FindsNamesOnlyAsListed(int fd) {
  struct statfs fs {};
  if (::fstatfs(fd, &fs) != 0) return false;
  switch (static_cast<unsigned long>(fs.f_type)) {
    case EXT4_SUPER_MAGIC:
    case TMPFS_MAGIC:
    case F2FS_SUPER_MAGIC: {
      int flags = 0;
      return ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0 && (flags & FS_CASEFOLD_FL) == 0;
    }
    case BTRFS_SUPER_MAGIC: return true;
    default: return false;
  }
}

class Posix : public FileSystem {
 public:
  std::unique_ptr<OpenFile> open(const std::filesystem::path& path, bool create) override {
    // A name the pass found free is made at once; made by another in between, it is opened.
    const bool missing = create && KnownMissing(path);
    int fd = missing ? -1 : ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    // A missing file is made under its own name, never where a link to nothing leads.
    if (missing || (fd < 0 && errno == ENOENT && create)) {
      fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
      Kept().forgetAll();  // a link elsewhere may lead to the new file
      if (fd < 0 && errno == EEXIST) {
        fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);  // made by another in between
        if (fd < 0 && errno == ENOENT) throw FileError(path.string(), "it is a link to nothing");
      }
    }
    if (fd < 0) Fail(path, errno);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
      ::close(fd);
      throw FileError(path.string(), "not a regular file");
    }
    return std::make_unique<PosixFile>(fd, path);
  }

  std::unique_ptr<OpenFile> openForReading(const std::filesystem::path& path) override {
    // Without waiting: a pipe named as a data file has no writer to wait for.
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0 && errno == ENOENT) return nullptr;
    if (fd < 0) Fail(path, errno);
    struct stat st {};
    if (::fstat(fd, &st) == 0 && !S_ISREG(st.st_mode)) {
      ::close(fd);
      if (S_ISDIR(st.st_mode)) Fail(path, EISDIR);
      throw FileError(path.string(), "not a regular file");
    }
    return std::make_unique<PosixFile>(fd, path);
  }

  bool exists(const std::filesystem::path& path) override {
    struct stat st {};
    // Within a pass the entry itself is asked first: one question tells what later ones
    // about the name (is it a link, where does it lead) need, and it is no dearer.
    if (OpenLookupPass() != 0) EntryStatus(path, st);
    return FollowedStatus(path, st) == 0 && S_ISREG(st.st_mode);
  }

  std::vector<std::string> list(const std::filesystem::path& folder) override {
    auto read = ReadFolder(folder);
    return read ? std::move(read->names) : std::vector<std::string>{};
  }

  void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    if (::rename(from.c_str(), to.c_str()) != 0) Fail(from, errno);
  }

  void remove(const std::filesystem::path& path) override {
    if (::unlink(path.c_str()) != 0) Fail(path, errno);
  }

  void syncFolder(const std::filesystem::path& folder) override {
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) Fail(folder, errno);
    int rc = ::fsync(fd);
    int err = errno;
    ::close(fd);
    if (rc != 0 && err != EINVAL) Fail(folder, err);
  }

  std::unique_ptr<OpenFile> createExclusive(const std::filesystem::path& path, std::uint32_t mode) override {
    int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode));
    if (fd < 0) Fail(path, errno);
    return std::make_unique<PosixFile>(fd, path);
  }

  bool removeEntry(const std::filesystem::path& path) override {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return false;
      Fail(path, errno);
    }
    if (::unlink(path.c_str()) != 0) {
      if (errno == ENOENT) return false;
      Fail(path, errno);
    }
    return true;
  }

  std::optional<std::filesystem::path> readLink(const std::filesystem::path& path) override {
    if (KnownNoLink(path)) return std::nullopt;
    std::vector<char> target(256);
    for (;;) {
      ssize_t n = ::readlink(path.c_str(), target.data(), target.size());
      if (n < 0) {
        if (errno == EINVAL || errno == ENOENT) return std::nullopt;
        Fail(path, errno);
      }
      if (static_cast<std::size_t>(n) < target.size()) return std::string(target.data(), static_cast<std::size_t>(n));
      target.resize(target.size() * 2);  // the target may have been cut: read it again
    }
  }

  std::optional<FileAttributes> attributes(const std::filesystem::path& path) override {
    struct stat st {};
    if (const int err = FollowedStatus(path, st); err != 0) {
      if (err == ENOENT) return std::nullopt;
      Fail(path, err);
    }
    return FileAttributes{static_cast<std::uint32_t>(st.st_mode & 07777), st.st_uid, st.st_gid};
  }

  std::optional<FileIdentity> identity(const std::filesystem::path& path) override {
    struct stat st {};
    if (FollowedStatus(path, st) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  }

  std::optional<FileStatus> status(const std::filesystem::path& path, Links links) override {
    struct stat st {};
    const int err = links == Links::Follow ? FollowedStatus(path, st) : EntryStatus(path, st);
    if (err != 0) {
      if (err == ENOENT || err == ENOTDIR) return std::nullopt;
      Fail(path, err);
    }
    FileKind kind = S_ISREG(st.st_mode)   ? FileKind::Regular
                    : S_ISDIR(st.st_mode) ? FileKind::Directory
                    : S_ISLNK(st.st_mode) ? FileKind::Link
                                          : FileKind::Other;
    return FileStatus{kind,
                      st.st_size,
                      {static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)},
                      {static_cast<std::uint32_t>(st.st_mode & 07777), st.st_uid, st.st_gid}};
  }

  // access() asks with the real user's rights, which are the program's (it is not set-uid),
  // and answers EROFS for a read-only mount even to root.
  bool writable(const std::filesystem::path& path) override {
    const char* asked = path.empty() ? "." : path.c_str();
    Looked* looked = Kept().of(asked);
    if (looked == nullptr) return ::access(asked, W_OK) == 0;
    if (!looked->writable) looked->writable = ::access(asked, W_OK) == 0;
    return *looked->writable;
  }
};

FileSystem* active = nullptr;

FileSystem& ActiveFiles() { return active ? *active : PosixFileSystem(); }

// Every change the program makes to the files passes here, so that lookups kept for a
// pass (platform/files/data_path.h) never outlive one.
class ChangeNoting : public FileSystem {
 public:
  std::unique_ptr<OpenFile> open(const std::filesystem::path& path, bool create) override {
    if (!create) return ActiveFiles().open(path, false);
    try {
      auto file = ActiveFiles().open(path, true);
      NoteFileCreated(path);
      return file;
    } catch (...) {
      ForgetLookups();
      throw;
    }
  }
  std::unique_ptr<OpenFile> openForReading(const std::filesystem::path& path) override {
    return ActiveFiles().openForReading(path);
  }
  bool exists(const std::filesystem::path& path) override { return ActiveFiles().exists(path); }
  std::vector<std::string> list(const std::filesystem::path& folder) override { return ActiveFiles().list(folder); }
  void rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
    ForgetLookups();
    ActiveFiles().rename(from, to);
  }
  void remove(const std::filesystem::path& path) override {
    ForgetLookups();
    ActiveFiles().remove(path);
  }
  void syncFolder(const std::filesystem::path& folder) override { ActiveFiles().syncFolder(folder); }
  std::unique_ptr<OpenFile> createExclusive(const std::filesystem::path& path, std::uint32_t mode) override {
    ForgetLookups();
    return ActiveFiles().createExclusive(path, mode);
  }
  bool removeEntry(const std::filesystem::path& path) override {
    ForgetLookups();
    return ActiveFiles().removeEntry(path);
  }
  std::optional<std::filesystem::path> readLink(const std::filesystem::path& path) override {
    return ActiveFiles().readLink(path);
  }
  std::optional<FileAttributes> attributes(const std::filesystem::path& path) override {
    return ActiveFiles().attributes(path);
  }
  std::optional<FileIdentity> identity(const std::filesystem::path& path) override {
    return ActiveFiles().identity(path);
  }
  std::optional<FileStatus> status(const std::filesystem::path& path, Links links) override {
    return ActiveFiles().status(path, links);
  }
  bool writable(const std::filesystem::path& path) override { return ActiveFiles().writable(path); }
};

}  // namespace

std::optional<FolderNames> ReadFolder(const std::filesystem::path& folder) {
  const char* named = folder.empty() ? "." : folder.c_str();
  const int fd = ::open(named, O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  FolderNames read;
  // A name missing from the listing is then missing from the folder, when every name in it
  // can be looked up at all.
  read.complete = FindsNamesOnlyAsListed(fd) && ::access(named, X_OK) == 0;
  // Read into the stack: the buffer a directory stream takes from the heap is fresh
  // memory, and its first use costs a page fault dearer than reading a small folder.
  alignas(dirent64) char buffer[4096];
  ssize_t n = 0;
  while ((n = ::getdents64(fd, buffer, sizeof buffer)) > 0) {
    for (ssize_t at = 0; at < n;) {
      const auto* e = reinterpret_cast<const dirent64*>(buffer + at);
      at += e->d_reclen;
      const std::string_view name = e->d_name;
      if (name != "." && name != "..") read.names.emplace_back(name);
    }
  }
  read.complete = read.complete && n == 0;
  ::close(fd);
  return read;
}

void KnowMissing(const std::filesystem::path& path) {
  Looked* looked = Kept().of(path);
  if (looked != nullptr && !looked->entryError) looked->entryError = ENOENT;
}

FileSystem& PosixFileSystem() {
  static Posix fs;
  return fs;
}

bool SameFile(const std::filesystem::path& a, const std::filesystem::path& b) {
  const auto first = Files().identity(a);
  return first && first == Files().identity(b);
}

std::vector<std::uint8_t> ReadWholeFile(const std::filesystem::path& path) {
  auto file = Files().openForReading(path);
  if (!file) Fail(path, ENOENT);
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(file->size()));
  bytes.resize(file->readAt(0, bytes));
  return bytes;
}

FileSystem& Files() {
  static ChangeNoting files;
  return files;
}

void UseFileSystem(FileSystem* fs) { active = fs; }

}  // namespace platform
