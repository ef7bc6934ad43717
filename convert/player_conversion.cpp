/*
 * Turns the old file's index bytes into a current player record, copying at most four through a
 * zeroed buffer so that short input stays within bounds.
 */
#include "convert/player_conversion.h"

#include <algorithm>
#include <array>

#include "store/bytes.h"

namespace convert {

store::PlayerRecord ConvertPlayerRecord(std::span<const std::uint8_t> v5) {
  std::array<std::uint8_t, kV5PlayerLength> index{};
  std::copy_n(v5.begin(), std::min(v5.size(), index.size()), index.begin());
  store::PlayerRecord p;
  p.Index = store::GetFloat(index, 0);
  p.PlayerName = store::Padded(kConvertedPlayerName, store::kPlayerNameWidth);
  p.IndexSaved = 1;
  return p;
}

}  // namespace convert
