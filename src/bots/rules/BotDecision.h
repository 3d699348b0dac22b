#pragma once
// What a computer seat sees when it chooses (BotView) and what it decided
// (BotDecision). Choosing never changes the table: the decision lists the card
// and the changes the choice asks of the table, and the table applies them.
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "bots/rules/BotKnowledge.h"
#include "table/rules/CardValue.h"
#include "table/rules/GameMode.h"
#include "table/rules/RemainingCards.h"

namespace bots {

// The table as one computer seat sees it while choosing. Everything is read-only.
struct BotView {
  // The seat choosing, 1 to N - 1.
  int playerId = 0;
  // Its hand, sorted by suit then rank (jokers first); the hidden card is not
  // in it while it lies hidden.
  std::span<CardValue* const> hand;
  // The hand's cards per suit when the table counts them as they come and go:
  // suit s (0 to 4) in byte s. 0: not given, counted from the hand.
  uint64_t suitCounts = 0;
  // Trump suit, 0 while none is fixed.
  int Hakam = 0;
  // The stock holds jokers.
  bool hasJoker = false;
  Enums::GameMode gameMode = Enums::GameMode::Katte;
  // The trick in progress, in play order.
  std::span<const Move> trick;
  // The position in `trick` of the card winning it so far, when the table
  // keeps count as the cards land; -1: worked out from the trick.
  int trickWinner = -1;
  // Cards not yet played anywhere (hands and the hidden card included).
  const RemainingCards* remaining = nullptr;
  // The shared knowledge; N and firstPid are read from it.
  const BotKnowledge* helper = nullptr;
  // Tricks completed in this deal.
  int handsPlayed = 0;
  // Hide mode: the seat that hid a card (0 when none), and this seat's own
  // hidden card while it is out of the hand (null otherwise).
  int hideCardPlayer = 0;
  const CardValue* hiddenCard = nullptr;
  // The choice writes its debug-log lines; false: it writes none (a run that
  // reads no log).
  bool keepLog = true;
};

// One line the choice wrote to the debug log: a fixed text, optionally followed
// by a number, optionally followed by a second text and a second number.
// Trivial on purpose: a decision's log array is left unset past logCount.
struct LogLine {
  const char* head;
  int32_t first;
  const char* middle;
  int32_t second;
  uint8_t numbers;

  std::string str() const;
};

struct BotDecision {
  static constexpr int kNoSuit = -1;
  static constexpr int kMaxLines = 32;

  // The card to play, one of the entries of the hand; null when the hide-mode
  // reveal was requested (see openHiddenCard) or the hand is empty.
  CardValue* card = nullptr;
  // Position of `card` in the hand, -1 when there is none.
  int handIndex = -1;
  // The strategy the dispatch chose ("FirstTurnBeforeHakam", ...,
  // "ThrowHakamCard", "HideCard").
  const char* dispatched = "";
  // The function that picked the card: the dispatched strategy, or
  // "ChooseHakamCard" when the katte call picked it.
  const char* strategy = "";

  // Effects asked of the table.
  // Suit to record as this seat's asked suit (MangeliUtter); 0 for none.
  int askedSuit = 0;
  // Suit this seat has shown it lacks (noCards), kNoSuit for none.
  int missingSuit = kNoSuit;
  // Katte mode: the trump this seat declares (0 for none).
  int declaredHakam = 0;
  // Text for the seat's chat bubble, null for none.
  const char* chat = nullptr;
  // Hide mode: turn the hidden card over (its suit becomes trump, the card goes
  // back to its hider), then ask this seat again with ThrowHakamCard.
  bool openHiddenCard = false;

  // Debug-log lines, in the order the choice wrote them; none when the view
  // asked for no log (keepLog).
  std::array<LogLine, kMaxLines> log;
  int logCount = 0;
  // Lines past kMaxLines (none on any path of the strategies).
  int logDropped = 0;
  bool keepLog = true;

  void write(const char* text) { push(LogLine{text, 0, "", 0, 0}); }
  void write(const char* text, int32_t n) { push(LogLine{text, n, "", 0, 1}); }
  void write(const char* text, int32_t n, const char* mid, int32_t m) { push(LogLine{text, n, mid, m, 2}); }
  std::span<const LogLine> lines() const { return {log.data(), std::size_t(logCount)}; }
  std::vector<std::string> logText() const;

 private:
  void push(const LogLine& line) {
    if (!keepLog) return;
    if (logCount < kMaxLines)
      log[std::size_t(logCount++)] = line;
    else
      ++logDropped;
  }
};

// The choice of the card to play (the Bot's ChooseCard): by position in the
// trick and by whether the trump is known, one of the six strategies.
BotDecision ChooseCard(const BotView& view);
// The answer after the hide-mode reveal this seat asked for (the Bot's
// ThrowHakamCard), once the table has fixed the trump and given the hidden
// card back to its hider.
BotDecision ThrowHakamCard(const BotView& view);
// The card a hider lays face down in hide mode: a random non-joker.
BotDecision ChooseCardToHide(const BotView& view);

// Records a decision's knowledge effects (asked suit, void) for seat pId.
void ApplyKnowledge(BotKnowledge& helper, const BotDecision& decision, int pId);
// Writes a decision's lines to the debug log.
void WriteLog(const BotDecision& decision);

}  // namespace bots
