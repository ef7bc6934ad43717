// The printer ports LPT1 (printer 0) and LPT2 (printer 1) as the machine's printers. Each
// port is a destination named by CARDLAN_LPT1 or CARDLAN_LPT2: a print-spooler queue, or a
// path (starting with "/" or ".") to a printer device or a plain file. Readiness answers
// what the PC's printer status byte answered; a page goes to a queue as UTF-8 text and to
// a device or file as its CP437 bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

struct PrinterDestination {
  enum class Kind { Queue, Path };
  Kind kind = Kind::Path;
  std::string name;  // the queue's name or the path
};

// From the port's variable; unset or empty: LPT1 is the spooler's default queue when it
// has one, else /dev/lp0, and LPT2 is /dev/lp1.
PrinterDestination PrinterPort(int printer);

// The PC's status byte means ready when, bit 6 (acknowledge) aside, it is exactly 0x90:
// not busy, selected, no paper-out, I/O error or time-out bit.
bool StatusByteReady(std::uint8_t status);
// The status byte the PC made of a parallel port's status register (the lp driver's
// LPGETSTATUS answer): the acknowledge and error lines are inverted.
std::uint8_t StatusByteFromRegister(int raw);
// A USB printer's LPGETSTATUS byte knows only paper-empty, select and not-error.
bool UsbPrinterStatusReady(int raw);

// A queue that is idle or processing and accepts jobs; a device whose status says ready
// (one without a printer status: when it can be opened for writing); a plain file that
// can be opened for appending.
bool PrinterReady(int printer);

// Sends one page of CP437 text whole: nullopt when it was, else the reason it was not.
std::optional<std::string> SendPage(int printer, std::string_view cp437Page);

// The page as a queue receives it: UTF-8, with carriage return, line feed and form feed
// kept as control characters rather than the glyphs CP437 shows for them.
std::string QueueText(std::string_view cp437Page);

}  // namespace platform
