#pragma once
// What the expert (bots/rules/ExpertPlayer) would do for one seat, asked
// with the seat's view of the table (table/TableSight): the card to play
// (or, as hider, the card to hide) and why. The search runs on the
// background worker in the window (engine::BackgroundWork) and at once
// headless; the answer comes back on the main thread into the ExpertAsk the
// asker keeps. An asker that has gone (a seat torn down with its scene) has
// let go of its ExpertAsk, and the late answer is dropped.
//
// The search's seed is made from the view itself: the same table gives the
// same answer, on any thread, and the game's own random sequence is left
// where it was.
#include <cstdint>
#include <memory>

#include "bots/rules/ExpertPlayer.h"
#include "bots/rules/ExpertView.h"

class ExpertAsk {
 public:
  bool ready() const { return ready_; }
  const bots::ExpertDecision& answer() const { return answer_; }
  void give(const bots::ExpertDecision& a) {
    answer_ = a;
    ready_ = true;
  }

 private:
  bots::ExpertDecision answer_;
  bool ready_ = false;
};

namespace expertadvice {

enum class Question { Play, Hide };

// The search's seed for a view: a hash of everything in it.
uint64_t SeedOf(const bots::ExpertView& view);
// Thinks on this thread and answers.
bots::ExpertDecision Think(const bots::ExpertView& view, Question question);
// Starts thinking about `view`; the answer arrives into the returned ask on
// the main thread (at once when no worker runs).
std::shared_ptr<ExpertAsk> Ask(bots::ExpertView view, Question question);

}  // namespace expertadvice
