/*
 * Turns a port number into a destination, then routes readiness checks and pages to the path code
 * or the queue code by its kind. The caller hands what PrinterPort returned to PrinterReady or
 * SendPage, which do not look the port up again. A queue without a name carries a spooler timeout
 * from the lookup to those calls, which then answer at once.
 */
#include "platform/printing/printers.h"

#include <cstdlib>

#include "platform/text/cp437.h"
#include "platform/printing/backends.h"
#include "platform/printing/wait.h"

namespace platform {

namespace {

// The deadline starts running here, so a lookup, a readiness check and a page each get the full
// limit.
PrinterWait WaitFor(const PrinterSettings& settings) { return PrinterWait(settings.timeLimitMs, settings.checkQuit); }

}  // namespace

PrinterDestination PrinterPort(int printer, const PrinterSettings& settings) {
  std::string setting = settings.portSettingPrefix + std::to_string(printer + 1);
  const char* value = std::getenv(setting.c_str());
  std::string named = value ? value : "";
  if (!named.empty()) {
    bool isPath = named[0] == '/' || named[0] == '.';
    return {isPath ? PrinterDestination::Kind::Path : PrinterDestination::Kind::Queue, named, setting, true};
  }
  if (printer == 0) {
    DefaultQueueAnswer spooler = DefaultQueue(WaitFor(settings));
    // Stays a queue rather than falling back to /dev/lp0: a silent spooler may still have a
    // default queue.
    if (!spooler.answered) return {PrinterDestination::Kind::Queue, "", setting, false};
    if (spooler.queue) return {PrinterDestination::Kind::Queue, *spooler.queue, setting, false};
    return {PrinterDestination::Kind::Path, "/dev/lp0", setting, false};
  }
  return {PrinterDestination::Kind::Path, "/dev/lp1", setting, false};
}

bool StatusByteReady(std::uint8_t status) { return (status & ~0x40 & 0xFF) == 0x90; }

// Keeps the top five bits and flips 0x40 and 0x08: a raw 0xDF becomes 0xD8, then 0x90, which is
// ready.
std::uint8_t StatusByteFromRegister(int raw) { return static_cast<std::uint8_t>((raw & 0xF8) ^ 0x48); }

bool UsbPrinterStatusReady(int raw) { return (raw & 0x38) == 0x18; }

Readiness PrinterReady(const PrinterDestination& port, const PrinterSettings& settings) {
  if (port.kind == PrinterDestination::Kind::Path) return PathReady(port.name) ? Readiness::Ready : Readiness::NotReady;
  if (port.name.empty()) return Readiness::NoAnswer;
  return QueueReady(port.name, WaitFor(settings));
}

std::optional<std::string> SendPage(const PrinterDestination& port, std::string_view cp437Page,
                                    const PrinterSettings& settings) {
  PrinterWait wait = WaitFor(settings);
  if (port.kind == PrinterDestination::Kind::Path) return SendToPath(port.name, cp437Page, wait);
  if (port.name.empty()) return SpoolerSilentText(settings.timeLimitMs);
  return SendToQueue(port.name, settings.jobTitle, QueueText(cp437Page), wait);
}

std::string TimeLimitText(int timeLimitMs) {
  if (timeLimitMs % 1000 == 0) return std::to_string(timeLimitMs / 1000) + " s";
  return std::to_string(timeLimitMs) + " ms";
}

std::string QueueText(std::string_view cp437Page) {
  std::string utf8;
  for (std::size_t start = 0;;) {
    std::size_t control = cp437Page.find_first_of("\r\n\f", start);
    // With no control character left, control is npos and substr cuts the length to the rest of
    // the page.
    utf8 += Cp437ToUtf8(cp437Page.substr(start, control - start));
    if (control == std::string_view::npos) return utf8;
    utf8 += cp437Page[control];
    start = control + 1;
  }
}

}  // namespace platform
