#pragma once
// The table's shared record of what each seat has revealed (asked suits,
// voids), the teams and the leader of the trick in progress, for the
// computer players. The record itself is plain (bots::BotKnowledge); this
// component gives it its place in the scene for one deal and is the record
// the table tells of the deal (SeatRecord).
#include <span>

#include "bots/rules/BotDecision.h"
#include "bots/rules/BotKnowledge.h"
#include "engine/Component.h"
#include "engine/Singleton.h"
#include "table/SeatRecord.h"

class BotHelper : public engine::Component, public engine::Singleton<BotHelper>, public SeatRecord {
 public:
  // This component, not the record the table tells (SeatRecord::instance).
  using engine::Singleton<BotHelper>::instance;

  bots::BotKnowledge knowledge;

  void trickLeader(int seat) override { knowledge.firstPid = seat; }
  void suitMissing(int seat, int suit) override { knowledge.addInfo(suit, seat); }
  int askedSuit(int seat) const override { return knowledge.GetMangeliUttr(seat); }
  void suitAsked(int seat, int suit) override { knowledge.addToMangeliUtter(suit, seat); }

  bool isKape(int suit, int pId) const;

  // The table as the strategies see it for seat `playerId` holding `hand`
  // (sorted), with its own hidden card while that lies hidden (else null).
  static bots::BotView viewFor(int playerId, std::span<CardValue* const> hand, const CardValue* hiddenCard);

 protected:
  void Awake() override {
    if (MakeSingleton(this)) listen();
  }
  // Teams and empty lists for the table's seat count, once every object exists.
  void Start() override;
};
