/*
 * Passes the toolkit's readiness question straight to the platform layer, whose answer returns
 * unchanged.
 */
#include "platform/printing/printers.h"
#include "toolkit/toolkit.h"

namespace toolkit {

platform::Readiness PrinterReady(const platform::PrinterDestination& port, const platform::PrinterSettings& settings) {
  return platform::PrinterReady(port, settings);
}

}  // namespace toolkit
