#include "platform/files/file_system.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>
#include <utility>

#include "platform/files/file_error.h"

namespace platform {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, int err) {
  throw FileError(path.string(), std::strerror(err), err);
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
    if (::ftruncate(fd_, length) != 0) Fail(path_, errno);
  }

  void sync() override {
    if (::fsync(fd_) != 0) Fail(path_, errno);
  }

  void setAttributes(const FileAttributes& a) override {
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

class Posix : public FileSystem {
 public:
  std::unique_ptr<OpenFile> open(const std::filesystem::path& path, bool create) override {
    int fd = ::open(path.c_str(), O_RDWR | O_CLOEXEC);
    // A missing file is made under its own name, never where a link to nothing leads.
    if (fd < 0 && errno == ENOENT && create) {
      fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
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
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
  }

  std::vector<std::string> list(const std::filesystem::path& folder) override {
    std::vector<std::string> names;
    DIR* d = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!d) return names;
    while (dirent* e = ::readdir(d)) {
      std::string name = e->d_name;
      if (name == "." || name == "..") continue;
      names.push_back(std::move(name));
    }
    ::closedir(d);
    return names;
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
    if (::stat(path.c_str(), &st) != 0) {
      if (errno == ENOENT) return std::nullopt;
      Fail(path, errno);
    }
    return FileAttributes{static_cast<std::uint32_t>(st.st_mode & 07777), st.st_uid, st.st_gid};
  }

  std::optional<FileIdentity> identity(const std::filesystem::path& path) override {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return std::nullopt;
    return FileIdentity{static_cast<std::uint64_t>(st.st_dev), static_cast<std::uint64_t>(st.st_ino)};
  }

  std::optional<FileStatus> status(const std::filesystem::path& path, Links links) override {
    struct stat st {};
    const int rc = links == Links::Follow ? ::stat(path.c_str(), &st) : ::lstat(path.c_str(), &st);
    if (rc != 0) {
      if (errno == ENOENT || errno == ENOTDIR) return std::nullopt;
      Fail(path, errno);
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
    return ::access(path.empty() ? "." : path.c_str(), W_OK) == 0;
  }
};

FileSystem* active = nullptr;

}  // namespace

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

FileSystem& Files() { return active ? *active : PosixFileSystem(); }

void UseFileSystem(FileSystem* fs) { active = fs; }

}  // namespace platform
