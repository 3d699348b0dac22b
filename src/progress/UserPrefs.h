#pragma once
// Typed accessors over the stored settings (engine::Settings). `UserPrefs`
// keeps no state: each property reads or writes its key at the moment it is
// used, so call sites read and write them like plain values:
//
//   UserPrefs::Coins = UserPrefs::Coins + amount;
//   int64_t coins = UserPrefs::Coins;
//   UserPrefs::GamesPlayed = UserPrefs::GamesPlayed + 1;
//   std::string name = UserPrefs::UserName;
//
// A key never written reads 0 or "" (ForcedCard reads 1). Assigning one property to another copies
// the value, never the key. Properties cannot be copied into locals (`auto c =
// UserPrefs::Coins;` does not compile): name the value type instead.
#include <cstdint>
#include <string>
#include <string_view>

#include "progress/Constants.h"

namespace prefs {

// A 32-bit signed integer setting; a key never written reads `absent`.
class IntPref {
 public:
  constexpr explicit IntPref(std::string_view key, int32_t absent = 0) : key_(key), absent_(absent) {}
  IntPref(const IntPref&) = delete;

  int32_t get() const;
  operator int32_t() const { return get(); }
  const IntPref& operator=(int32_t value) const;
  const IntPref& operator=(const IntPref& other) const { return *this = other.get(); }
  constexpr std::string_view key() const { return key_; }

 private:
  std::string_view key_;
  int32_t absent_;
};

// A string setting.
class StringPref {
 public:
  constexpr explicit StringPref(std::string_view key) : key_(key) {}
  StringPref(const StringPref&) = delete;

  std::string get() const;
  operator std::string() const { return get(); }
  const StringPref& operator=(std::string_view value) const;
  const StringPref& operator=(const StringPref& other) const { return *this = other.get(); }
  friend bool operator==(const StringPref& pref, std::string_view text) { return pref.get() == text; }
  constexpr std::string_view key() const { return key_; }

 private:
  std::string_view key_;
};

// The coin balance: a 64-bit integer view of the stored balance that never
// goes below 0.
//
// The balance is stored exactly, as a 32-bit integer under its key. Writing v
// stores v held to 0 ... 2^31 - 1: a negative v stores 0, a v beyond the
// largest 32-bit signed value stores that value. Reading gives the stored
// integer; a balance stored as a float (the format of older stores) is read
// by truncating it toward zero, and the next write stores it as an integer.
class CoinsPref {
 public:
  constexpr explicit CoinsPref(std::string_view key) : key_(key) {}
  CoinsPref(const CoinsPref&) = delete;

  int64_t get() const;
  operator int64_t() const { return get(); }
  const CoinsPref& operator=(int64_t value) const;
  const CoinsPref& operator=(const CoinsPref& other) const { return *this = other.get(); }
  constexpr std::string_view key() const { return key_; }

 private:
  std::string_view key_;
};

}  // namespace prefs

class UserPrefs {
 public:
  UserPrefs() = delete;

  static constexpr prefs::IntPref CardFace{Constants::cardFace};
  static constexpr prefs::IntPref CardBack{Constants::cardBack};
  static constexpr prefs::IntPref Background{Constants::background};
  static constexpr prefs::IntPref Tabel{Constants::table};
  static constexpr prefs::CoinsPref Coins{Constants::coin};
  static constexpr prefs::IntPref GamesPlayed{Constants::gamesPlayed};
  static constexpr prefs::IntPref GamesWon{Constants::gamesWon};
  static constexpr prefs::StringPref UserName{Constants::userName};
  static constexpr prefs::IntPref Sound{Constants::sound};
  static constexpr prefs::IntPref Notification{Constants::notification};
  static constexpr prefs::StringPref Language{Constants::language};
  static constexpr prefs::IntPref RateUs{Constants::rate};
  static constexpr prefs::IntPref LastRewardedDay{"LastRewardedDay"};
  // The table's pace: 0 normal, 1 fast, 2 fastest.
  static constexpr prefs::IntPref GameSpeed{"GameSpeed"};
  // 1: a turn with exactly one playable card plays it by itself.
  static constexpr prefs::IntPref ForcedCard{"ForcedCard", 1};
  // 1: the hand's cards are drawn larger.
  static constexpr prefs::IntPref LargeCards{"LargeCards"};
  // How the computer players of the next table choose: 0 classic, 1 expert.
  static constexpr prefs::IntPref BotLevel{"BotLevel"};
};
