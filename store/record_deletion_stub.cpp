// Placeholder until deletion is built.
#include "store/record_deletion.h"
#include "toolkit/toolkit.h"

namespace store {
void DeleteGameRecord(platform::Console& con, ShellState&) { toolkit::NotAvailableYet(con); }
void DeleteCourseRecord(platform::Console& con, ShellState&) { toolkit::NotAvailableYet(con); }
void RecoverInterruptedDeletion(const ShellState&) {}
}  // namespace store
