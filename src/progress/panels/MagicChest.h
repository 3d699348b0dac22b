#pragma once
// The magic chest of the main menu: six stages of rising wait and reward.
// While the menu is open a countdown of real seconds runs for the current
// stage; when it has run out the chest is full and its coins can be collected.
// Collecting pays the stage's coins together with the move to the next stage
// (the last stage repeats) in one stored write, starts the next countdown, and
// two seconds later shows an interstitial (ads on) before the window closes.
//
// The stage is stored ("lastTimerCollect"); the seconds already waited are
// kept for the whole run (`elapsedTime`, across menu visits) but not across a
// restart. The count only moves by the seconds the countdown has ticked, so
// the wall clock moved either way neither fills nor empties the chest.
//
// A stored stage outside 0 to 5 is read as the nearest stage, and stage lists
// that are not six positive entries each as the default lists; both are
// logged. The coin burst stops when collecting ends, whether or not an
// interstitial was shown.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Singleton.h"
#include "engine/ui/Widgets.h"

class MagicChest : public engine::Component, public engine::Singleton<MagicChest> {
 public:
  static constexpr const char* kStageKey = "lastTimerCollect";
  static constexpr float kAdDelaySeconds = 2;

  static inline MagicChest*& _instance = engine::Singleton<MagicChest>::instance;

  std::vector<int32_t> rewards;
  std::vector<int32_t> minitue;
  int32_t lastCollectTime = 0;
  // Seconds counted toward the current stage, for the whole run.
  static inline int32_t elapsedTime = 0;
  bool canCollect = false;
  engine::Color currentColor{0, 1, 240.0f / 255.0f, 1};
  // One tile per stage with an image and the texts "Timer/text" and "Coins/text".
  std::vector<engine::GameObject*> rewardsGameObj;
  engine::GameObject* TimerButon = nullptr;
  engine::GameObject* collectButton = nullptr;
  engine::GameObject* Panel = nullptr;
  engine::GameObject* collectWindowButton = nullptr;
  engine::GameObject* closeWindowButton = nullptr;
  engine::Image* chest = nullptr;
  engine::SpriteRef chestFull;
  engine::SpriteRef chestEmpty;
  engine::Text* infoText = nullptr;
  engine::ParticleEffect* coinExplosion = nullptr;

  MagicChest();

  // The window's collect button.
  void OnCollectTreaure();
  void BegainTimer();
  engine::Sequence bieginTimer(int32_t minutes);
  void timeTick(int32_t seconds);
  void OnTressureChestFull();
  // The chest starts again at its first stage with a fresh countdown (a new
  // day: the stored stage is set back to it at the same time).
  void StartAgain();
  engine::Sequence ShowAd();

  // Whether the chest is full and waits to be collected (the menu's badge).
  static bool ChestReady() { return instance && instance->canCollect; }

 protected:
  void Awake() override;
  void Start() override { BegainTimer(); }
  void OnCloned(const engine::CloneMap& map) override;

 private:
  static engine::Text* tileText(engine::GameObject* tile, const char* path);
  void tint(int32_t stage, engine::Color color);
  void endCollecting();

  engine::SequenceHandle countdown_{};
};
