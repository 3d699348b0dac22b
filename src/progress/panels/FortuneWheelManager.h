#pragma once
// The fortune wheel of the main menu: twelve prize sectors on a wheel that a
// spin turns five whole turns and a drawn sector in 4 s, easing in and out,
// then pays the prize under the pointer. A spin is available only after a
// rewarded video watched from the wheel's own button, and spinning uses it up;
// the stored key "isSpinAvailable" keeps it across restarts.
//
// The prize is decided when the spin starts: the spin's use and its prize are
// stored in one write ("isSpinAvailable" = 0, "SpinPrize" = the prize), and
// the payment clears the prize in the same write as the coins. A game closed
// while the wheel turns is paid at the wheel's next start, once.
//
// A spin is refused while the wheel turns, while no spin is available and
// while an earlier prize waits to be paid.
#include <cstdint>
#include <vector>

#include "engine/Component.h"
#include "engine/Singleton.h"
#include "engine/ui/Widgets.h"

class FortuneWheelManager : public engine::Component, public engine::Singleton<FortuneWheelManager> {
 public:
  static constexpr const char* kSpinAvailableKey = "isSpinAvailable";
  // The prize of a spin that has started and is not paid yet (absent: none).
  static constexpr const char* kUnpaidPrizeKey = "SpinPrize";
  static constexpr const char* kFreeSpinToastKey = "free_spin";

  static inline FortuneWheelManager*& _instance = engine::Singleton<FortuneWheelManager>::instance;

  // The wheel panel.
  engine::GameObject* Spinner = nullptr;
  // The turning wheel; its first child holds the twelve sector labels.
  engine::GameObject* Circle = nullptr;
  engine::GameObject* spinnButton = nullptr;
  engine::GameObject* watchVideo = nullptr;
  engine::Text* RewardedCoinText = nullptr;
  // The prize of each sector (a list of any other length than twelve, or
  // with an amount of 0 or less, is replaced by the game's prizes).
  std::vector<int32_t> rewardAmout;
  std::vector<float> sectorsAngles;
  bool isStarted = false;
  float startAngle = 0;
  float finalAngle = 0;
  float currentLerpRotationTime = 0;
  int32_t PreviousCoinsAmount = 0;
  int32_t CurrentCoinsAmount = 0;
  bool isSpinAvailable = false;

  FortuneWheelManager();

  // The control that opens the wheel.
  void OnClickSpinner();
  void ShowWheel(bool state);
  // The spin button.
  void TurnWheel();
  // The watch-video button.
  void onRewardAdsee();

  void CheckDate();
  void AvailSpin();
  void setPrizes();
  void setText(int32_t prize, engine::GameObject* label);
  void GiveAwardByAngle();
  void RewardCoins(int32_t awardCoins);
  engine::Sequence UpdateCoinsAmount();
  engine::Sequence UpdateUI();

  // Whether a spin waits to be taken (the menu's badge).
  static bool SpinReady();
  // The wheel's angle now (degrees about the view axis).
  float wheelAngle() const { return angle_; }

 protected:
  void Awake() override;
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void showButtons();
  // The prize of sector `index` (0 to 11); a list that has lost its twelve
  // entries since the wheel started is replaced by the game's prizes first.
  int32_t prizeAt(int index);
  void setAngle(float degrees);
  // The spin, frame by frame, as a sequence: the menu draws no frames for
  // the wheel while it stands still.
  engine::Sequence turn();
  void advance(float seconds);
  void startCountUp();
  // Pays a prize stored by a spin that did not end in this run.
  void payUnfinishedSpin();
  // On the main thread, once the rewarded video has ended.
  void videoEnded(bool rewarded);

  float angle_ = 0;
  engine::SequenceHandle countUp_{};
};
