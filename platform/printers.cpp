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
    bool isPath = named[0] == '/' || named[0] == '.';
    return {isPath ? PrinterDestination::Kind::Path : PrinterDestination::Kind::Queue, named};
  }
  if (printer == 0) {
    if (auto queue = DefaultQueue()) return {PrinterDestination::Kind::Queue, *queue};
    return {PrinterDestination::Kind::Path, "/dev/lp0"};
  }
  return {PrinterDestination::Kind::Path, "/dev/lp1"};
}

std::string PrinterPortsHelp() {
  return "  CARDLAN_LPT1, CARDLAN_LPT2  where printer ports LPT1 and LPT2 print: a print queue\n"
         "                              name, or a device or file path starting with / or .\n"
         "                              (default: LPT1 the default print queue, else /dev/lp0;\n"
         "                              LPT2 /dev/lp1)\n";
}

bool StatusByteReady(std::uint8_t status) { return (status & ~0x40 & 0xFF) == 0x90; }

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
  std::size_t start = 0;
  for (std::size_t i = 0; i <= cp437Page.size(); ++i) {
    bool control = i < cp437Page.size() && (cp437Page[i] == '\r' || cp437Page[i] == '\n' || cp437Page[i] == '\f');
    if (!control && i < cp437Page.size()) continue;
    utf8 += Cp437ToUtf8(cp437Page.substr(start, i - start));
    if (control) utf8 += cp437Page[i];
    start = i + 1;
  }
  return utf8;
}

}  // namespace platform
