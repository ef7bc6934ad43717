/*
 * Rewrites a stored game date in ISO form, passing on a failed reading as nullopt.
 */
#include "export/iso_date.h"

#include "rules/game_date.h"

namespace exporting {

std::optional<std::string> IsoDate(std::string_view stored) {
  auto date = rules::ReadGameDate(stored);
  if (!date) return std::nullopt;
  return rules::IsoText(*date);
}

}  // namespace exporting
