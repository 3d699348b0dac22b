/*
 * Turns a table view into a decision. Each choosing function builds a BotBrain over the caller's
 * view and a local BotDecision, runs one strategy and settles the picked card as a hand position,
 * so log lines and requested effects gather in that one object. Choosing changes no knowledge: the
 * asked suit and the void are stored only by ApplyKnowledge.
 */
#include "bots/rules/BotDecision.h"

#include "bots/rules/BotBrain.h"
#include "engine/Log.h"

namespace bots {

std::string LogLine::str() const {
  std::string s(head);
  if (numbers >= 1) s += std::to_string(first);
  if (numbers >= 2) {
    s += middle;
    s += std::to_string(second);
  }
  return s;
}

std::vector<std::string> BotDecision::logText() const {
  std::vector<std::string> text;
  text.reserve(std::size_t(logCount));
  for (const LogLine& l : lines()) text.push_back(l.str());
  return text;
}

namespace {

void settleCard(const BotBrain& brain, BotDecision& d, CardValue* card) {
  // Card and position stay in step: a pointer that is no entry of the hand gives -1 and null, as
  // does a null pick.
  d.handIndex = card != nullptr ? brain.indexOf(card) : -1;
  d.card = d.handIndex >= 0 ? card : nullptr;
}

}  // namespace

BotDecision ChooseCard(const BotView& view) {
  BotDecision d;
  BotBrain brain(view, d);
  // With N = 4, k = 0 leads, 1 and 2 are middle turns, and 3 is the last.
  const int k = int(view.trick.size());
  const int n = view.helper->N;
  CardValue* card = nullptr;
  if (view.Hakam == 0) {
    if (k == 0) {
      d.dispatched = "FirstTurnBeforeHakam";
      card = brain.FirstTurnBeforeHakam();
    } else if (k < n - 1) {
      d.dispatched = "MiddleTurnBeforeHakam";
      card = brain.MiddleTurnBeforeHakam();
    } else {
      d.dispatched = "LastTurnBeforeHakam";
      card = brain.LastTurnBeforeHakam();
    }
  } else {
    if (k == 0) {
      d.dispatched = "FirstTurnAfterHakam";
      card = brain.FirstTurnAfterHakam();
    } else if (k < n - 1) {
      d.dispatched = "MiddleTurnAfterHakam";
      card = brain.MiddleTurnAfterHakam();
    } else {
      d.dispatched = "LastTurnAfterHakam";
      card = brain.LastTurnAfterHakam();
    }
  }
  settleCard(brain, d, card);
  return d;
}

BotDecision ThrowHakamCard(const BotView& view) {
  BotDecision d;
  BotBrain brain(view, d);
  d.dispatched = "ThrowHakamCard";
  settleCard(brain, d, brain.ThrowHakamCard());
  return d;
}

BotDecision ChooseCardToHide(const BotView& view) {
  BotDecision d;
  BotBrain brain(view, d);
  d.dispatched = "HideCard";
  d.strategy = "GetAnyCardThanJoker";
  settleCard(brain, d, brain.GetAnyCardThanJoker());
  return d;
}

void ApplyKnowledge(BotKnowledge& helper, const BotDecision& decision, int pId) {
  if (decision.askedSuit != 0 && helper.GetMangeliUttr(pId) == 0)
    helper.addToMangeliUtter(decision.askedSuit, pId);
  // 0 is a real value here, the joker suit, so absence is tested against kNoSuit.
  if (decision.missingSuit != BotDecision::kNoSuit) helper.addInfo(decision.missingSuit, pId);
}

void WriteLog(const BotDecision& decision) {
  // Skips building the strings when nobody listens.
  if (!engine::Log::HasReceivers()) return;
  for (const LogLine& l : decision.lines()) engine::Log::Write(l.str());
}

}  // namespace bots
