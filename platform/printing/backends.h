// The two kinds of printer destination behind platform/printing/printers.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/printing/wait.h"
#include "platform/printing/printers.h"

namespace platform {

// The spooler's default queue; `answered` is false when the spooler did not answer in time.
struct DefaultQueueAnswer {
  bool answered = false;
  std::optional<std::string> queue;
};
DefaultQueueAnswer DefaultQueue(const PrinterWait& wait);
Readiness QueueReady(const std::string& queue, const PrinterWait& wait);
std::optional<std::string> SendToQueue(const std::string& queue, const std::string& jobTitle, std::string_view utf8Page,
                                       const PrinterWait& wait);
// What a stalled spooler is reported as.
std::string SpoolerSilentText(int timeLimitMs);

bool PathReady(const std::string& path);
std::optional<std::string> SendToPath(const std::string& path, std::string_view bytes, const PrinterWait& wait);

}  // namespace platform
