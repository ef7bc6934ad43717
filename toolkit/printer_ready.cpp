#include "platform/printers.h"
#include "toolkit/toolkit.h"

namespace toolkit {

bool PrinterReady(int printer) { return platform::PrinterReady(printer); }

}  // namespace toolkit
