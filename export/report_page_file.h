// The season report's page on disk: never written over a data file or through a link to
// anything but a page, and always replaced whole, though written as it is made.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "export/html_writer.h"
#include "store/data_file_guard.h"

namespace exporting {

// A name ending in .html or .htm, whatever its case.
bool IsPageName(std::string_view name);

// Why the page cannot be written under that name, or nothing: writing it would change a
// data file, or a link under its name leads to a file that is no page.
std::optional<std::string> PageRefusal(const std::filesystem::path& page, const store::DataFiles& files);

// Writes the page `produce` sends to its sink, piece by piece as it is made, to a working
// file beside the file it replaces (at the end of a link), flushes it and renames it over
// that file, so a full disk or a kill leaves the older page or none, never part of one.
// Throws platform::FileError.
void WritePage(const std::filesystem::path& page, const std::function<void(const PageSink&)>& produce);

}  // namespace exporting
