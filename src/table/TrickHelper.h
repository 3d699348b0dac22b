#pragma once
// The trick area: one slot per seat (seat k at index k - 1) in which that
// seat's played card lies. While a trick is on the table the card that wins
// it so far is marked, each card carries the name of the seat that played it,
// and once the trick is complete a caption names the seat that takes it.
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Singleton.h"
#include "engine/ui/Widgets.h"

class TrickHelper : public engine::Component, public engine::Singleton<TrickHelper> {
 public:
  std::vector<engine::GameObject*> trickCards;
  // Tint of the cards played by the opposing team (odd seats).
  engine::Color enemyCardColor{1.0f, 0.85f, 0.85f, 1.0f};
  // The halo laid under the card that currently wins the trick.
  engine::GameObject* winnerMarker = nullptr;
  // One name tag per slot, shown over the lower edge of the card lying there.
  std::vector<engine::GameObject*> seatTags;
  // Shown once every card of a decided trick has landed: who takes it.
  engine::GameObject* winnerCaption = nullptr;

  // Lays card g into the slot of seat pId, at trick-card size.
  void addCardToTricksHand(engine::GameObject* g, int pId);
  // Removes the card lying in each slot (and forgets the decided winner).
  void clearTrick();
  // The trick in play is complete and goes to seat `winner`.
  void showTrickWinner(int winner) { decidedWinner_ = winner; }

  // Whether the card of seat pId has landed in its slot (its flight over).
  bool holdsLandedCard(int pId) const;
  // The seat whose landed card wins the trick so far; 0 while none has landed.
  int markedSeat() const { return markedSeat_; }
  // The seat named as taking the trick; 0 while the caption is not shown.
  int announcedWinner() const { return announced_; }

  // The name shown for seat pId (its name plate's text; "You" for a human
  // without a name); empty for a seat that does not exist.
  static std::string seatName(int pId);

 protected:
  void Awake() override { MakeSingleton(this); }
  void Start() override { clearTrick(); }
  void Update() override;
  bool presentsOnly() const override { return true; }
  bool followsOnly() const override { return true; }
  void OnCloned(const engine::CloneMap& map) override {
    map.remap(trickCards);
    map.remap(winnerMarker);
    map.remap(seatTags);
    map.remap(winnerCaption);
  }

 private:
  std::vector<bool> landed_;  // by seat id - 1
  int decidedWinner_ = 0;
  int markedSeat_ = 0;
  int announced_ = 0;
};
