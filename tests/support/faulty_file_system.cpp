/*
 * Wraps a real file system so that an operation is logged and counted by step before it is passed
 * on, and a chosen one throws instead. Files opened here are wrapped in FaultyFile, which reports
 * to the same FaultyFileSystem, so file and folder operations share one numbering. A test arms the
 * failure with failAt, runs the code under test and then reads log() or failed().
 */
#include "support/faulty_file_system.h"

#include "platform/files/file_error.h"

namespace testing_support {

namespace {

// Keeps a reference to the file system that opened it, which must therefore outlive it. Destroying
// the file without close() counts no operation.
class FaultyFile : public platform::OpenFile {
 public:
  FaultyFile(FaultyFileSystem& fs, std::unique_ptr<platform::OpenFile> real, std::filesystem::path path)
      : fs_(fs), real_(std::move(real)), path_(std::move(path)) {}

  std::int64_t size() override {
    fs_.step("size", path_);
    return real_->size();
  }
  std::size_t readAt(std::int64_t offset, std::span<std::uint8_t> data) override {
    fs_.step("read", path_);
    return real_->readAt(offset, data);
  }
  void writeAt(std::int64_t offset, std::span<const std::uint8_t> data) override {
    // A failed step normally keeps the bytes from the file. When this write is operation failAt_
    // and tornWrite_ is set, half of them go through first, rounded down: of 5 bytes, 2 are
    // written. Later writes that fail through stayDown_ write nothing, since the count has then
    // passed failAt_.
    try {
      fs_.step("write", path_);
    } catch (const platform::FileError&) {
      if (fs_.tearsLatest()) real_->writeAt(offset, data.first(data.size() / 2));
      throw;
    }
    real_->writeAt(offset, data);
  }
  void truncate(std::int64_t length) override {
    fs_.step("truncate", path_);
    real_->truncate(length);
  }
  void sync() override {
    fs_.step("sync", path_);
    real_->sync();
  }
  void setAttributes(const platform::FileAttributes& attributes) override {
    fs_.step("set attributes", path_);
    real_->setAttributes(attributes);
  }
  void close() override {
    fs_.step("close", path_);
    real_->close();
  }

 private:
  FaultyFileSystem& fs_;
  std::unique_ptr<platform::OpenFile> real_;
  std::filesystem::path path_;
};

}  // namespace

void FaultyFileSystem::failAt(int n, bool stayDown, bool tornWrite) {
  // The log's size is the operation number, so clearing it restarts the count: after failAt(3) two
  // operations pass and the third throws.
  log_.clear();
  failAt_ = n;
  stayDown_ = stayDown;
  tornWrite_ = tornWrite;
  failed_ = false;
}

void FaultyFileSystem::step(const std::string& what, const std::filesystem::path& path) {
  // Logged before the check, so the failing operation is counted too and log_.back() names it in
  // the message.
  log_.push_back(what + " " + path.filename().string());
  bool due = failAt_ > 0 && static_cast<int>(log_.size()) == failAt_;
  // With stayDown_ false only operation failAt_ throws; the count then moves past it and later
  // operations go through.
  if (due || (failed_ && stayDown_)) {
    failed_ = true;
    throw platform::FileError(path.string(), "injected failure at " + log_.back());
  }
}

std::unique_ptr<platform::OpenFile> FaultyFileSystem::open(const std::filesystem::path& path, bool create) {
  step(create ? "open/create" : "open", path);
  // The step comes first, so an injected failure leaves the real file system untouched and no file
  // is created.
  return std::make_unique<FaultyFile>(*this, real_.open(path, create), path);
}

std::unique_ptr<platform::OpenFile> FaultyFileSystem::openForReading(const std::filesystem::path& path) {
  step("open for reading", path);
  auto real = real_.openForReading(path);
  // A null from the real file system is handed on unwrapped, so the caller sees the same answer;
  // the attempt still counts as an operation.
  if (!real) return nullptr;
  return std::make_unique<FaultyFile>(*this, std::move(real), path);
}

bool FaultyFileSystem::exists(const std::filesystem::path& path) {
  step("exists", path);
  return real_.exists(path);
}

std::vector<std::string> FaultyFileSystem::list(const std::filesystem::path& folder) {
  step("list", folder);
  return real_.list(folder);
}

void FaultyFileSystem::rename(const std::filesystem::path& from, const std::filesystem::path& to) {
  // step adds only the name of the path it is given, so the source name is put into the
  // description here.
  step("rename " + from.filename().string() + " ->", to);
  real_.rename(from, to);
}

void FaultyFileSystem::remove(const std::filesystem::path& path) {
  step("remove", path);
  real_.remove(path);
}

void FaultyFileSystem::syncFolder(const std::filesystem::path& folder) {
  step("sync folder", folder);
  real_.syncFolder(folder);
}

std::unique_ptr<platform::OpenFile> FaultyFileSystem::createExclusive(const std::filesystem::path& path,
                                                                      std::uint32_t mode) {
  step("create", path);
  return std::make_unique<FaultyFile>(*this, real_.createExclusive(path, mode), path);
}

bool FaultyFileSystem::removeEntry(const std::filesystem::path& path) {
  step("remove entry", path);
  return real_.removeEntry(path);
}

std::optional<std::filesystem::path> FaultyFileSystem::readLink(const std::filesystem::path& path) {
  step("read link", path);
  return real_.readLink(path);
}

std::optional<platform::FileAttributes> FaultyFileSystem::attributes(const std::filesystem::path& path) {
  step("attributes", path);
  return real_.attributes(path);
}

std::optional<platform::FileIdentity> FaultyFileSystem::identity(const std::filesystem::path& path) {
  step("identity", path);
  return real_.identity(path);
}

std::optional<platform::FileStatus> FaultyFileSystem::status(const std::filesystem::path& path, platform::Links links) {
  step(links == platform::Links::Follow ? "status" : "link status", path);
  return real_.status(path, links);
}

bool FaultyFileSystem::writable(const std::filesystem::path& path) {
  step("writable", path);
  return real_.writable(path);
}

}  // namespace testing_support
