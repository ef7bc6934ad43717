#include "export/data_files.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <span>

#include "platform/files/data_folder.h"
#include "platform/files/data_path.h"
#include "platform/files/file_error.h"
#include "store/data_folder_names.h"

namespace exporting {

namespace {

[[noreturn]] void Fail(const std::filesystem::path& path, int error) {
  throw platform::FileError(path.string(), std::strerror(error));
}

// Closes the file on every way out.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

// Only a regular file is read: a pipe or a device named as a data file would never end
// (and opening does not wait for a pipe's writer).
std::vector<std::uint8_t> ReadWhole(const std::filesystem::path& path) {
  Descriptor file{::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY)};
  if (file.fd < 0) Fail(path, errno);
  struct stat about {};
  if (::fstat(file.fd, &about) != 0) Fail(path, errno);
  if (S_ISDIR(about.st_mode)) Fail(path, EISDIR);
  if (!S_ISREG(about.st_mode)) throw platform::FileError(path.string(), "not a regular file");
  std::vector<std::uint8_t> bytes;
  bytes.reserve(static_cast<std::size_t>(about.st_size));
  std::uint8_t chunk[65536];
  for (;;) {
    ssize_t n = ::read(file.fd, chunk, sizeof chunk);
    if (n < 0) {
      if (errno == EINTR) continue;
      Fail(path, errno);
    }
    if (n == 0) break;
    bytes.insert(bytes.end(), chunk, chunk + n);
  }
  return bytes;
}

template <class Record>
RecordsOf<Record> ReadRecords(const std::filesystem::path& path) {
  RecordsOf<Record> file{path, {}};
  auto bytes = ReadWhole(path);
  std::span<const std::uint8_t> all(bytes);
  std::size_t count = bytes.size() / Record::kLength;
  file.records.reserve(count);
  for (std::size_t n = 0; n < count; ++n)
    file.records.push_back(Record::Decode(all.subspan(n * Record::kLength, Record::kLength)));
  return file;
}

}  // namespace

std::filesystem::path FoundDataFile(const std::filesystem::path& typed) {
  return platform::ResolveDataFile(platform::InDataFolder(typed, platform::DataFolder(store::kDataFolderSetting)));
}

RecordsOf<store::GameRecord> ReadGameFile(const std::filesystem::path& path) {
  return ReadRecords<store::GameRecord>(path);
}

RecordsOf<store::CourseRecord> ReadCourseFile(const std::filesystem::path& path) {
  return ReadRecords<store::CourseRecord>(path);
}

store::PlayerRecord ReadPlayerRecord(const std::filesystem::path& path) {
  std::vector<std::uint8_t> first(store::PlayerRecord::kLength, 0);
  if (::access(path.c_str(), F_OK) == 0) {
    auto bytes = ReadWhole(path);
    if (bytes.size() >= first.size()) std::copy_n(bytes.begin(), first.size(), first.begin());
  }
  return store::PlayerRecord::Decode(first);
}

}  // namespace exporting
