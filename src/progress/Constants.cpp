#include "progress/Constants.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace {

// Each key belongs to one `UserPrefs` property: two properties sharing a key
// would overwrite each other's stored value. Keys are case-sensitive ("table"
// here and the theme shop's "Table" are different keys).
constexpr std::array<std::string_view, 12> kKeys = {
    Constants::cardFace, Constants::cardBack,     Constants::background, Constants::table,
    Constants::coin,     Constants::gamesPlayed,  Constants::gamesWon,   Constants::userName,
    Constants::sound,    Constants::notification, Constants::language,   Constants::rate};

constexpr bool distinctAndNamed() {
  for (std::size_t i = 0; i < kKeys.size(); ++i) {
    if (kKeys[i].empty()) return false;
    for (std::size_t j = i + 1; j < kKeys.size(); ++j)
      if (kKeys[i] == kKeys[j]) return false;
  }
  return true;
}

static_assert(distinctAndNamed(), "every stored-settings key in Constants is distinct and not empty");

}  // namespace
