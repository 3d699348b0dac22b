#pragma once
// The table's shared record of what each seat has revealed (asked suits,
// voids), the teams and the leader of the trick in progress, for the
// computer players. The record itself is plain (bots::BotKnowledge); this
// component gives it its place in the scene for one deal.
#include <span>

#include "bots/rules/BotDecision.h"
#include "bots/rules/BotKnowledge.h"
#include "engine/Component.h"
#include "engine/Singleton.h"

class BotHelper : public engine::Component, public engine::Singleton<BotHelper> {
 public:
  bots::BotKnowledge knowledge;

  int GetMangeliUttr(int pId) const { return knowledge.GetMangeliUttr(pId); }
  void addToMangeliUtter(int suit, int pId) { knowledge.addToMangeliUtter(suit, pId); }
  bool isKape(int suit, int pId) const;

  // The table as the strategies see it for seat `playerId` holding `hand`
  // (sorted), with its own hidden card while that lies hidden (else null).
  static bots::BotView viewFor(int playerId, std::span<CardValue* const> hand, const CardValue* hiddenCard);

 protected:
  void Awake() override { MakeSingleton(this); }
  // Teams and empty lists for the table's seat count, once every object exists.
  void Start() override;
};
