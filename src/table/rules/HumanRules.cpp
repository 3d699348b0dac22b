#include "table/rules/HumanRules.h"

#include <algorithm>

#include "engine/Random.h"

namespace HumanRules {
namespace {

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
  bool follows = false;
  for (std::size_t i = 0; i < handSize(hand); ++i) {
    if (hand[i]->Suit == led) {
      turn.playable.set(i);
      follows = true;
    } else if (hand[i]->isJoker()) {
      turn.playable.set(i);
    }
  }
  if (follows) return turn;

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
  if (isMyTurn && !isPlayed) return ClickAction::Play;
  if (isMyTurn && hideCard) return ClickAction::Hide;
  return ClickAction::Ignore;
}

PlayEffects onCardPlayed(const CardValue& card, bool leads, int32_t mangeliUtter, int32_t hakam,
                         bool hakamPadvani) {
  PlayEffects effects;
  effects.recordMangeliUtter = leads && mangeliUtter == 0;
  effects.hakam = hakam;
  effects.hakamPadvani = hakamPadvani;
  if (!hakamPadvani) return effects;
  if (hakam != 0) {
    // Another seat fixed the trump first; the owed declaration lapses.
    effects.hakamPadvani = false;
  } else if (!card.isJoker()) {
    effects.hakam = card.Suit;
    effects.declaresHakam = true;
    effects.hakamPadvani = false;
  }
  return effects;
}

int GetAnyCardThanJoker(Hand hand) {
  if (!hasNonJoker(hand)) return -1;
  for (;;) {
    const int at = engine::Random::Range(0, int(hand.size()));
    if (!hand[std::size_t(at)]->isJoker()) return at;
  }
}

int cardToHide(Hand hand, int clicked) {
  if (clicked < 0 || std::size_t(clicked) >= hand.size()) return -1;
  return hand[std::size_t(clicked)]->isJoker() ? GetAnyCardThanJoker(hand) : clicked;
}

}  // namespace HumanRules
