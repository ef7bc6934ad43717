#include "export/report_page_file.h"

#include <span>

#include "platform/files/data_path.h"
#include "platform/files/file_error.h"
#include "store/atomic_replace.h"

namespace exporting {

namespace {

// Beside the page, under a name no page and no data file has.
std::string WorkingName(const std::filesystem::path& page) { return page.filename().string() + ".$!$"; }

}  // namespace

bool IsPageName(std::string_view name) {
  std::string upper = platform::UpperName(name);
  return upper.ends_with(".HTML") || upper.ends_with(".HTM");
}

std::optional<std::string> PageRefusal(const std::filesystem::path& page, const store::DataFiles& files) {
  if (auto data = store::DataFileAt(page, files))
    return page.string() + " would be written over the data file " + *data + "; name a new page to write";
  const std::filesystem::path target = store::FinalLinkTarget(page);
  if (target != page && !IsPageName(target.filename().string()))
    return page.string() + " is a link to " + target.string() +
           ", which is not a page (.html or .htm); name a new page to write";
  return std::nullopt;
}

void WritePage(const std::filesystem::path& page, const std::function<void(const PageSink&)>& produce) {
  store::ReplaceFileProduced(page, WorkingName(page), [&produce](const store::WriteBlock& write) {
    // The page's elements close in destructors, which must not throw: the first failure
    // is kept, the pieces after it are dropped, and it is thrown once the page is made.
    std::optional<platform::FileError> failure;
    produce([&write, &failure](std::string_view piece) {
      if (failure) return;
      try {
        write(std::span(reinterpret_cast<const std::uint8_t*>(piece.data()), piece.size()));
      } catch (const platform::FileError& e) {
        failure = e;
      }
    });
    if (failure) throw *failure;
  });
}

}  // namespace exporting
