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
#include "table/rules/Deck.h"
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

// How a seat that plays by the human seat's rules picks among the cards it may
// click.
enum class PlainHuman {
  // The card the computer strategies would choose when it is clickable, else
  // a random clickable card.
  Strategies,
  // A random clickable card.
  Random,
};

// One card leaving a seat's hand for the trick.
struct PlainPlay {
  int trickNumber = 0;
  int seat = 0;
  const CardValue* card = nullptr;
  // Where the seat's hand holds the card (-1: not known).
  int handIndex = -1;
  const char* strategy = "";
  // The lines its choice wrote.
  std::span<const LogLine> log;
  // The seat's hand and the trick just before the card leaves the hand.
  std::span<CardValue* const> hand;
  std::span<const Move> trick;
  int Hakam = 0;
  // The choice answers the seat's own hide-mode reveal.
  bool answersReveal = false;
};

// What happens during a deal, told as it happens (the trace and the checks of
// a bulk run).
class PlainDealEvents {
 public:
  // The stock is built and shuffled (entry 0 dealt first, to the dealer).
  virtual void stockShuffled(std::span<CardValue* const> stock) = 0;
  virtual void cardHidden(int seat, const CardValue& card) = 0;
  virtual void cardPlayed(const PlainPlay& play) = 0;
  // `reveal`: the hidden card was turned over (by `seat`), else `seat` declared.
  virtual void trumpFixed(int trick, int seat, int suit, bool reveal, int hider) = 0;
  virtual void hiddenCardReturned(int seat, const CardValue& card) = 0;
  virtual void trickEvaluated(int trick, int winner, std::span<const Move> moves) = 0;

 protected:
  ~PlainDealEvents() = default;
};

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
  // The seat (1 to N) that plays by the human seat's rules, as the table's
  // click path allows them, and how it picks; 0: every seat is a computer seat.
  int humanSeat = 0;
  PlainHuman human = PlainHuman::Strategies;
  // Told every hide, play, trump, return and trick; none: nothing is told.
  PlainDealEvents* events = nullptr;
  // The choices write their log lines for the observer and the events (with
  // neither, none are written).
  bool keepLog = true;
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

// Plays deals one after the other, reusing its buffers: the stock of a table
// is built once and each deal shuffles a fresh copy of it.
class PlainDealer {
 public:
  PlainDealResult play(const PlainDealConfig& config);

 private:
  using Hand = std::array<CardValue*, 13>;

  std::span<CardValue* const> handOf(int seat) const {
    return {hands_[std::size_t(seat - 1)].data(), std::size_t(handSize_[std::size_t(seat - 1)])};
  }
  // The seat's cards per suit as a BotView gives them; 0 (count them) while
  // the hand holds a card of no suit a hand can hold.
  uint64_t suitCountsOf(int seat) const {
    const uint64_t counts = suitCounts_[std::size_t(seat - 1)];
    return counts >> 40 == 0 ? counts : 0;
  }
  // The byte of the card's suit in a seat's counts (suits 0 to 4), or of the
  // top byte for any other suit.
  static uint64_t suitUnit(const CardValue* card) {
    return uint64_t(1) << (unsigned(card->Suit) <= 4u ? 8 * card->Suit : 56);
  }
  // Builds the deal's stock and remaining-card lists from the table's pattern
  // (made when the table changes) and shuffles the stock.
  void setUpStock(int deckCount, bool hasJoker);
  void addToHand(int seat, CardValue* card);
  // Takes the card out of the hand; `index` is where the hand holds it, if known.
  void removeFromHand(int seat, const CardValue* card, int index);
  void removeFromRemaining(CardValue* card);

  // The stock of the table last dealt, in the order it is built before the
  // shuffle, and each suit's sorted list of unplayed cards as positions in it.
  struct Pattern {
    int deckCount = 0;
    bool hasJoker = false;
    int size = 0;
    std::array<CardValue, Deck::kPoolCapacity> cards{};
    std::array<std::vector<uint8_t>, 5> remaining;
    // Each card's sort key (suit * 16 + rank), and the positions in key
    // order, equal keys in stock order.
    std::array<uint8_t, Deck::kPoolCapacity> key{};
    std::array<uint8_t, Deck::kPoolCapacity> byKey{};
  };
  Pattern pattern_;
  // The card objects of the deal in progress (a copy of the pattern) and its
  // shuffled stock.
  std::array<CardValue, Deck::kPoolCapacity> cards_{};
  std::array<CardValue*, Deck::kPoolCapacity> stock_{};
  // By card: the seat it was dealt to (0: none) and its place in the stock.
  std::array<uint8_t, Deck::kPoolCapacity> seatOf_{};
  std::array<uint8_t, Deck::kPoolCapacity> dealtAt_{};
  int stockSize_ = 0;
  RemainingCards remaining_;
  std::array<Hand, kMaxSeats> hands_{};
  std::array<int, kMaxSeats> handSize_{};
  std::array<uint64_t, kMaxSeats> suitCounts_{};
  std::vector<Move> trick_;
};

// One deal with a fresh PlainDealer.
PlainDealResult PlayPlainDeal(const PlainDealConfig& config);

}  // namespace bots
