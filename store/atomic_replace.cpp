#include "store/atomic_replace.h"

#include <cerrno>
#include <cstring>
#include <optional>

#include "platform/files/data_path.h"
#include "platform/files/file_error.h"
#include "platform/files/file_system.h"

namespace store {

namespace {

// The system's own limit on links followed in one path.
constexpr int kMaxLinksFollowed = 40;
// Until it holds the target's mode the working file is readable by its owner alone, so
// no one can open it in between and read the records later through that handle.
constexpr std::uint32_t kPrivateMode = 0600;
// A file that replaces nothing gets the mode every new data file gets.
constexpr std::uint32_t kNewFileMode = 0644;

void RemoveQuietly(const std::filesystem::path& path) {
  try {
    platform::Files().removeEntry(path);
  } catch (const platform::FileError&) {
    // The failure that led here is the one to report.
  }
}

void WriteWorkFile(const std::filesystem::path& work, const std::function<void(const WriteBlock&)>& produce,
                   const std::optional<platform::FileAttributes>& attributes) {
  auto file = platform::Files().createExclusive(work, attributes ? kPrivateMode : kNewFileMode);
  if (attributes) file->setAttributes(*attributes);
  std::int64_t written = 0;
  produce([&file, &written](std::span<const std::uint8_t> block) {
    file->writeAt(written, block);
    written += static_cast<std::int64_t>(block.size());
  });
  file->sync();
  file->close();
}

}  // namespace

std::filesystem::path FinalLinkTarget(const std::filesystem::path& path) {
  auto& fs = platform::Files();
  std::filesystem::path at = path;
  for (int followed = 0; followed <= kMaxLinksFollowed; ++followed) {
    std::optional<std::filesystem::path> next = fs.readLink(at);
    if (!next) return at;
    at = next->is_absolute() ? *next : at.parent_path() / *next;
  }
  throw platform::FileError(path.string(), std::strerror(ELOOP), ELOOP);
}

std::filesystem::path ReplacedFolder(const std::filesystem::path& path) {
  const std::filesystem::path replaced = FinalLinkTarget(platform::ResolveDataFile(path));
  return replaced.has_parent_path() ? replaced.parent_path() : ".";
}

void ReplaceFileProduced(const std::filesystem::path& target, std::string_view workName,
                         const std::function<void(const WriteBlock&)>& produce, LinkedTarget links) {
  auto& fs = platform::Files();
  std::filesystem::path replaced = target;
  std::optional<platform::FileAttributes> attributes;
  if (links == LinkedTarget::kKeepLink) {
    replaced = FinalLinkTarget(target);
    attributes = fs.attributes(replaced);
  } else if (!fs.readLink(target)) {
    attributes = fs.attributes(target);
  }
  // An explicit folder, so that a failure to read or flush it names it.
  std::filesystem::path folder = replaced.has_parent_path() ? replaced.parent_path() : ".";
  std::filesystem::path work = platform::ResolveDataFile(folder / workName);

  fs.removeEntry(work);
  try {
    WriteWorkFile(work, produce, attributes);
    fs.rename(work, replaced);
  } catch (const platform::FileError& failure) {
    RemoveQuietly(work);
    // The working file is ours; the golfer knows the file it was to replace.
    if (failure.file() == work.string()) throw platform::FileError(target.string(), failure.reason(), failure.error());
    throw;
  } catch (...) {
    RemoveQuietly(work);
    throw;
  }
  fs.syncFolder(folder);
}

void ReplaceFileAtomically(const std::filesystem::path& target, std::string_view workName,
                           std::span<const std::uint8_t> contents, LinkedTarget links) {
  ReplaceFileProduced(
      target, workName, [contents](const WriteBlock& write) { write(contents); }, links);
}

}  // namespace store
