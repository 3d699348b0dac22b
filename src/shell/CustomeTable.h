#pragma once
// The private table: packs, jokers, mode and stake set by hand.
#include "engine/Component.h"
#include "engine/ui/Widgets.h"
#include "table/rules/GameMode.h"

class CustomeTable : public engine::Component {
 public:
  static constexpr int32_t kStartingStake = 1000;

  engine::Toggle* joker = nullptr;
  engine::Toggle* deak1 = nullptr;
  engine::Toggle* deak2 = nullptr;
  engine::Toggle* deak3 = nullptr;
  engine::Toggle* deak4 = nullptr;
  engine::Toggle* katteMode = nullptr;
  engine::Toggle* hideMode = nullptr;
  engine::Slider* betCoinSlider = nullptr;
  engine::Text* coinsText = nullptr;
  engine::GameObject* PrivatetablePopup = nullptr;
  int32_t coins = 0;

  void OnSliderChange();
  // The packs switches' change event: one pack has no jokers, so with one
  // pack the jokers switch shows off and greyed; with more it is back as the
  // player left it.
  void OnPacksChange();
  void OnCreate();
  void SceneConfig(Enums::GameMode mode, int32_t deck, bool hasJoker, int32_t betAmt);

 protected:
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  // The jokers switch as the player set it while it could be changed.
  bool jokersWanted_ = true;
  bool jokersLocked_ = false;
};
