#pragma once
// A listener for the moments that make the record of a deal: the dealer
// chosen, the shuffled stock, the hidden card laid down and coming back, every
// card played, the trump fixed, every trick evaluated and the result.
//
// The table's components call the hooks through TableTrace::sink(); with no
// sink installed a hook costs one pointer test, and whatever a hook needs
// (strings, lists) is built only behind that test. Hooks are called on the
// main thread, in the order the moments happen, and must not change the table.
#include <span>
#include <string>
#include <string_view>

#include "table/rules/CardValue.h"
#include "table/rules/ScoreRules.h"

class TableTrace {
 public:
  enum class TrumpHow {
    Reveal,   // hide mode: the hidden card was turned over
    Declare,  // katte mode: a seat named the trump with its card or choice
  };

  explicit TableTrace(bool wantsLogLines = true) : wantsLogLines_(wantsLogLines) {}
  virtual ~TableTrace() = default;

  // Whether cardPlayed is to receive the choices' log lines; when not, the
  // seats pass none and build none.
  bool wantsLogLines() const { return wantsLogLines_; }

  // The installed sink, or null (the normal game).
  static TableTrace* sink() { return sink_; }
  // Installs a sink (null to remove it); returns the previous one.
  static TableTrace* setSink(TableTrace* sink) {
    TableTrace* previous = sink_;
    sink_ = sink;
    return previous;
  }

  // The seat that deals this deal: by the high-card draw or by rotation.
  virtual void dealerChosen(int /*seat*/, bool /*byDraw*/) {}
  // The stock is built and shuffled; entry 0 is the top card, dealt first.
  virtual void stockShuffled(std::span<CardValue* const> /*stock*/) {}
  // The human's seat clicked `card` to hide it (a clicked joker hides
  // another card, drawn at random); cardHidden follows with the card hidden.
  virtual void hideClicked(int /*seat*/, const CardValue& /*card*/) {}
  // A hider laid `card` face down; it has left the hand.
  virtual void cardHidden(int /*seat*/, const CardValue& /*card*/) {}
  // A seat plays `card` in trick `trick` (1 to 13). Called just before the
  // card enters the trick and leaves the hand, so the table is still as the
  // seat saw it when it chose. `strategy`: the bot strategy that picked the
  // card, or "human"; `log`: the debug lines that seat's choice wrote (empty
  // unless wantsLogLines()).
  virtual void cardPlayed(int /*trick*/, int /*seat*/, const CardValue& /*card*/,
                          std::string_view /*strategy*/, std::span<const std::string> /*log*/) {}
  // The trump left 0. `seat`: the seat that could not follow (reveal) or that
  // declared; `hider`: the seat whose card was turned over (reveal only, else 0).
  virtual void trumpFixed(int /*trick*/, int /*seat*/, int /*suit*/, TrumpHow /*how*/, int /*hider*/) {}
  // The hidden card is back in its hider's hand.
  virtual void hiddenCardReturned(int /*seat*/, const CardValue& /*card*/) {}
  // Trick `trick` is evaluated: its winner and its moves as the trick holds
  // them at that moment (a joker neutralised meanwhile reads -1/-1).
  virtual void trickEvaluated(int /*trick*/, int /*winner*/, std::span<const Move> /*moves*/) {}
  // The deal is decided and the stake settled (the balance already holds
  // the winnings).
  virtual void dealDecided(int /*winnerTeam*/, bool /*mindikot*/, const Score& /*team1*/,
                           const Score& /*team2*/) {}

 protected:
  bool wantsLogLines_;

 private:
  static inline TableTrace* sink_ = nullptr;
};
