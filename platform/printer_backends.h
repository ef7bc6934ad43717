// The two kinds of printer destination behind platform/printers.h.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The spooler's default queue, if it has one.
std::optional<std::string> DefaultQueue();
bool QueueReady(const std::string& queue);
std::optional<std::string> SendToQueue(const std::string& queue, std::string_view utf8Page);

bool PathReady(const std::string& path);
std::optional<std::string> SendToPath(const std::string& path, std::string_view bytes);

}  // namespace platform
