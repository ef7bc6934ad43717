// The converter on the headless console over a data folder seeded with files of any bytes
// and lengths: no crash, nothing touched outside the folder or beyond its own files.
// A missing or already converted game file, or a leftover PLAYER.OLD or PLAYER.NEW, is
// refused with every file as it was; otherwise the game file is converted whole (every
// record with the converter's writer tag, the player's index and its old status word),
// the original is kept under the backup name and PLAYER.DAT holds its converted record.
//
// Input: a settings byte (command line), the seed files, then the keys.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <string>

#include "convert/convert.h"
#include "fuzz/support/data_folder.h"
#include "fuzz/support/fuzz_input.h"
#include "fuzz/support/seed_names.h"
#include "platform/files/data_path.h"
#include "platform/files/file_error.h"
#include "platform/headless_console.h"
#include "store/bytes.h"
#include "store/records.h"

namespace {

using fuzzing::Check;
using fuzzing::FolderContents;
using Bytes = std::vector<std::uint8_t>;

using fuzzing::kHopletCommandLines;
using fuzzing::kHopletFileNames;
constexpr std::size_t kMaxFileLength = 8 * 256 + 255;

// The file as the converter finds it: under the name as given, else the first (in name
// order) whose name matches it whatever the case.
const Bytes* Find(const FolderContents& files, const std::string& name) {
  if (auto exact = files.find(name); exact != files.end()) return &exact->second;
  for (const auto& [candidate, bytes] : files)
    if (platform::UpperName(candidate) == platform::UpperName(name)) return &bytes;
  return nullptr;
}

bool IsConvertedGameFile(const Bytes& converted, const Bytes& original) {
  if (converted.size() != original.size() / 256 * 256) return false;
  for (std::size_t at = 0; at < converted.size(); at += 256)
    if (std::memcmp(converted.data() + at + 241, store::kConvertedWriterTag, 13) != 0) return false;
  return true;
}

bool IsConvertedPlayerFile(const Bytes& converted, const Bytes& original) {
  if (converted.size() != 128 || converted[126] != 1 || converted[127] != 0) return false;
  // A file shorter than one old record holds no index (0), though the bytes it has may be
  // read as the start of one, zeros after them.
  Bytes index(original.begin(), original.begin() + std::min<std::ptrdiff_t>(4, std::ssize(original)));
  index.resize(4, 0);
  return std::equal(index.begin(), index.end(), converted.begin()) ||
         (original.size() < 4 && std::all_of(converted.begin(), converted.begin() + 4, [](auto b) { return b == 0; }));
}

bool HoldsCurrentLayout(const Bytes& game) {
  for (std::size_t at = 0; at + 256 <= game.size(); at += 256)
    for (const char* tag : {store::kGameWriterTag, store::kConvertedWriterTag})
      if (std::memcmp(game.data() + at + 241, tag, 13) == 0) return true;
  return false;
}

// A refused run changes nothing; only when the game file is missing may working files of
// an earlier run have been cleared away first.
void CheckNothingChanged(const FolderContents& before, const FolderContents& after, bool staleMayGo) {
  for (const auto& [name, bytes] : before) {
    std::string upper = platform::UpperName(name);
    auto now = after.find(name);
    if (now == after.end() && staleMayGo && (upper == "CARD_LAN.~!~" || upper == "CARD_LAN.$~$")) continue;
    Check(now != after.end() && now->second == bytes, "a refused conversion changed " + name);
  }
  for (const auto& [name, bytes] : after) Check(before.count(name) > 0, "a refused conversion made " + name);
}

void CheckConvertedRecords(const Bytes& game, const Bytes& original, const Bytes& playerIndex) {
  for (std::size_t at = 0; at < game.size(); at += 256) {
    Check(std::equal(playerIndex.begin(), playerIndex.end(), game.begin() + static_cast<std::ptrdiff_t>(at)),
          "a game carries the player's index");
    Check(game[at + 254] == original[at + 219] && game[at + 255] == original[at + 220],
          "a game keeps its old status word");
  }
}

// What the converter did with the files it was given: refused and changed nothing, or
// converted the game and player files whole and kept the original game file.
void CheckConversion(const FolderContents& before, const FolderContents& after, const std::string& gameName) {
  const Bytes* original = Find(before, gameName);
  bool leftover = Find(before, "PLAYER.OLD") || Find(before, "PLAYER.NEW");
  if (!original || HoldsCurrentLayout(*original) || leftover) {
    CheckNothingChanged(before, after, !original);
    return;
  }
  const Bytes* game = Find(after, gameName);
  const Bytes* backup = Find(after, "CARD_LAN.~!~");
  Check(game && IsConvertedGameFile(*game, *original), "the game file is converted whole");
  Check(backup && *backup == *original, "the original game file is kept as CARD_LAN.~!~");
  Bytes playerIndex(4, 0);
  if (const Bytes* oldPlayer = Find(before, "PLAYER.DAT")) {
    const Bytes* player = Find(after, "PLAYER.DAT");
    Check(player && IsConvertedPlayerFile(*player, *oldPlayer), "PLAYER.DAT holds its converted record");
    playerIndex.assign(player->begin(), player->begin() + 4);
  }
  CheckConvertedRecords(*game, *original, playerIndex);
}

// Every file that is not the converter's own is left alone, and it leaves no working file.
void CheckOtherFiles(const FolderContents& before, const FolderContents& after, const std::string& gameName) {
  auto ownFile = [&](const std::string& name) {
    std::string upper = platform::UpperName(name);
    return upper == platform::UpperName(gameName) || upper == "PLAYER.DAT" || upper == "CARD_LAN.~!~" ||
           upper == "CARD_LAN.$~$";
  };
  for (const auto& [name, bytes] : after) {
    if (ownFile(name) && platform::UpperName(name) != "CARD_LAN.$~$") continue;
    auto was = before.find(name);
    Check(was != before.end(), "a working file was left behind: " + name);
    Check(was->second == bytes, "a file that is not the converter's was changed: " + name);
  }
  for (const auto& [name, bytes] : before)
    Check(ownFile(name) || after.count(name), "a file that is not the converter's was removed: " + name);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static fuzzing::DataFolder folder;

  fuzzing::FuzzInput in({data, size});
  std::string commandLine = kHopletCommandLines[in.byte() % kHopletCommandLines.size()];
  std::string gameName = store::Trim(commandLine).empty() ? "CARD_LAN.DAT" : store::Trim(commandLine);
  auto seeded = fuzzing::ReadSeedFiles(in, kHopletFileNames, 5, kMaxFileLength);

  auto keys = in.rest();
  keys = keys.first(std::min<std::size_t>(keys.size(), 50));
  fuzzing::TraceRun(seeded, commandLine, keys);

  platform::HeadlessConsole con;
  fuzzing::ScriptKeys(con, keys, keys.size());

  folder.seed(seeded);
  {
    fuzzing::RunInFolder run(folder.path());
    try {
      convert::RunHoplet(con, commandLine);
    } catch (const platform::ScriptExhausted&) {
    } catch (const platform::FileError& e) {
      fuzzing::Fail(std::string("a file failure ended the conversion: ") + e.what());
    }
  }

  fuzzing::TraceScreen(con.screen());
  Check(folder.nothingBeside(), "nothing is written beside the data folder");
  auto after = folder.contents();
  CheckConversion(seeded, after, gameName);
  CheckOtherFiles(seeded, after, gameName);
  return 0;
}
