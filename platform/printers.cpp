/*
 * Turns a printer number into a queue or a path and hands readiness checks and pages to the
 * matching backend. The destination is looked up afresh on each call, so nothing is remembered
 * between a check and a page. Queues get UTF-8, paths the CP437 bytes unchanged.
 */
#include "platform/printers.h"

#include <cstdlib>

#include "platform/cp437.h"
#include "platform/printer_backends.h"

namespace platform {

namespace {

const char* PortVariable(int printer) { return printer == 0 ? "CARDLAN_LPT1" : "CARDLAN_LPT2"; }

}  // namespace

PrinterDestination PrinterPort(int printer) {
  const char* value = std::getenv(PortVariable(printer));
  std::string named = value ? value : "";
  if (!named.empty()) {
    // A relative path needs its leading dot: ./page.txt is a path, page.txt a queue.
    bool isPath = named[0] == '/' || named[0] == '.';
    return {isPath ? PrinterDestination::Kind::Path : PrinterDestination::Kind::Queue, named};
  }
  if (printer == 0) {
    if (auto queue = DefaultQueue()) return {PrinterDestination::Kind::Queue, *queue};
    return {PrinterDestination::Kind::Path, "/dev/lp0"};
  }
  return {PrinterDestination::Kind::Path, "/dev/lp1"};
}

// Bit 0x40 is ignored, so 0x90 and 0xD0 both count as ready.
bool StatusByteReady(std::uint8_t status) { return (status & ~0x40 & 0xFF) == 0x90; }

// Drops the low three bits and flips 0x40 and 0x08: 0xDF becomes 0xD8, then 0x90.
std::uint8_t StatusByteFromRegister(int raw) { return static_cast<std::uint8_t>((raw & 0xF8) ^ 0x48); }

bool UsbPrinterStatusReady(int raw) { return (raw & 0x38) == 0x18; }

bool PrinterReady(int printer) {
  PrinterDestination port = PrinterPort(printer);
  return port.kind == PrinterDestination::Kind::Queue ? QueueReady(port.name) : PathReady(port.name);
}

std::optional<std::string> SendPage(int printer, std::string_view cp437Page) {
  PrinterDestination port = PrinterPort(printer);
  if (port.kind == PrinterDestination::Kind::Queue) return SendToQueue(port.name, QueueText(cp437Page));
  return SendToPath(port.name, cp437Page);
}

std::string QueueText(std::string_view cp437Page) {
  std::string utf8;
  for (std::size_t start = 0;;) {
    std::size_t control = cp437Page.find_first_of("\r\n\f", start);
    // With no control byte left, the count runs past the end and substr cuts it to the tail.
    utf8 += Cp437ToUtf8(cp437Page.substr(start, control - start));
    if (control == std::string_view::npos) return utf8;
    utf8 += cp437Page[control];
    start = control + 1;
  }
}

}  // namespace platform
