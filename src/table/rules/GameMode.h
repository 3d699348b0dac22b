#pragma once
// How the trump suit of a deal is fixed.
#include <cstdint>

namespace Enums {

enum class GameMode : int32_t {
  // The dealer hides a card face down; the first seat that cannot follow
  // suit opens it and its suit becomes trump.
  Hide = 0,
  // No card is hidden; the first seat that cannot follow suit declares.
  Katte = 1,
};

}  // namespace Enums
