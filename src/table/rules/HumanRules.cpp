/*
 * Works out which hand cards may be played, what a click means and which card gets hidden.
 * legalCards() picks the case from the trick and builds its mask, falling back on enableCards()
 * where any card may go. Apart from addInfo(), which appends to the caller's list, the functions
 * change none of their arguments.
 */
#include "table/rules/HumanRules.h"

#include <algorithm>

#include "engine/Random.h"

namespace HumanRules {
namespace {

// The cap keeps bit positions inside the mask, where bitset::set would otherwise throw, and the
// shifts in legalCards() below 64.
std::size_t handSize(Hand hand) { return std::min(hand.size(), kMaxHandCards); }

CardMask allCards(Hand hand) {
  CardMask mask;
  for (std::size_t i = 0; i < handSize(hand); ++i) mask.set(i);
  return mask;
}

bool hasNonJoker(Hand hand) {
  return std::any_of(hand.begin(), hand.end(), [](const CardValue* cv) { return !cv->isJoker(); });
}

}  // namespace

bool hasThisSuitCard(Hand hand, int32_t suit) {
  return std::any_of(hand.begin(), hand.end(), [suit](const CardValue* cv) { return cv->Suit == suit; });
}

CardMask enableCards(Hand hand, bool enableJoker) {
  // A neutralised joker is no joker to isJoker(), so it counts as an ordinary card here.
  if (enableJoker || !hasNonJoker(hand)) return allCards(hand);
  CardMask mask;
  for (std::size_t i = 0; i < handSize(hand); ++i)
    if (!hand[i]->isJoker()) mask.set(i);
  return mask;
}

CardMask disableCards(Hand) { return CardMask{}; }

CardMask enableOnlyThis(Hand hand, int32_t suit) {
  CardMask mask;
  bool found = false;
  for (std::size_t i = 0; i < handSize(hand); ++i) {
    if (hand[i]->Suit == suit) {
      mask.set(i);
      found = true;
    } else if (hand[i]->isJoker()) {
      mask.set(i);
    }
  }
  // Jokers do not set `found`, so a hand with jokers but no card of the suit is opened entirely.
  return found ? mask : enableCards(hand, true);
}

CardMask afterHiddenCardOpened(Hand hand, int32_t hakam) { return enableOnlyThis(hand, hakam); }

TurnCards legalCards(Hand hand, std::span<const Move> trick, int32_t hakam, Enums::GameMode mode) {
  TurnCards turn;
  if (trick.empty()) {
    turn.playable = enableCards(hand, false);
    return turn;
  }
  const int32_t led = trick.front().CV->Suit;
  if (led == 0) {
    turn.playable = enableCards(hand, true);
    return turn;
  }
  // Without a branch per card: which cards follow is as good as random.
  uint64_t follow = 0;
  uint64_t jokers = 0;
  for (std::size_t i = 0; i < handSize(hand); ++i) {
    follow |= uint64_t(hand[i]->Suit == led) << i;
    jokers |= uint64_t(hand[i]->isJoker()) << i;
  }
  // With a Heart led, the hand Heart 9, Spade 10, joker gives follow 001 and jokers 100, so 101 is
  // playable. Jokers alone do not count as following.
  if (follow != 0) {
    turn.playable = CardMask(follow | jokers);
    return turn;
  }

  turn.missingSuit = led;
  turn.playable = enableCards(hand, true);
  if (hakam == 0) {
    if (mode == Enums::GameMode::Katte)
      turn.owesHakam = true;
    else
      turn.openHiddenCard = true;
  }
  return turn;
}

bool addInfo(std::vector<int32_t>& noCards, int32_t suit) {
  if (std::find(noCards.begin(), noCards.end(), suit) != noCards.end()) return false;
  noCards.push_back(suit);
  return true;
}

ClickAction classifyClick(bool isMyTurn, bool isPlayed, bool hideCard) {
  // Tested before hiding, so a click can hide a card only once isPlayed is set.
  if (isMyTurn && !isPlayed) return ClickAction::Play;
  if (isMyTurn && hideCard) return ClickAction::Hide;
  return ClickAction::Ignore;
}

int GetAnyCardThanJoker(Hand hand) {
  if (!hasNonJoker(hand)) return -1;
  for (;;) {
    // Drawing again after a joker leaves every non-joker equally likely; the check above
    // guarantees that the loop can end.
    const int at = engine::Random::Range(0, int(hand.size()));
    if (!hand[std::size_t(at)]->isJoker()) return at;
  }
}

int cardToHide(Hand hand, int clicked) {
  if (clicked < 0 || std::size_t(clicked) >= hand.size()) return -1;
  return hand[std::size_t(clicked)]->isJoker() ? GetAnyCardThanJoker(hand) : clicked;
}

}  // namespace HumanRules
