// The golf log driven through its screens in the pseudo-terminal, one fresh start for each
// figure: memory at the menu, in the summary and after prints, wake-ups while idle at the
// menu and in a form, highlight moves, clock ticks, keys typed into a form (beside dialog's
// and whiptail's text entry), and main-loop passes. A figure whose screens do not
// come as expected is left out (with the reason on standard error), not the whole run.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "proc_status.h"
#include "program_starts.h"
#include "session_figures.h"
#include "wire_costs.h"

namespace bench {

constexpr int kLoopPasses = 15;

struct SessionFolders {
  std::string scratch;  // for dialog and the printer settings
  std::string records;  // a few records
  std::string crowded;  // the same records among 10 000 other files
};

// The other programs, each at its menu and at a text entry.
struct OtherPrograms {
  ProgramLaunch dialogMenu, whiptailMenu, dialogInput, whiptailInput;
};

struct MenuFigures {
  WakeUps cardlanIdle, dialogIdle;
  WireCost cardlanMoves, dialogMoves, whiptailMoves;
  WireCost cardlanTicks;
};

struct EditFigures {
  EditCosts cardlan, dialog, whiptail;
};

struct PrintFigures {
  ProcStatus after;
  std::uintmax_t printedBytes = 0;
};

struct SessionFigures {
  std::optional<MenuFigures> menu;
  std::optional<EditFigures> edits;
  std::optional<std::vector<double>> summaryPeaks;  // KiB, from several starts
  std::optional<PrintFigures> filePrint, queuePrint;
  std::optional<WakeUps> formIdle;
  std::optional<std::vector<double>> crowdedPasses, fewFilePasses;
};

// `menu`: the menu as the records folders show it.
SessionFigures MeasureSessions(const ProgramLaunch& cardlan, const OtherPrograms& others, const CapturedFrame& menu,
                               const SessionFolders& folders);

}  // namespace bench
