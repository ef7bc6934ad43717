// Which holes a game covers, as the game header's nine question answers it.
#pragma once

namespace entry {

enum class NinesAnswer { Eighteen, Front, Back };

}  // namespace entry
