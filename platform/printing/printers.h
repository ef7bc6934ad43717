// The printer ports LPT1 (printer 0) and LPT2 (printer 1) as the machine's printers. Each
// port is a destination named by a setting (an environment variable the program names: its
// prefix and the port's number): a print-spooler queue, or a path (starting with "/" or
// ".") to a printer device or a plain file. Readiness answers what the PC's printer status
// byte answered; a page goes to a queue as UTF-8 text, to a device as its CP437 bytes and to a
// plain file in the locale's character set. No wait for a printer or the spooler lasts longer than the time limit, and a quit
// request ends every wait at once.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// A page is about 3 KB: a printer or spooler that has not taken it in this time has stalled.
inline constexpr int kPrinterTimeLimitMs = 30'000;

// What the program tells the printers about itself.
struct PrinterSettings {
  std::string portSettingPrefix;  // the port's setting is this and 1 or 2
  std::string jobTitle;           // the title of a spooler job
  int timeLimitMs = kPrinterTimeLimitMs;
  // Called during every wait; it throws (QuitRequested) to end the wait when the program
  // is to quit.
  std::function<void()> checkQuit;
};

struct PrinterDestination {
  enum class Kind { Queue, Path };
  Kind kind = Kind::Path;
  std::string name;              // the queue's name or the path; empty: the spooler did not answer
  std::string setting;           // the setting that names the port, for instance PREFIX1
  bool chosenBySetting = false;  // false: the default for an unset or empty setting
};

// From the port's setting; unset or empty: LPT1 is the spooler's default queue when it
// has one, else /dev/lp0, and LPT2 is /dev/lp1. A spooler that does not answer leaves
// LPT1 a queue without a name, which is never ready.
PrinterDestination PrinterPort(int printer, const PrinterSettings& settings);

// The PC's status byte means ready when, bit 6 (acknowledge) aside, it is exactly 0x90:
// not busy, selected, no paper-out, I/O error or time-out bit.
bool StatusByteReady(std::uint8_t status);
// The status byte the PC made of a parallel port's status register (the lp driver's
// LPGETSTATUS answer): the acknowledge and error lines are inverted.
std::uint8_t StatusByteFromRegister(int raw);
// A USB printer's LPGETSTATUS byte knows only paper-empty, select and not-error.
bool UsbPrinterStatusReady(int raw);

// Ready: a queue that is idle or processing and accepts jobs; a device whose status says
// ready (one without a printer status: when it can be opened for writing); a plain file
// that can be opened for appending. NoAnswer: the spooler did not answer in time.
enum class Readiness { Ready, NotReady, NoAnswer };
Readiness PrinterReady(const PrinterDestination& port, const PrinterSettings& settings);

// Sends one page of CP437 text whole: nullopt when it was, else the reason it was not
// (a printer or spooler that stalls past the time limit among them).
std::optional<std::string> SendPage(const PrinterDestination& port, std::string_view cp437Page,
                                    const PrinterSettings& settings);

// The time limit as the golfer reads it: "30 s".
std::string TimeLimitText(int timeLimitMs);

// The page as a queue receives it: UTF-8, with carriage return, line feed and form feed
// kept as control characters rather than the glyphs CP437 shows for them.
std::string QueueText(std::string_view cp437Page);

}  // namespace platform
