/*
 * Runs the handicap command from the command line to standard output: the game files are found and
 * read one by one into a listing, the history is computed over the rounds together, and the text
 * or JSON is written in one go. A file that fails is reported and turns the exit status to
 * failure, while the others still count.
 */
#include <unistd.h>

#include <string>

#include "export/data_files.h"
#include "export/export.h"
#include "export/field_values.h"
#include "export/handicap_listing.h"
#include "export/handicap_rounds.h"
#include "export/output.h"
#include "platform/files/data_folder.h"
#include "platform/files/file_error.h"
#include "store/bytes.h"
#include "store/data_folder_names.h"

namespace exporting {

namespace {

enum class Format { Text, Json };

Format FormatOf(const platform::CommandLine& line) {
  const std::string format = line.value("--format").value_or("text");
  if (format == "text") return Format::Text;
  if (format == "json") return Format::Json;
  throw platform::UsageError("--format: unknown format '" + format + "' for --handicap (text or json)");
}

std::string CourseNameText(std::string_view stored) {
  return store::TrimRight(std::get<std::string>(TextValue(stored)));
}

}  // namespace

int RunHandicap(const platform::CommandLine& line) {
  // Read first, so that an unknown format ends the command before a file is looked for.
  const Format format = FormatOf(line);
  const std::vector<std::string> typed = GameFilesOf(line);
  int status = platform::kExitSuccess;
  const std::vector<std::filesystem::path> paths = FoundDataFiles(typed, status);
  if (!StandardOutputChecked("--handicap", paths)) return platform::kExitFailure;
  HandicapListing listing;
  const std::vector<store::CourseRecord> courses = CoursesOrNone(status);
  for (std::size_t i = 0; i < paths.size(); ++i) {
    const auto& path = paths[i];
    // Added even when the file then fails, because a round finds its file's name by the index i.
    listing.fileNames.push_back(std::get<std::string>(FileNameValue(path.filename().string())));
    const std::size_t before = listing.courseNames.size();
    try {
      RefuseOtherDataFiles(path);
      ComplainIfDamaged(store::CheckGameFile(path));
      AppendRounds(path, static_cast<int>(i), courses, listing.rounds,
                   [&](std::string_view courseName) { listing.courseNames.push_back(CourseNameText(courseName)); });
    } catch (const platform::FileError& e) {
      // The rounds of a failed file are taken back by AppendRounds, but the names its callback
      // added are not; without this cut the later names would belong to the wrong rounds.
      listing.courseNames.resize(before);
      ComplainAbout(e);
      status = platform::kExitFailure;
    }
  }
  listing.history = rules::ComputeHandicapHistory(listing.rounds);
  const std::string out = format == Format::Json ? HandicapJson(listing) : HandicapText(listing);
  return WriteToStandardOutput(out) ? status : platform::kExitFailure;
}

}  // namespace exporting
