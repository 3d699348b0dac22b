#include "progress/UserPrefs.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <limits>
#include <variant>

#include "engine/Settings.h"

namespace prefs {
namespace {

// LastRewardedDay's literal key must not collide with a key from Constants.
constexpr std::array<std::string_view, 17> kKeys = {
    UserPrefs::CardFace.key(),        UserPrefs::CardBack.key(),  UserPrefs::Background.key(),
    UserPrefs::Tabel.key(),           UserPrefs::Coins.key(),     UserPrefs::GamesPlayed.key(),
    UserPrefs::GamesWon.key(),        UserPrefs::UserName.key(),  UserPrefs::Sound.key(),
    UserPrefs::Notification.key(),    UserPrefs::Language.key(),  UserPrefs::RateUs.key(),
    UserPrefs::LastRewardedDay.key(), UserPrefs::GameSpeed.key(), UserPrefs::ForcedCard.key(),
    UserPrefs::LargeCards.key(),      UserPrefs::BotLevel.key()};

constexpr bool distinct() {
  for (std::size_t i = 0; i < kKeys.size(); ++i)
    for (std::size_t j = i + 1; j < kKeys.size(); ++j)
      if (kKeys[i] == kKeys[j]) return false;
  return true;
}
static_assert(distinct(), "every UserPrefs property has a key of its own");

}  // namespace

int32_t IntPref::get() const { return engine::Settings::GetInt(key_, absent_); }
const IntPref& IntPref::operator=(int32_t value) const {
  engine::Settings::SetInt(key_, value);
  return *this;
}

std::string StringPref::get() const { return engine::Settings::GetString(key_); }
const StringPref& StringPref::operator=(std::string_view value) const {
  engine::Settings::SetString(key_, value);
  return *this;
}

int64_t CoinsPref::get() const {
  const auto stored = engine::Settings::Store().get(key_);
  if (!stored) return 0;
  if (const auto* exact = std::get_if<int32_t>(&*stored)) return *exact;
  const auto* old = std::get_if<float>(&*stored);
  if (!old) return 0;  // a string under the key: nothing the game wrote
  // Truncation toward zero. Older stores kept the balance as a float; the game
  // never stored a value outside the 64-bit range or a NaN, but the store may
  // hold anything: such values read as the nearest end of the range, NaN as
  // 0, instead of an undefined conversion.
  constexpr float kTwoTo63 = 9223372036854775808.0f;
  if (std::isnan(*old)) return 0;
  if (*old >= kTwoTo63) return std::numeric_limits<int64_t>::max();
  if (*old < -kTwoTo63) return std::numeric_limits<int64_t>::min();
  return static_cast<int64_t>(*old);
}

const CoinsPref& CoinsPref::operator=(int64_t value) const {
  // Out-of-range values saturate instead of keeping their low 32 bits: a
  // balance just past 2^31 - 1 would otherwise wrap to a large negative number
  // and be clamped to 0, and the player would lose every coin; a value far
  // below the range could wrap to a positive one.
  //
  // The clamp to 0 is applied before the one write rather than by writing the
  // negative value and correcting it: then not even a crash between two
  // writes can leave a negative balance on disk.
  const int64_t held = std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max());
  engine::Settings::SetInt(key_, static_cast<int32_t>(held));
  return *this;
}

}  // namespace prefs
