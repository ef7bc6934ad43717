// The save question, and the box that says a file could not be written. A save that
// fails keeps what the golfer typed: the box names the file and the system's reason, and
// the question is asked again over the screen as it was.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "platform/console.h"
#include "platform/files/file_error.h"

namespace toolkit {

// Reads keys once the question is shown: Space runs `save` and returns true when it
// succeeds; Esc returns false, nothing saved. When `save` throws platform::FileError, the
// failure box waits for a key and the question is asked again, so Space tries once more.
// With `refusal`, Space shows that line in the box instead of saving.
bool AskToSave(platform::Console& con, const std::function<void()>& save,
               const std::optional<std::string>& refusal = std::nullopt);

// A bright white on red box over the middle of the screen: the headline, the file (its end
// kept when long) and the reason, then keyLine; waits for a key and puts the screen back.
void ShowFileFailure(platform::Console& con, std::string_view headline, const platform::FileError& failure,
                     std::string_view keyLine);

}  // namespace toolkit
