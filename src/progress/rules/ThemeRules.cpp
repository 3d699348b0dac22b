/*
 * Reads and writes the bought lists, bounds stored choices and decides purchases. DecidePurchase
 * parses the stored list, tests the reasons to refuse and returns the new balance and list as
 * values. Nothing is charged here: the caller must store both results together.
 */
#include "progress/rules/ThemeRules.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace ThemeRules {

namespace {

// The bought-list key and the log name of each kind, CardFace first.
struct KindInfo {
  std::string_view key;
  std::string_view name;
};
constexpr KindInfo kInfo[4] = {
    {"CardFace", "card face"}, {"CardBack", "card back"}, {"Background", "background"}, {"Table", "table"}};

const KindInfo* infoOf(Enums::ThemeItem kind) {
  // The kinds count from 1 and the table from 0. A value outside gives null, which the callers
  // turn into an empty key or "unknown kind".
  const int i = int(kind) - 1;
  return i >= 0 && i < 4 ? &kInfo[i] : nullptr;
}

}  // namespace

std::string_view BoughtListKey(Enums::ThemeItem kind) {
  const KindInfo* info = infoOf(kind);
  return info ? info->key : std::string_view{};
}

std::string_view KindName(Enums::ThemeItem kind) {
  const KindInfo* info = infoOf(kind);
  return info ? info->name : "unknown kind";
}

BoughtList ParseBoughtList(std::string_view stored) {
  BoughtList list;
  std::vector<std::string> bad;
  size_t start = 0;
  // The strict comparison skips the empty piece after a final comma, so "2,5," is well formed and
  // "" is an empty list without a problem.
  while (start < stored.size()) {
    size_t end = stored.find(',', start);
    const bool last = end == std::string_view::npos;
    if (last) end = stored.size();
    const std::string_view part = stored.substr(start, end - start);
    int32_t id = 0;
    const auto [ptr, ec] = std::from_chars(part.data(), part.data() + part.size(), id);
    if (!part.empty() && ec == std::errc() && ptr == part.data() + part.size() && id >= 0)
      list.ids.push_back(id);
    else
      bad.emplace_back(part);
    // A bad part anywhere takes precedence: its text replaces this one below.
    if (last && !part.empty() && bad.empty()) list.problem = "no comma after the last id";
    start = end + 1;
  }
  if (!bad.empty()) {
    list.problem = "parts that are no id:";
    for (const std::string& b : bad) list.problem += " \"" + b + "\"";
  }
  return list;
}

std::string FormatBoughtList(const std::vector<int32_t>& ids) {
  std::string out;
  for (int32_t id : ids) out += std::to_string(id) + ",";
  return out;
}

bool IsBought(std::string_view stored, int32_t id) {
  const BoughtList list = ParseBoughtList(stored);
  return std::find(list.ids.begin(), list.ids.end(), id) != list.ids.end();
}

std::optional<int32_t> CheckedChoice(int64_t stored, std::size_t count) {
  if (stored < 0 || stored >= int64_t(count)) return std::nullopt;
  return int32_t(stored);
}

int32_t ChoiceOrDefault(int64_t stored, std::size_t count) {
  return CheckedChoice(stored, count).value_or(0);
}

int32_t FaceArtSet(int64_t choice) {
  constexpr int32_t kSets = 7;
  // Choice 5 gives set 6 and choice 6 wraps to 7 % 7 = 0. Choice 0 takes the other branch, like an
  // out-of-range value, and gives 1.
  return choice >= 1 && choice <= kSets - 1 ? int32_t(choice + 1) % kSets : 1;
}

Purchase DecidePurchase(int64_t balance, std::string_view bought, int32_t id, bool isBuyable, int32_t price) {
  Purchase p;
  p.balanceAfter = balance;
  const BoughtList list = ParseBoughtList(bought);
  // The list is rebuilt from the parsed ids, so "2,x,5" becomes "2,5," and an id appended later
  // can't run into one that lacked its comma. A refused purchase returns this rebuilt list as
  // well.
  p.boughtAfter = FormatBoughtList(list.ids);
  if (!isBuyable)
    p.refusal = Refusal::Free;
  else if (std::find(list.ids.begin(), list.ids.end(), id) != list.ids.end())
    p.refusal = Refusal::AlreadyOwned;
  else if (balance < int64_t(price))
    p.refusal = Refusal::TooFewCoins;
  if (!p.accepted()) return p;
  // A negative price counts as 0, so buying can't raise the balance.
  p.balanceAfter = balance - std::max<int64_t>(price, 0);
  p.boughtAfter += std::to_string(id) + ",";
  return p;
}

std::string_view RefusalText(Refusal refusal) {
  switch (refusal) {
    case Refusal::None:
      return "bought";
    case Refusal::Free:
      return "free, nothing to buy";
    case Refusal::AlreadyOwned:
      return "already owned";
    case Refusal::TooFewCoins:
      return "too few coins";
  }
  return "";
}

}  // namespace ThemeRules
