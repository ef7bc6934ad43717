#include "entry/add_course_record.h"

#include "toolkit/toolkit.h"

namespace entry {
void AddCourseRecord(platform::Console& con, store::ShellState&) { toolkit::NotAvailableYet(con); }
}  // namespace entry
