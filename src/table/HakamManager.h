#pragma once
// The trump badge: shows the declared suit in the middle of the table, then
// keeps it in the top-right corner for the rest of the deal.
#include <vector>

#include "engine/Component.h"
#include "engine/Sequence.h"
#include "engine/Singleton.h"
#include "engine/ui/Widgets.h"

class HakamManager : public engine::Component, public engine::Singleton<HakamManager> {
 public:
  // The badge; its first child shows the suit picture.
  engine::GameObject* hakamDisplay = nullptr;
  // Club, Diamond, Heart, Spade (suit s at index s - 1).
  std::vector<engine::SpriteRef> hakamSprite;

  // Shows trump suit i and takes the power from the jokers of the trick.
  void ShowHakam(int i);

 protected:
  void Awake() override;

 private:
  engine::Sequence badgeAnimation();
};
