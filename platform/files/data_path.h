// Where a data file lies on disk. Data copied from a DOS disk often carries lower-case
// names, so an existing file is found whatever the case of its name; a missing one is
// created with its name in upper case, the folder kept as given.
//
// A name is first tried as given, in upper case and in lower case (a few stats); only a
// file found under none of these makes the folder be read, and a folder read is kept
// while it is unchanged (its identity and change times, checked with one stat). So a
// crowded folder costs no scan at start-up and none on a pass of the main loop while its
// data files stay where they were.
#pragma once

#include <cstdint>
#include <ctime>
#include <filesystem>
#include <string_view>
#include <vector>

namespace platform {

// The regular file (or link to one) of that name whatever its case: the name as given,
// in upper or in lower case when one exists, else the first other match in name order,
// else the name in upper case.
std::filesystem::path ResolveDataFile(const std::filesystem::path& path);

// Every entry of the folder named like the path's file name as given, in upper case or in
// lower case, of any kind (links, folders and devices too), each once. The names working
// and backup files leave are found this way without reading the folder.
std::vector<std::filesystem::path> EntriesNamed(const std::filesystem::path& path);

// Whether a folder reading that began at readingStart may be reused while the folder's
// time t stays the same: a change after the reading must give the folder another time.
// A time without fractions of a second may come from a file system that keeps whole
// seconds (or two, as FAT does), where later changes within those seconds keep it.
bool FolderTimeSettled(const timespec& t, const timespec& readingStart);

// Forgets every folder read so far, as a new process starts (for measurements).
void ForgetFolderListings();

// A stretch of work in which only the program itself changes the data folders (they are
// locked, and no one is waited for): while it lasts, each name is resolved once and each
// folder read at most once. A change the program makes through Files() forgets what was
// kept, but for making a missing file under the name it resolved to, which changes no
// answer; taking a folder lock forgets it too (another program may have changed the
// folder until it let go), and so must a wait for the golfer (ForgetLookups).
class LookupPass {
 public:
  LookupPass();
  ~LookupPass();
  LookupPass(const LookupPass&) = delete;
  LookupPass& operator=(const LookupPass&) = delete;
};

// Forgets what the open lookup pass kept: the folders may have changed since.
void ForgetLookups();

// The open lookup pass, 0 when none is open; a new number after every forgetting, so what
// was kept under another number is stale.
std::uint64_t OpenLookupPass();

// Told by Files() of a file it may have made under that name, with every change kept
// lookups could miss.
void NoteFileCreated(const std::filesystem::path& path);

// The name upper-cased (ASCII letters only), as DOS showed file names.
std::string UpperName(std::string_view name);

}  // namespace platform
