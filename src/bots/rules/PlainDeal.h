#pragma once
// One complete deal played by computer seats only, on the plain rules: the
// deck, the dealing from a dealer, the hidden card (hide mode) or the declared
// trump (katte mode), thirteen tricks with the winner rule, the jokers'
// neutralisation when the trump is fixed, and the score in tricks and tens.
// No timing and no scene. Every random draw goes through engine::Random, so a
// seed gives the same deal.
#include <array>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "bots/rules/BotDecision.h"
#include "table/rules/GameMode.h"

namespace bots {

// One seat's turn as the deal sees it, handed to an observer before the card
// is played.
struct PlainTurn {
  int seat = 0;
  int trickIndex = 0;
  // The seat's hand and the trick when the choice was made.
  std::span<CardValue* const> hand;
  std::span<const Move> trick;
  int Hakam = 0;
  Enums::GameMode mode = Enums::GameMode::Katte;
  // The choice answers the seat's own hide-mode reveal (ThrowHakamCard).
  bool answersReveal = false;
  const BotDecision* decision = nullptr;
};
using PlainTurnObserver = std::function<void(const PlainTurn&)>;

struct PlainDealConfig {
  // Packs: 1 to 4 (any other value is one pack); 1 or 2 seat four, 3 six, 4 eight.
  int deckCount = 1;
  bool hasJoker = false;
  Enums::GameMode mode = Enums::GameMode::Katte;
  // The seat that receives the first card, hides in hide mode and leads the
  // first trick; wrapped into 1 to N.
  int dealer = 1;
  // Keep every played card in PlainDealResult::moves.
  bool recordMoves = false;
  // Called for every choice, before its card is played (tests).
  PlainTurnObserver observer;
};

struct PlainMove {
  int8_t seat = 0;
  int8_t trick = 0;
  // The card as it was played (a joker neutralised later still reads 0/0).
  int8_t suit = 0;
  int8_t rank = 0;
  // Position of the card in the shuffled stock, 0 to 13 N - 1.
  int16_t cardId = 0;
  const char* strategy = "";
};

struct PlainDealResult {
  int N = 0;
  int deckCount = 0;
  int dealer = 0;
  // Index 0: team 1 (even seats); index 1: team 2 (odd seats).
  std::array<int, 2> tricks{};
  std::array<int, 2> tens{};
  // The trump (0 when never fixed), the trick in which it was fixed (-1 for
  // none) and the seat that fixed it.
  int Hakam = 0;
  int hakamTrick = -1;
  int hakamSeat = 0;
  // Hide mode: the seat that hid a card.
  int hideCardPlayer = 0;
  int tricksPlayed = 0;
  int cardsPlayed = 0;
  // Choices that gave no card where one was due; the deal then plays the
  // seat's first card so that it still ends. Always 0 for sound strategies.
  int stalls = 0;
  // Cards left in the remaining-card lists after the deal (0 when every card
  // was played and accounted for).
  int remainingAfter = 0;
  std::vector<PlainMove> moves;
};

// Plays deals one after the other, reusing its buffers.
class PlainDealer {
 public:
  PlainDealResult play(const PlainDealConfig& config);

 private:
  using Hand = std::array<CardValue*, 13>;

  std::span<CardValue* const> handOf(int seat) const {
    return {hands_[std::size_t(seat - 1)].data(), std::size_t(handSize_[std::size_t(seat - 1)])};
  }
  void addToHand(int seat, CardValue* card);
  void sortHand(int seat);
  void sortRemaining();
  // Takes the card out of the hand; `index` is where the hand holds it, if known.
  void removeFromHand(int seat, const CardValue* card, int index);
  void removeFromRemaining(CardValue* card);

  RemainingCards remaining_;
  std::array<Hand, kMaxSeats> hands_{};
  std::array<int, kMaxSeats> handSize_{};
  std::vector<Move> trick_;
  std::vector<const CardValue*> stock_;
};

// One deal with a fresh PlainDealer.
PlainDealResult PlayPlainDeal(const PlainDealConfig& config);

}  // namespace bots
