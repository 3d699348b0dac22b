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

bool ExpertLayouts::place(CardValue& hidden) {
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
    if (ok) return true;
  }
  return false;
}

double ExpertLayouts::explains(const CardValue& hidden, double floor) {
  const int n = view_.N;
  // Every seat's thirteen cards: what it holds now (the seat's own hand from
  // the view), what it has played, and a card still lying hidden.
  std::array<std::vector<CardValue>, 8>& start = start_;
  for (int s = 1; s <= n; ++s) start[std::size_t(s - 1)] = s == view_.seat ? view_.hand : hands_[std::size_t(s - 1)];
  for (const ExpertPlay& p : view_.plays) {
    const CardValue c = p.suit < 0 ? CardValue(0, 0) : p.card();
    start[std::size_t(p.seat - 1)].push_back(c);
  }
  const int hider = view_.hideCardPlayer;
  if (hider != 0 && !view_.hiddenShown)
    start[std::size_t(hider - 1)].push_back(hider == view_.seat ? view_.ownHidden : hidden);
  for (int s = 1; s <= n; ++s)
    if (start[std::size_t(s - 1)].size() != 13) return 1;
  stock_.clear();
  for (int pass = 0; pass < 13; ++pass)
    for (int j = 0; j < n; ++j) stock_.push_back(start[std::size_t((view_.dealer - 1 + j) % n)][std::size_t(pass)]);
  replay_.deal(view_.deckCount, view_.hasJoker, view_.mode, view_.dealer, stock_);
  if (hider != 0) {
    const CardValue h = hider == view_.seat && view_.hasOwnHidden ? view_.ownHidden
                        : view_.hiddenShown                       ? view_.shownHidden
                                                                  : hidden;
    const auto hand = replay_.hand(hider);
    for (std::size_t i = 0; i < hand.size(); ++i)
      if (*hand[i] == h) {
        replay_.hide(int(i));
        break;
      }
  }
  double weight = 1;
  // A classic hider lays down a card of a suit drawn among its suits, then
  // a card drawn in that suit: how likely this hidden card was.
  if (hider != 0 && hider != view_.seat && !view_.hiddenShown && ((view_.classicSeats >> (hider - 1)) & 1u)) {
    std::array<int, 5> count{};
    for (const CardValue& c : start[std::size_t(hider - 1)])
      if (c.Suit >= 1 && c.Suit <= 4) ++count[std::size_t(c.Suit)];
    int suits = 0;
    for (int s = 1; s <= 4; ++s) suits += count[std::size_t(s)] > 0 ? 1 : 0;
    const int inSuit = hidden.Suit >= 1 && hidden.Suit <= 4 ? count[std::size_t(hidden.Suit)] : 0;
    if (suits > 0 && inSuit > 0) weight = 13.0 / (double(suits) * double(inSuit));
  }
  for (std::size_t i = 0; i < view_.plays.size(); ++i) {
    const ExpertPlay& p = view_.plays[i];
    if (replay_.over() || replay_.toPlay() != p.seat) return weight;
    const bool classic = p.seat != view_.seat && ((view_.classicSeats >> (p.seat - 1)) & 1u);
    if (replay_.hakam() == 0 && replay_.legal().openHiddenCard) replay_.openHidden();
    const int trick = int(i) / n;
    const int declare =
        view_.mode == Enums::GameMode::Katte && replay_.hakam() == 0 && view_.hakamSeat == p.seat && view_.hakamTrick == trick
            ? view_.Hakam
            : 0;
    const CardValue played = p.suit < 0 ? CardValue(0, 0) : p.card();
    if (classic) {
      const BotDecision d = replay_.classicChoice();
      if (d.card == nullptr || !(*d.card == played) || d.declaredHakam != declare) {
        weight *= miss_;
        // Far less likely than a layout already drawn: it will not be kept.
        if (weight < floor) return weight;
      }
    }
    const auto hand = replay_.hand(p.seat);
    int at = -1;
    for (std::size_t k = 0; k < hand.size() && at < 0; ++k)
      if (*hand[k] == played) at = int(k);
    if (at < 0) return weight;
    replay_.play(at, declare);
  }
  return weight;
}

void ExpertLayouts::walk(CardValue& hidden) {
  // The places cards can change between: seats holding unseen cards, and the
  // hidden slot (slot 0).
  std::array<int, 9> slots{};
  int count = 0;
  for (int s = 1; s <= view_.N; ++s)
    if (hands_[std::size_t(s - 1)].size() > known_[std::size_t(s - 1)].size()) slots[std::size_t(count++)] = s;
  if (hiddenSlot_) slots[std::size_t(count++)] = 0;
  if (count < 2) return;
  // A seat's known cards lie first in its hand and never move.
  const auto size = [&](int slot) {
    return slot == 0 ? 1 : int(hands_[std::size_t(slot - 1)].size() - known_[std::size_t(slot - 1)].size());
  };
  const auto cardAt = [&](int slot) -> CardValue& {
    if (slot == 0) return hidden;
    auto& hand = hands_[std::size_t(slot - 1)];
    return hand[known_[std::size_t(slot - 1)].size() + std::size_t(engine::Random::Range(0, size(slot)))];
  };
  const auto fits = [&](int slot, const CardValue& c) { return slot == 0 ? !c.isJoker() : !view_.isVoid(slot, c.Suit); };
  for (int step = 0; step < steps_; ++step) {
    const int a = engine::Random::Range(0, count);
    int b = engine::Random::Range(0, count - 1);
    b += b >= a ? 1 : 0;
    const int slotA = slots[std::size_t(a)];
    const int slotB = slots[std::size_t(b)];
    CardValue& x = cardAt(slotA);
    CardValue& y = cardAt(slotB);
    if (x == y || !fits(slotB, x) || !fits(slotA, y)) continue;
    std::swap(x, y);
    // Kept with chance weight / walked_: draw the bar first, so that the
    // replay stops as soon as it falls below it.
    const double bar = engine::Random::value() * walked_;
    const double w = explains(hidden, bar);
    if (w > 0 && w >= bar)
      walked_ = w;
    else
      std::swap(x, y);
  }
}

bool ExpertLayouts::draw(CardValue& hidden, double& weight) {
  CardValue candidate;
  double total = 0;
  double most = 0;
  bool any = false;
  for (int k = 0; k < draws_; ++k) {
    if (!place(candidate)) continue;
    const double w = draws_ > 1 ? explains(candidate, most * 1e-3) : 1;
    total += w;
    most = std::max(most, w);
    // Sampling in proportion to the weight: keep this one with chance w / total.
    if (!any || engine::Random::value() * total < w) {
      kept_ = hands_;
      hidden = candidate;
      weight = w;
    }
    any = true;
  }
  if (any) hands_.swap(kept_);
  return any;
}

bool ExpertLayouts::deal(DealState& d, double& weight) {
  weight = 1;
  CardValue hidden;
  if (walking_) {
    walk(walkHidden_);
    hidden = walkHidden_;
  } else {
    double w = 1;
    if (!draw(hidden, w)) return false;
    if (draws_ > 1 && steps_ > 0) {
      walking_ = true;
      walkHidden_ = hidden;
      // Its full weight: the draw's replay may have stopped early.
      walked_ = explains(hidden, 0);
    }
  }
  std::array<std::span<const CardValue>, 8> spans{};
  for (int s = 0; s < 8; ++s) spans[std::size_t(s)] = hands_[std::size_t(s)];
  d.rebuild(view_, spans, hiddenSlot_ ? &hidden : nullptr);
  return true;
}

}  // namespace bots
