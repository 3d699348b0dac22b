#pragma once
// What a headless run checks in every deal and how it writes the deal's
// trace, whether the deal was played in the "Game" scene or on the plain
// rules alone: one set of checks and one line format for both, so that one
// reader takes either run.
//
// Trace lines are compact JSON objects, one a line, appended to a string.
#include <algorithm>
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "bots/rules/BotDecision.h"
#include "table/rules/CardValue.h"
#include "table/rules/GameMode.h"

namespace dealtrace {

// The "deal" line up to its "coins" member's value: the caller appends the
// balance and then stockTail().
void dealHead(std::string& out, int deal, uint64_t seed, int packs, bool joker, Enums::GameMode mode,
              int seats, int dealer, bool draw, int32_t stake);
void stockTail(std::string& out, std::span<const CardValue* const> stock);
void hide(std::string& out, int seat, const CardValue& card);
// A play whose log is given as text lines or as a decision's lines.
void play(std::string& out, int trick, int seat, const CardValue& card, std::string_view strategy,
          std::span<const std::string> log);
void play(std::string& out, int trick, int seat, const CardValue& card, std::string_view strategy,
          std::span<const bots::LogLine> log);
void trump(std::string& out, int trick, int seat, int suit, bool reveal, int hider);
void returned(std::string& out, int seat, const CardValue& card);
void trick(std::string& out, int trick, int winner, std::span<const Move> moves);
// The "result" line up to its "coins" member's value: the caller appends the
// balance and then resultTail().
void resultHead(std::string& out, int deal, int winnerTeam, bool mindikot, std::array<int, 2> hands,
                std::array<int, 2> tens);
void resultTail(std::string& out);
void number(std::string& out, int64_t value);

}  // namespace dealtrace

// The checks every deal must pass: only legal plays, the trump fixed once,
// thirteen tricks of one card per seat, every card of the stock played once,
// four tens per pack. The problems found are kept (the first few as text).
class DealChecks {
 public:
  static constexpr std::size_t kMaxProblems = 5;

  void begin();
  void stock(std::span<CardValue* const> stock);
  // Seat `seat` plays `card` out of `hand` onto `trickNow`: legal by the human
  // seat's rule (or only trumps and jokers right after the seat turned the
  // hidden card over), and for a computer seat also its own reading of a joker
  // led before any trump: a seat holding a joker follows with a joker.
  // `handIndex`, when known, is where the hand should hold the card (looked
  // for in the whole hand when it does not).
  // Inline: a bulk run checks every card played, and nearly every play passes.
  [[gnu::always_inline]] void play(int trick, int seat, const CardValue& card,
                                   std::span<const CardValue* const> hand, std::span<const Move> trickNow,
                                   int hakam, bool answersReveal, bool computer, int handIndex = -1) {
    ++plays_;
    if (!slots_.empty()) {
      const int slot = slotOf(&card);
      if (slot < 0 || slots_[std::size_t(slot)] == 0)
        playedOther_ = true;
      else if (slots_[std::size_t(slot)] == 2)
        playedTwice_ = true;
      else
        slots_[std::size_t(slot)] = 2;
    } else {
      played_.push_back(&card);
    }
    const bool held = (handIndex >= 0 && std::size_t(handIndex) < hand.size() &&
                       hand[std::size_t(handIndex)] == &card) ||
                      std::find(hand.begin(), hand.end(), &card) != hand.end();
    if (!held || !mayPlay(card, hand, trickNow, hakam, answersReveal) ||
        (computer && hakam == 0 && !trickNow.empty() && trickNow.front().CV->isJoker() && !card.isJoker() &&
         holdsJoker(hand)))
      playProblem(trick, seat, card, held, hand, trickNow, hakam, answersReveal);
  }
  void trumpFixed(int trick);
  // Trick `trick` was evaluated with `moves` at a table of `seats`; returns
  // the winner's team index (0: team 1, the even seats).
  std::size_t trick(int trick, int winner, std::span<const Move> moves, int seats);
  // The checks once the deal is over.
  void end(int seats, int packs);

  void problem(std::string text);
  const std::vector<std::string>& problems() const { return problems_; }
  int problemCount() const { return problemCount_; }
  // Tricks and tens taken, per team.
  const std::array<int, 2>& hands() const { return hands_; }
  const std::array<int, 2>& tens() const { return tens_; }

 private:
  // Whether `card` may be played from `hand` now (the human seat's rule, or
  // trumps and jokers only right after opening the hidden card).
  static bool mayPlay(const CardValue& card, std::span<const CardValue* const> hand,
                      std::span<const Move> trickNow, int hakam, bool answersReveal) {
    if (answersReveal) return card.Suit == hakam || card.isJoker() || !holds(hand, hakam);
    if (trickNow.empty()) return !card.isJoker() || jokersOnly(hand);
    const int led = trickNow.front().CV->Suit;
    return led == 0 || card.Suit == led || card.isJoker() || !holds(hand, led);
  }
  static bool holds(std::span<const CardValue* const> hand, int suit) {
    for (const CardValue* c : hand)
      if (c->Suit == suit) return true;
    return false;
  }
  static bool holdsJoker(std::span<const CardValue* const> hand) {
    for (const CardValue* c : hand)
      if (c->isJoker()) return true;
    return false;
  }
  static bool jokersOnly(std::span<const CardValue* const> hand) {
    for (const CardValue* c : hand)
      if (!c->isJoker()) return false;
    return true;
  }
  // Records the problem of a play that broke a check (`held`: the hand
  // holds the card).
  void playProblem(int trick, int seat, const CardValue& card, bool held,
                   std::span<const CardValue* const> hand, std::span<const Move> trickNow, int hakam,
                   bool answersReveal);
  // The stock's position of a card, from its address: the cards of a deal
  // live side by side in one pool. -1 for a card outside the stock's span.
  int slotOf(const CardValue* card) const {
    const uintptr_t offset = reinterpret_cast<uintptr_t>(card) - base_;
    if (offset % sizeof(CardValue) != 0 || offset / sizeof(CardValue) >= slots_.size()) return -1;
    return int(offset / sizeof(CardValue));
  }

  std::vector<const CardValue*> stock_;
  // The cards played, kept only while the stock is checked by sorting.
  std::vector<const CardValue*> played_;
  std::size_t plays_ = 0;
  // By address from the stock's first card: 1 a card of the stock, 2 played.
  std::vector<uint8_t> slots_;
  uintptr_t base_ = 0;
  bool playedTwice_ = false;
  bool playedOther_ = false;
  int tricks_ = 0;
  std::array<int, 2> hands_{};
  std::array<int, 2> tens_{};
  int trumps_ = 0;
  std::vector<std::string> problems_;
  int problemCount_ = 0;
};
