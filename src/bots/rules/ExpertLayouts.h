#pragma once
// The layouts the expert deals: the cards its seat cannot see, placed at
// random among the other seats so that every fact of the view holds (each
// seat's hand size, the suits it has shown it lacks, the hidden card out of
// every hand while it lies hidden and in its hider's hand once shown).
#include <array>
#include <vector>

#include "bots/rules/DealState.h"
#include "bots/rules/ExpertView.h"

namespace bots {

class ExpertLayouts {
 public:
  // The view must outlive the layouts.
  explicit ExpertLayouts(const ExpertView& view);
  ExpertLayouts(ExpertView&&) = delete;

  // Tens in the stock.
  int totalTens() const { return totalTens_; }
  // The deal with the seat's own cards and the trick only (the other hands
  // empty): enough to ask what the seat may play.
  void rebuildSeen(DealState& d) const;
  // A new layout, drawn with the calling thread's generator; `weight` is how
  // well it explains the play so far (1: no evidence against it). False when
  // no layout fits the facts.
  bool deal(DealState& d, double& weight);
  // How layouts are drawn when the classic seats' plays tell something
  // (draws > 1). The first is one of `draws` independent layouts, kept with a
  // chance in proportion to how well it explains those plays; `miss` is the
  // factor each play their rules would not have made costs a layout. Every
  // later layout walks on from the one before: `steps` times, two unseen
  // cards of two seats (or a seat and the hidden slot) change places, and the
  // swap stays with the chance its layout's weight over the last one's
  // (0 steps: every layout drawn afresh as the first). Once a layout that
  // explains the plays is found, the walk keeps to such layouts, where
  // independent draws mostly miss them late in a deal.
  void setInference(int draws, double miss, int steps) {
    draws_ = draws < 1 ? 1 : draws;
    miss_ = miss;
    steps_ = steps < 0 ? 0 : steps;
  }

  // The cards nobody but their holders has seen, and how many each seat holds.
  const std::vector<CardValue>& unseen() const { return unseen_; }
  int unseenCount(int seat) const { return sizes_[std::size_t(seat - 1)]; }

 private:
  const ExpertView& view_;
  std::vector<CardValue> unseen_;
  // Cards still to come to each seat from the unseen ones, and the cards
  // known to be in a seat's hand (a hidden card that was shown).
  std::array<int, 8> sizes_{};
  std::array<std::vector<CardValue>, 8> known_;
  bool hiddenSlot_ = false;
  int totalTens_ = 4;
  // One layout that fits the facts, into hands_ (and hidden).
  bool place(CardValue& hidden);
  // How likely the classic seats' plays so far are with the layout in
  // hands_: each play their rules would not have made costs a factor.
  // A replay that falls below `floor` stops there.
  double explains(const CardValue& hidden, double floor);

  // A fresh layout into hands_ (one of draws_, by weight).
  bool draw(CardValue& hidden, double& weight);
  // steps_ swaps from the layout in hands_ (weight walked_).
  void walk(CardValue& hidden);

  int draws_ = 1;
  int steps_ = 0;
  // The walk's layout is in hands_ and walkHidden_, with its weight.
  bool walking_ = false;
  double walked_ = 0;
  CardValue walkHidden_;
  double miss_ = 0.03;
  // Scratch of deal().
  std::vector<CardValue> cards_;
  std::array<std::vector<CardValue>, 8> hands_;
  std::array<std::vector<CardValue>, 8> kept_;
  std::array<std::vector<CardValue>, 8> start_;
  DealState replay_;
  std::vector<CardValue> stock_;
};

}  // namespace bots
