#pragma once
// One seat's line on the result popup: avatar, name, winner ring and the
// coins the seat won or lost.
#include <cstdint>

#include "engine/Component.h"
#include "engine/ui/Widgets.h"

class ScoreBoardPlayer : public engine::Component {
 public:
  engine::Image* image = nullptr;
  engine::Text* name = nullptr;
  engine::GameObject* animatedRing = nullptr;
  engine::Text* coins = nullptr;

  // Copies the avatar and name of seat id.
  void set(int id);
  void activeWinnerRing();
  void setCoins(int64_t amt);
  // The coins' colour: green for an amount of 0 or more, red below.
  static engine::Color coinColour(int64_t amount);

 protected:
  void OnCloned(const engine::CloneMap& map) override;
};
