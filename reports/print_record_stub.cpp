// Placeholder until the printout is built.
#include "reports/print_record.h"
#include "toolkit/toolkit.h"

namespace reports {
void PrintRecord(platform::Console& con, store::ShellState&, store::GameRecord&, std::vector<store::GameListEntry>&) {
  toolkit::NotAvailableYet(con);
}
}  // namespace reports
