#pragma once
// What the expert would do for one seat, asked with the seat's SeatSight: the
// card to play (or, as hider, the card to hide) and why. The thinking runs on
// the background worker in the window (engine::BackgroundWork) and at once
// headless; the answer comes back on the main thread into the ExpertAsk the
// asker keeps. An asker that has gone (a seat torn down with its scene) has
// let go of its ExpertAsk, and a late answer is dropped.
#include <memory>

#include "table/rules/CardValue.h"
#include "table/rules/SeatSight.h"

// Why the expert chose its card, as the hint says it.
enum class ExpertReason : int32_t {
  None = 0,
  WinsTrick,
  KeepsTen,
  ThrowsLowest,
  GivesTenToPartner,
  DrawsTrumps,
  LeadsLongSuit,
  CallsTrump,
  HidesCard,
};

struct ExpertAnswer {
  // Position in the sight's hand, -1 when the hand is empty.
  int handIndex = -1;
  CardValue card{};
  ExpertReason reason = ExpertReason::None;
};

class ExpertAsk {
 public:
  bool ready() const { return ready_; }
  const ExpertAnswer& answer() const { return answer_; }
  void give(const ExpertAnswer& a) {
    answer_ = a;
    ready_ = true;
  }

 private:
  ExpertAnswer answer_;
  bool ready_ = false;
};

namespace expertadvice {

enum class Question { Play, Hide };

// Thinks on this thread and answers.
ExpertAnswer Think(const SeatSight& sight, Question question);
// Starts thinking about `sight`; the answer arrives into the returned ask on
// the main thread (at once when no worker runs).
std::shared_ptr<ExpertAsk> Ask(SeatSight sight, Question question);

}  // namespace expertadvice
