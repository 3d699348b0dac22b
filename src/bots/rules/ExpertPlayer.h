#pragma once
// The expert computer player: the card to play, the trump call in katte mode
// and the card to hide in hide mode, chosen by searching over the deals the
// seat cannot tell apart from the one it sees.
//
// The search reads nothing but its ExpertView: it deals the cards the seat
// cannot see at random among the other seats (keeping every seat's hand
// size, the suits each has shown it lacks, and the hidden card out of every
// hand while it lies hidden), weighs each deal by how well it explains what
// the classic players at the table did, plays every candidate card out over
// the same deals with the classic players' rules (its own team's next choice
// in each playout looking one playout further), and keeps the card with the
// best result for its team: deals won first, then tens, then tricks.
//
// Safe on any thread: no globals, and every draw comes from the search's own
// generator, seeded with `seed` (the calling thread's own random sequence is
// left where it was). The same view, seed and budget give the same answer.
#include <cstdint>
#include <string_view>

#include "bots/rules/ExpertView.h"
#include "table/rules/CardValue.h"

namespace bots {

// Why the card was chosen, for the one-line hint.
enum class ExpertReason : uint8_t {
  OnlyCard,         // the one card the seat may play
  WinsTrick,        // takes the trick
  TakesTen,         // takes a trick that holds a ten
  CutsWithTrump,    // trumps a suit the seat lacks
  DrawsTrump,       // leads trump to pull the others' trumps
  GivesPartnerTen,  // a ten onto a trick the partner holds
  KeepsTen,         // a cheap card, keeping the seat's ten for later
  ThrowsLowest,     // the lowest card, the trick being lost anyway
  LeadsLow,         // leads a low card, waiting for the others' high cards
  CallsTrump,       // katte mode: names the trump with this card
  OpensHiddenCard,  // hide mode: cannot follow, so the hidden card opens
  HidesCard,        // hide mode: the card laid face down
};

// Translation-table row of a reason's hint line ("hint_wins_trick", ...) and
// its English text ("wins the trick", ...).
std::string_view ExpertReasonKey(ExpertReason reason);
std::string_view ExpertReasonText(ExpertReason reason);

// How much the search may spend on one choice.
struct ExpertBudget {
  // Playouts (a candidate card played out over one dealt layout) at most,
  // at four seats; a larger table runs fewer in proportion (4 / seats).
  int playouts = 3000;
  // Layouts dealt before the candidates that fall behind are dropped.
  int firstLayouts = 24;
  // Layouts at most, at four seats; a larger table deals fewer in proportion.
  int maxLayouts = 320;
  // Layouts drawn for the first one searched, the one kept chosen by how
  // well it explains the classic seats' plays so far (1: no inference), and
  // what a play their rules would not have made costs a layout's weight.
  int draws = 12;
  double miss = 0.01;
  // Layouts after the first walk on from the one before by this many card
  // swaps, each kept by how well it explains those plays (0: every layout
  // drawn afresh).
  int steps = 12;
  // Choices of the seat's team within a playout (the seat's own later ones,
  // and its partners' unless they play by the classic rules) made by trying
  // each legal card with one classic playout of its own on that layout and
  // taking the best, before classic play takes over (0: classic play only).
  // Classic play alone undervalues the plans the seat means to play on with.
  int lookahead = 1;
};

struct ExpertDecision {
  // The card to play (a card of the view's hand), valid when hasCard.
  bool hasCard = false;
  CardValue card;
  // Katte mode: the trump this card declares (its suit), 0 for none.
  int declaredHakam = 0;
  // Hide mode: the seat cannot follow and no trump is fixed, so the hidden
  // card must be turned over first; ask again once the table has done it
  // (the trump is then fixed and the view says who fixed it).
  bool openHiddenCard = false;
  ExpertReason reason = ExpertReason::OnlyCard;
  // What the search did: playouts run and layouts dealt, and the expected
  // share of deals won with the chosen card (0 to 1; -1 when nothing was
  // searched).
  int playouts = 0;
  int layouts = 0;
  double winChance = -1;
};

// The card to play on the seat's turn (and the katte call, or the request to
// open the hidden card, when the seat cannot follow before any trump).
ExpertDecision ExpertChooseCard(const ExpertView& view, uint64_t seed, const ExpertBudget& budget = {});
// Hide mode, before the first trick: the card the dealer (view.seat) hides.
// The view's hand holds all thirteen cards.
ExpertDecision ExpertChooseCardToHide(const ExpertView& view, uint64_t seed, const ExpertBudget& budget = {});

}  // namespace bots
