#include "bots/rules/ExpertLayouts.h"

#include <algorithm>

#include "engine/Random.h"
#include "table/rules/Deck.h"

namespace bots {

namespace {

bool takeOut(std::vector<CardValue>& cards, const CardValue& c) {
  // A joker that lost its power reads -1/-1: it was a joker.
  const CardValue v = c.Suit < 0 ? CardValue(0, 0) : c;
  auto it = std::find(cards.begin(), cards.end(), v);
  if (it == cards.end()) return false;
  cards.erase(it);
  return true;
}

}  // namespace

ExpertLayouts::ExpertLayouts(const ExpertView& view) : view_(view) {
  {
    // The stock's cards: the deck builder's composition (its shuffle draws
    // from the caller's generator, which is the search's own).
    RemainingCards all;
    Deck deck(view.deckCount, view.hasJoker, all);
    for (const auto& list : all.lists)
      for (const CardValue* c : list) unseen_.push_back(*c);
    totalTens_ = 0;
    for (const CardValue& c : unseen_) totalTens_ += c.isMindi() ? 1 : 0;
    if (totalTens_ == 0) totalTens_ = 1;
  }
  for (const CardValue& c : view.hand) takeOut(unseen_, c);
  if (view.hasOwnHidden) takeOut(unseen_, view.ownHidden);
  std::array<int, 8> played{};
  for (const ExpertPlay& p : view.plays) {
    takeOut(unseen_, p.card());
    if (p.seat >= 1 && p.seat <= 8) ++played[std::size_t(p.seat - 1)];
  }
  for (int s = 1; s <= view.N; ++s) sizes_[std::size_t(s - 1)] = s == view.seat ? 0 : 13 - played[std::size_t(s - 1)];
  const int hider = view.hideCardPlayer;
  if (hider != 0 && hider != view.seat) {
    if (!view.hiddenShown) {
      // Its card lies hidden: one card fewer in the hand, one for the slot.
      --sizes_[std::size_t(hider - 1)];
      hiddenSlot_ = true;
    } else {
      // Shown: the hider holds it, unless it has played it since.
      bool playedIt = false;
      const int from = view.hakamTrick * view.N;
      for (std::size_t i = std::size_t(std::max(0, from)); i < view.plays.size(); ++i)
        if (view.plays[i].seat == hider && view.plays[i].card() == view.shownHidden) playedIt = true;
      if (!playedIt && takeOut(unseen_, view.shownHidden)) {
        known_[std::size_t(hider - 1)].push_back(view.shownHidden);
        --sizes_[std::size_t(hider - 1)];
      }
    }
  }
  for (int& s : sizes_) s = std::max(0, s);
}

void ExpertLayouts::rebuildSeen(DealState& d) const {
  std::array<std::span<const CardValue>, 8> none{};
  d.rebuild(view_, none, nullptr);
}

bool ExpertLayouts::deal(DealState& d, double& weight) {
  weight = 1;
  const int n = view_.N;
  // How many seats may hold a card of each suit (jokers: any seat).
  std::array<int, 5> open{};
  for (int suit = 0; suit <= 4; ++suit)
    for (int s = 1; s <= n; ++s)
      if (sizes_[std::size_t(s - 1)] > 0 && !view_.isVoid(s, suit)) ++open[std::size_t(suit)];
  for (int attempt = 0; attempt < 24; ++attempt) {
    const bool strict = attempt < 23;
    cards_ = unseen_;
    for (int i = int(cards_.size()) - 1; i > 0; --i)
      std::swap(cards_[std::size_t(i)], cards_[std::size_t(engine::Random::Range(0, i + 1))]);
    CardValue hidden;
    if (hiddenSlot_) {
      int nonJokers = 0;
      for (const CardValue& c : cards_) nonJokers += c.isJoker() ? 0 : 1;
      if (nonJokers == 0) return false;
      int k = engine::Random::Range(0, nonJokers);
      for (std::size_t i = 0; i < cards_.size(); ++i) {
        if (cards_[i].isJoker()) continue;
        if (k-- == 0) {
          hidden = cards_[i];
          cards_.erase(cards_.begin() + std::ptrdiff_t(i));
          break;
        }
      }
    }
    std::stable_sort(cards_.begin(), cards_.end(), [&](const CardValue& a, const CardValue& b) {
      return open[std::size_t(std::clamp(a.Suit, 0, 4))] < open[std::size_t(std::clamp(b.Suit, 0, 4))];
    });
    std::array<int, 8> room = sizes_;
    for (int s = 0; s < 8; ++s) hands_[std::size_t(s)] = known_[std::size_t(s)];
    bool ok = true;
    for (const CardValue& c : cards_) {
      int total = 0;
      for (int s = 1; s <= n; ++s)
        if (room[std::size_t(s - 1)] > 0 && (!strict || !view_.isVoid(s, c.Suit))) total += room[std::size_t(s - 1)];
      if (total == 0) {
        ok = false;
        break;
      }
      int k = engine::Random::Range(0, total);
      for (int s = 1; s <= n; ++s) {
        const int r = room[std::size_t(s - 1)];
        if (r == 0 || (strict && view_.isVoid(s, c.Suit))) continue;
        if (k < r) {
          hands_[std::size_t(s - 1)].push_back(c);
          --room[std::size_t(s - 1)];
          break;
        }
        k -= r;
      }
    }
    if (!ok) continue;
    std::array<std::span<const CardValue>, 8> spans{};
    for (int s = 0; s < 8; ++s) spans[std::size_t(s)] = hands_[std::size_t(s)];
    d.rebuild(view_, spans, hiddenSlot_ ? &hidden : nullptr);
    return true;
  }
  return false;
}

}  // namespace bots
