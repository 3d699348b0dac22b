#pragma once
// The theme shop's plain rules: the kinds of items, the bought lists as they
// are stored ("2,5,": each id followed by a comma, in purchase order), the
// bounds of a stored choice and the decision whether a purchase goes ahead.
// Values in, values out; the standard library only.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Enums {
enum class ThemeItem { CardFace = 1, CardBack = 2, Background = 3, Table = 4 };
}  // namespace Enums

namespace ThemeRules {

// The four kinds in the order of the shop's grids (0 faces .. 3 tables).
inline constexpr Enums::ThemeItem kKinds[4] = {Enums::ThemeItem::CardFace, Enums::ThemeItem::CardBack,
                                               Enums::ThemeItem::Background, Enums::ThemeItem::Table};

// The stored key of a kind's bought list ("CardFace", "CardBack",
// "Background", "Table"); empty for a value that is no kind.
std::string_view BoughtListKey(Enums::ThemeItem kind);
// The kind's name in log lines ("card face" ...).
std::string_view KindName(Enums::ThemeItem kind);

// A stored bought list read back. Every decimal id counts, the last one too
// when the list lacks its final comma; parts that are no id (words, negative
// or oversized numbers, empty parts between commas) are skipped, and
// `problem` says what was wrong ("" for a well-formed list).
struct BoughtList {
  std::vector<int32_t> ids;
  std::string problem;
};
BoughtList ParseBoughtList(std::string_view stored);
// The ids written back in the stored form: "2,5,".
std::string FormatBoughtList(const std::vector<int32_t>& ids);
bool IsBought(std::string_view stored, int32_t id);

// A stored choice within a list of `count` items, or nothing when it points
// outside it.
std::optional<int32_t> CheckedChoice(int64_t stored, std::size_t count);
// The choice to show: the stored one when it is in range, else the first item.
int32_t ChoiceOrDefault(int64_t stored, std::size_t count);

// The art face set of a card-face choice: choices 0 to 6 are the drawn sets 1
// to 6 and then 0; any other choice is the first choice's set.
int32_t FaceArtSet(int64_t choice);

// Whether a purchase goes ahead and, if so, what is stored together.
enum class Refusal { None, Free, AlreadyOwned, TooFewCoins };
struct Purchase {
  Refusal refusal = Refusal::None;
  int64_t balanceAfter = 0;
  std::string boughtAfter;  // the kind's bought list with the item appended
  bool accepted() const { return refusal == Refusal::None; }
};
// Buying item `id` for `price` with `balance` coins, the kind's bought list
// being `bought`. A free item is chosen, never bought; an owned item is never
// paid twice (a second click on "Buy"); a balance below the price buys nothing.
Purchase DecidePurchase(int64_t balance, std::string_view bought, int32_t id, bool isBuyable, int32_t price);
std::string_view RefusalText(Refusal refusal);

}  // namespace ThemeRules
