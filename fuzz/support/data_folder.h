// A scratch data folder for whole-program runs: seeded with files, made the current
// directory for the run, and checked afterwards. Every file operation of the run goes
// through a guard that stops the run when it touches anything outside the folder.
#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "fuzz/support/fuzz_input.h"
#include "platform/screen.h"

namespace fuzzing {

using FolderContents = std::map<std::string, std::vector<std::uint8_t>>;

// The files to seed a run with, read from the input: a count, then for each file a name
// (one byte, picking from `names`), a length and a chunk size (two bytes each) and either
// that many bytes (a zero chunk size) or a chunk of bytes repeated to the length, so long
// files of whole records cost little input.
FolderContents ReadSeedFiles(FuzzInput& in, std::span<const char* const> names, int maxFiles, std::size_t maxLength);

// With CARDLAN_FUZZ_TRACE set, says on stderr what a run is made of (for looking into a
// failing input): the seeded files, the command line and the keys.
void TraceRun(const FolderContents& files, std::string_view commandLine, std::span<const std::uint8_t> keys);
// Likewise the screen as the run left it.
void TraceScreen(const platform::Screen& screen);

// Every file of a folder with its bytes.
FolderContents ReadFolder(const std::filesystem::path& folder);

class DataFolder {
 public:
  DataFolder();  // one empty folder, reused run after run
  ~DataFolder();
  DataFolder(const DataFolder&) = delete;
  DataFolder& operator=(const DataFolder&) = delete;

  const std::filesystem::path& path() const { return data_; }
  // Empties the folder and writes the given files into it.
  void seed(const FolderContents& files);
  FolderContents contents() const { return ReadFolder(data_); }
  // True when nothing but the data folder lies beside it.
  bool nothingBeside() const;

 private:
  std::filesystem::path root_;
  std::filesystem::path data_;
};

// Makes the folder the current directory and routes the program's file operations
// through a guard, for the lifetime of the object.
class RunInFolder {
 public:
  explicit RunInFolder(const std::filesystem::path& folder);
  ~RunInFolder();
  RunInFolder(const RunInFolder&) = delete;
  RunInFolder& operator=(const RunInFolder&) = delete;

 private:
  std::filesystem::path previous_;
};

// What one kind of data file looks like: its record length and where the status word of
// a record lies (none for files whose records carry none).
struct RecordLayout {
  std::size_t length;
  std::optional<std::size_t> statusAt;
};

// Checks a data file after a run against what its name was seeded with: unchanged (or
// some seeded file put in its place whole, as a leftover is at start-up), or
// whole records (a partial one only where it lay untouched) each of which is a record of
// some seeded file or one the program wrote (status 1 or 2). Stops the run when not so.
void CheckDataFile(const std::string& name, const std::vector<std::vector<std::uint8_t>>& seeded,
                   const std::vector<std::vector<std::uint8_t>>& allSeeded, const std::vector<std::uint8_t>& after,
                   const RecordLayout& layout);

// Checks the whole folder after a run. `dataFiles` maps the upper-case names of the files
// the program keeps to their layouts; `workNames` are the names (upper case) of files the
// program may delete when it finds them; `outputNames` files it may create freely.
void CheckFolder(const FolderContents& before, const FolderContents& after,
                 const std::map<std::string, RecordLayout>& dataFiles, const std::set<std::string>& workNames,
                 const std::set<std::string>& outputNames);

}  // namespace fuzzing
