#include "export/report_page_file.h"

#include <span>

#include "platform/files/data_path.h"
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

void WritePageWhole(const std::filesystem::path& page, std::string_view html) {
  store::ReplaceFileAtomically(page, WorkingName(page),
                               std::span(reinterpret_cast<const std::uint8_t*>(html.data()), html.size()));
}

}  // namespace exporting
