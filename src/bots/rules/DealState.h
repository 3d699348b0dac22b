#pragma once
// A deal in progress on the plain rules with every hand known: the hands, the
// hidden card, the trick, the trump, the remaining-card lists and the shared
// knowledge of the computer players, the tricks and tens of each team, and
// every card played so far. It is what the expert's search plays out (one of
// the layouts it deals) and what the duplicate-deal match plays at full.
//
// Seats play one card at a time: by the classic players' rules
// (playClassic, exactly as the table's computer seats choose), or a card the
// caller picked among the legal ones (play). view(seat) gives what one seat
// may see. Copying keeps every card pointer inside the copy.
#include <array>
#include <cstdint>
#include <span>

#include "bots/rules/BotDecision.h"
#include "bots/rules/ExpertView.h"
#include "table/rules/HumanRules.h"

namespace bots {

class DealState {
 public:
  static constexpr int kPool = 112;

  DealState() = default;
  DealState(const DealState& other) { *this = other; }
  DealState& operator=(const DealState& other);

  // A fresh deal: `stock` in dealing order (entry 0 to the dealer, then play
  // order, thirteen passes). Hide mode then waits for the dealer to hide.
  void deal(int deckCount, bool hasJoker, Enums::GameMode mode, int dealer, std::span<const CardValue> stock);
  // A deal rebuilt from what `view` shows and the unseen cards placed:
  // hands[s - 1] for every other seat (view.seat's own comes from the view)
  // and, while another seat's card lies hidden, that card.
  void rebuild(const ExpertView& view, const std::array<std::span<const CardValue>, 8>& hands,
               const CardValue* hidden);

  // --- reading the deal -----------------------------------------------------
  int N() const { return n_; }
  int deckCount() const { return deckCount_; }
  bool hasJoker() const { return hasJoker_; }
  Enums::GameMode mode() const { return mode_; }
  int dealer() const { return dealer_; }
  int hakam() const { return hakam_; }
  // Hide mode: the dealer has yet to hide its card.
  bool mustHide() const { return mode_ == Enums::GameMode::Hide && hideCardPlayer_ == 0 && handsPlayed_ == 0 && trickSize_ == 0; }
  bool over() const { return handsPlayed_ >= 13; }
  int toPlay() const { return currentTurn_; }
  int handsPlayed() const { return handsPlayed_; }
  std::span<CardValue* const> hand(int seat) const {
    return {hands_[std::size_t(seat - 1)].data(), std::size_t(handSize_[std::size_t(seat - 1)])};
  }
  std::span<const Move> trick() const { return {trick_.data(), std::size_t(trickSize_)}; }
  const std::array<int, 2>& tricks() const { return tricks_; }
  const std::array<int, 2>& tens() const { return tens_; }
  const BotKnowledge& knowledge() const { return helper_; }
  // Once the deal is over: the winning team (0 the even seats, 1 the odd ones).
  int winnerTeam() const;
  // The seat in turn has asked for the hidden card and now answers with trumps.
  bool answering() const { return answering_; }

  // What `seat` may see.
  ExpertView view(int seat) const;

  // --- playing ----------------------------------------------------------------
  // Hide mode: the dealer lays down hand card `index` (classicHide: by the
  // classic rule, a random non-joker).
  void hide(int index);
  void classicHide();
  // The legal cards of the seat in turn by the human seat's rules (after the
  // hidden card was opened for it: trumps and jokers, or any card without
  // trump), and what it must do first when it cannot follow.
  HumanRules::TurnCards legal() const;
  // Hide mode: the seat in turn cannot follow before any trump: the hidden
  // card turns over, fixes the trump and goes back to its hider.
  void openHidden();
  // The seat in turn plays hand card `index`; `declare` (katte, no trump yet,
  // the seat cannot follow) names the trump. Records the seat's void and its
  // first asked suit as the table does for it.
  void play(int index, int declare);
  // The seat in turn plays as the table's computer seats do.
  void playClassic();
  // What the seat in turn would play by the classic rules (the answer with
  // trumps when it has asked for the hidden card), without playing it.
  BotDecision classicChoice() const;
  // Classic play to the end of the deal.
  void playOut() {
    if (mustHide()) classicHide();
    while (!over()) playClassic();
  }

 private:
  CardValue* remap(CardValue* p, const DealState& from) const {
    return p == nullptr ? nullptr : const_cast<CardValue*>(pool_.data()) + (p - from.pool_.data());
  }
  CardValue* newCard(const CardValue& v) {
    pool_[std::size_t(poolUsed_)] = v;
    return &pool_[std::size_t(poolUsed_++)];
  }
  void addToHand(int seat, CardValue* card);
  void sortHand(int seat);
  // The remaining-card lists from the pool (every card of it unplayed).
  void sortRemaining();
  void removeFromHand(int seat, int index);
  void removeFromRemaining(CardValue* card);
  BotView botView(int seat) const;
  // Puts the card on the trick, then settles the trump, the trick and the deal.
  void land(int seat, int index, int declare);
  void fixHakam(int suit, int seat);
  void endTrick();

  int n_ = 4;
  int deckCount_ = 1;
  bool hasJoker_ = false;
  Enums::GameMode mode_ = Enums::GameMode::Katte;
  int dealer_ = 1;

  std::array<CardValue, kPool> pool_{};
  int poolUsed_ = 0;
  std::array<std::array<CardValue*, 13>, 8> hands_{};
  std::array<int, 8> handSize_{};
  RemainingCards remaining_;
  BotKnowledge helper_;
  std::array<Move, 8> trick_{};
  int trickSize_ = 0;
  int trickWinner_ = -1;

  int currentTurn_ = 1;
  int handsPlayed_ = 0;
  int hakam_ = 0;
  int hakamSeat_ = 0;
  int hakamTrick_ = -1;
  int hideCardPlayer_ = 0;
  CardValue* hiddenCard_ = nullptr;
  bool hiddenShown_ = false;
  CardValue shownHidden_;
  bool answering_ = false;
  std::array<int, 2> tricks_{};
  std::array<int, 2> tens_{};
  std::array<ExpertPlay, 104> plays_{};
  int playCount_ = 0;
};

}  // namespace bots
