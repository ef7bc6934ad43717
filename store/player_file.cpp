/*
 * Rebuilds the player file in memory, the new record followed by the stored ones from the second
 * on, then replaces it whole.
 */
#include "store/player_file.h"

#include <vector>

#include "platform/files/data_path.h"
#include "platform/files/file_system.h"
#include "store/atomic_replace.h"
#include "store/record_file.h"
#include "store/working_file_names.h"

namespace store {

void SavePlayerRecord(const ShellState& state, const PlayerRecord& player) {
  auto first = player.Encode();
  std::vector<std::uint8_t> contents(first.begin(), first.end());
  std::filesystem::path target;
  {
    // The file lives only in this block, so it is closed before being replaced.
    RecordFile file(state.PlayerFilePath(), PlayerRecord::kLength);
    target = file.path();
    int count = file.count();
    for (int n = 2; n <= count; ++n) {
      auto record = file.read(n);
      contents.insert(contents.end(), record.begin(), record.end());
    }
  }
  ReplaceFileAtomically(target, kPlayerSaveWorkName, contents);
}

}  // namespace store
