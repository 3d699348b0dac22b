#include "table/ExpertAdvice.h"

#include <utility>

#include "engine/BackgroundWork.h"
#include "table/rules/TrickRules.h"

namespace expertadvice {
namespace {

// Whether `card` played now would win the trick so far.
bool wouldWin(const SeatSight& s, const CardValue& card) {
  std::vector<CardValue> values;
  values.reserve(s.trick.size() + 1);
  for (const SightPlay& p : s.trick) values.push_back(p.card);
  values.push_back(card);
  std::vector<Move> trick;
  for (std::size_t i = 0; i < s.trick.size(); ++i) trick.emplace_back(&values[i], s.trick[i].seat);
  trick.emplace_back(&values.back(), s.seat);
  return TrickRules::getTrickWinner(trick, s.Hakam, s.hasJoker) == s.seat;
}

ExpertAnswer choose(const SeatSight& s) {
  ExpertAnswer a;
  const HumanRules::CardMask legal = sight::legalCards(s);
  int lowest = -1, lowestWinner = -1;
  for (int i = 0; i < int(s.hand.size()); ++i) {
    if (!legal.test(std::size_t(i))) continue;
    const CardValue& c = s.hand[std::size_t(i)];
    auto lower = [&](int than) {
      if (than < 0) return true;
      const CardValue& o = s.hand[std::size_t(than)];
      if (c.isMindi() != o.isMindi()) return !c.isMindi();
      return c.Rank < o.Rank;
    };
    if (lower(lowest)) lowest = i;
    if (!s.trick.empty() && wouldWin(s, c) && lower(lowestWinner)) lowestWinner = i;
  }
  if (lowestWinner >= 0) {
    a.handIndex = lowestWinner;
    a.reason = ExpertReason::WinsTrick;
  } else if (lowest >= 0) {
    a.handIndex = lowest;
    a.reason = s.trick.empty() ? ExpertReason::LeadsLongSuit : ExpertReason::ThrowsLowest;
  }
  if (a.handIndex >= 0) a.card = s.hand[std::size_t(a.handIndex)];
  return a;
}

ExpertAnswer chooseHidden(const SeatSight& s) {
  ExpertAnswer a;
  for (int i = 0; i < int(s.hand.size()); ++i) {
    const CardValue& c = s.hand[std::size_t(i)];
    if (c.isJoker()) continue;
    if (a.handIndex < 0 || c.Rank < a.card.Rank) {
      a.handIndex = i;
      a.card = c;
    }
  }
  if (a.handIndex >= 0) a.reason = ExpertReason::HidesCard;
  return a;
}

}  // namespace

ExpertAnswer Think(const SeatSight& sight, Question question) {
  return question == Question::Hide ? chooseHidden(sight) : choose(sight);
}

std::shared_ptr<ExpertAsk> Ask(SeatSight sight, Question question) {
  auto ask = std::make_shared<ExpertAsk>();
  engine::BackgroundWork::Run([sight = std::move(sight), question,
                               late = std::weak_ptr<ExpertAsk>(ask)]() -> engine::BackgroundWork::Handover {
    const ExpertAnswer answer = Think(sight, question);
    return [late, answer] {
      if (const std::shared_ptr<ExpertAsk> still = late.lock()) still->give(answer);
    };
  });
  return ask;
}

}  // namespace expertadvice
