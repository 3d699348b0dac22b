#pragma once
// The name table of the computer players: 82 comma-separated entries. Entries
// 0 to 3 are "-" (they pair with the human's four avatars); entries 4 to 81
// are the bots' first names, shown with avatar pictures 4 to 81.
#include <string_view>

namespace BotNames {

extern const std::string_view playerNamesString;

}  // namespace BotNames
