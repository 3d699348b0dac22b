#pragma once
// The trick area: one slot per seat (seat k at index k - 1) in which that
// seat's played card lies.
#include <vector>

#include "engine/Component.h"
#include "engine/Math.h"
#include "engine/Singleton.h"

class TrickHelper : public engine::Component, public engine::Singleton<TrickHelper> {
 public:
  std::vector<engine::GameObject*> trickCards;
  // Tint of the cards played by the opposing team (odd seats).
  engine::Color enemyCardColor{1.0f, 0.85f, 0.85f, 1.0f};

  // Lays card g into the slot of seat pId, at trick-card size.
  void addCardToTricksHand(engine::GameObject* g, int pId);
  // Removes the card lying in each slot.
  void clearTrick();

 protected:
  void Awake() override { MakeSingleton(this); }
  void Start() override { clearTrick(); }
  void OnCloned(const engine::CloneMap& map) override { map.remap(trickCards); }
};
