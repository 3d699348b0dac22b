#pragma once
// How the computer players of a table choose their cards.
#include <cstdint>

namespace Enums {

enum class BotLevel : int32_t {
  // The rule-based strategies.
  Classic = 0,
  // A search over the deals the seat's own view allows.
  Expert = 1,
};

}  // namespace Enums
