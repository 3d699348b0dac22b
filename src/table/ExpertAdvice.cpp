/*
 * Turns a seat's view into a seed, runs the matching search with it and hands the decision over
 * through a shared ExpertAsk. Both the replaying and the background case go through Think, so the
 * same view leads to the same decision either way. Ask takes the view by value, so the background
 * job owns its copy.
 */
#include "table/ExpertAdvice.h"

#include <utility>

#include "engine/BackgroundWork.h"
#include "table/DealJournal.h"

namespace expertadvice {
namespace {

struct Hash {
  uint64_t h = 1469598103934665603ull;
  void add(int64_t v) {
    for (int i = 0; i < 8; ++i) {
      // A Suit of -1 goes in as eight 0xFF bytes and so stays distinct from 1.
      h ^= uint64_t(v >> (8 * i)) & 0xFFu;
      h *= 1099511628211ull;
    }
  }
  void add(const CardValue& c) {
    add(c.Suit);
    add(c.Rank);
  }
};

}  // namespace

uint64_t SeedOf(const bots::ExpertView& v) {
  Hash h;
  // The order counts: moving or adding a field changes the seeds, and with them possibly the
  // expert's choices.
  for (int64_t x : {int64_t(v.seat), int64_t(v.N), int64_t(v.deckCount), int64_t(v.hasJoker), int64_t(v.mode),
                    int64_t(v.dealer), int64_t(v.hasOwnHidden), int64_t(v.handsPlayed), int64_t(v.Hakam),
                    int64_t(v.hakamSeat), int64_t(v.hakamTrick), int64_t(v.hideCardPlayer),
                    int64_t(v.hiddenShown), int64_t(v.leader), int64_t(v.classicSeats)})
    h.add(x);
  for (const CardValue& c : v.hand) h.add(c);
  h.add(v.ownHidden);
  h.add(v.shownHidden);
  for (const bots::ExpertPlay& p : v.plays) {
    h.add(p.seat);
    h.add(p.card());
  }
  return h.h;
}

bots::ExpertDecision Think(const bots::ExpertView& view, Question question) {
  const uint64_t seed = SeedOf(view);
  return question == Question::Hide ? bots::ExpertChooseCardToHide(view, seed)
                                    : bots::ExpertChooseCard(view, seed);
}

std::shared_ptr<ExpertAsk> Ask(bots::ExpertView view, Question question) {
  auto ask = std::make_shared<ExpertAsk>();
  // A deal being replayed catches up without waiting in real time: the
  // expert thinks at once.
  if (DealJournal::instance && DealJournal::instance->replaying()) {
    ask->give(Think(view, question));
    return ask;
  }
  engine::BackgroundWork::Run([view = std::move(view), question,
                               late = std::weak_ptr<ExpertAsk>(ask)]() -> engine::BackgroundWork::Handover {
    const bots::ExpertDecision answer = Think(view, question);
    // The ask is locked only in the hand-over, so give() runs on the thread that reads ready() and
    // ExpertAsk needs no mutex.
    return [late, answer] {
      if (const std::shared_ptr<ExpertAsk> still = late.lock()) still->give(answer);
    };
  });
  return ask;
}

}  // namespace expertadvice
