// A file system for race tests: another user plants a symbolic link under a working name
// in the instant before the program makes its working file there.
#pragma once

#include <filesystem>
#include <memory>

#include "support/faulty_file_system.h"

namespace testing_support {

class PlantingFileSystem : public FaultyFileSystem {
 public:
  // Plants `link` (pointing at `target`) before the first creation of a file of its name.
  PlantingFileSystem(std::filesystem::path link, std::filesystem::path target)
      : link_(std::move(link)), target_(std::move(target)) {}

  std::unique_ptr<platform::OpenFile> open(const std::filesystem::path& path, bool create) override {
    if (create) plantBefore(path);
    return FaultyFileSystem::open(path, create);
  }
  std::unique_ptr<platform::OpenFile> createExclusive(const std::filesystem::path& path, std::uint32_t mode) override {
    plantBefore(path);
    return FaultyFileSystem::createExclusive(path, mode);
  }
  bool planted() const { return planted_; }

 private:
  void plantBefore(const std::filesystem::path& path) {
    if (planted_ || path.filename() != link_.filename()) return;
    std::filesystem::create_symlink(target_, link_);
    planted_ = true;
  }
  std::filesystem::path link_, target_;
  bool planted_ = false;
};

}  // namespace testing_support
