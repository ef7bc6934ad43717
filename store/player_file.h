// The golfer's record is record 1 of PLAYER.DAT. It is replaced through a flushed working
// file renamed over the player file, so a crash or a full disk leaves the old record or the
// new one, never a mix of both.
#pragma once

#include "store/records.h"
#include "store/shell_state.h"

namespace store {

// Writes `player` as record 1 of the player file, keeping the whole records after it.
void SavePlayerRecord(const ShellState& state, const PlayerRecord& player);

}  // namespace store
