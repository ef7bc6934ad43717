// Placeholder until the add-game screens are built.
#include "entry/add_game_record.h"
#include "toolkit/toolkit.h"

namespace entry {
void AddGameRecord(platform::Console& con, store::ShellState&, store::PlayerRecord&) { toolkit::NotAvailableYet(con); }
}  // namespace entry
