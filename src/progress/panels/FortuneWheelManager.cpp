/*
 * Runs the wheel as a small state machine around two stored keys, one for an available spin and
 * one for an unpaid prize. TurnWheel draws the sector, stores the prize and starts turn(), which
 * calls advance each frame; the last step sets the resting angle and pays through GiveAwardByAngle
 * and RewardCoins. Start pays through the same RewardCoins when an earlier run left a prize
 * behind. The coin label is animated by a separate sequence, and a rewarded video leads through
 * videoEnded to AvailSpin, which makes the next spin available.
 */
#include "progress/panels/FortuneWheelManager.h"

#include <string>

#include "content/WheelPrizes.h"
#include "engine/Dispatcher.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "engine/Time.h"
#include "progress/UserPrefs.h"
#include "progress/panels/AchievementInterface.h"
#include "progress/panels/UserProfileManager.h"
#include "progress/rules/WheelRules.h"
#include "services/Admanager.h"
#include "shell/LocalizationManager.h"
#include "shell/MenuBehavior.h"
#include "shell/Toast.h"

namespace {

void toast(const char* key) {
  Toast::ShowToast(LocalizationManager::Say(key), Toast::POSITION::BOTTOM, Toast::LENGTH::MEDIUM);
}

void refreshBalance() {
  if (UserProfileManager::instance) UserProfileManager::instance->updateCoins();
}

}  // namespace

FortuneWheelManager::FortuneWheelManager() : rewardAmout(WheelPrizes()) {}

bool FortuneWheelManager::SpinReady() { return engine::Settings::GetInt(kSpinAvailableKey) > 0; }

void FortuneWheelManager::Awake() {
  if (!MakeSingleton(this)) return;
  // Checked before Start writes the labels, so the sectors show the amounts that will be paid.
  WheelRules::Prizes prizes = WheelRules::CheckedPrizes(rewardAmout, WheelPrizes());
  if (!prizes.problem.empty())
    engine::Log::Write("FortuneWheel: " + prizes.problem + ": the game's prizes instead");
  rewardAmout = std::move(prizes.amounts);
}

void FortuneWheelManager::Start() {
  CheckDate();
  setPrizes();
  payUnfinishedSpin();
}

void FortuneWheelManager::OnClickSpinner() {
  // Makes the next count-up begin at 0. The total in CurrentCoinsAmount is kept.
  PreviousCoinsAmount = 0;
  CheckDate();
}

void FortuneWheelManager::ShowWheel(bool state) {
  if (Spinner) Spinner->SetActive(state);
  if (RewardedCoinText) RewardedCoinText->text = "0";
}

void FortuneWheelManager::CheckDate() {
  // The member is a copy of the stored key, read again here so that the buttons follow the store.
  isSpinAvailable = SpinReady();
  showButtons();
}

void FortuneWheelManager::showButtons() {
  if (spinnButton) spinnButton->SetActive(isSpinAvailable);
  if (watchVideo) watchVideo->SetActive(!isSpinAvailable);
}

void FortuneWheelManager::AvailSpin() {
  isSpinAvailable = true;
  engine::Settings::SetInt(kSpinAvailableKey, 1);
  showButtons();
}

void FortuneWheelManager::setPrizes() {
  engine::GameObject* labels = Circle ? Circle->child(0) : nullptr;
  if (!labels) return;
  // Label i belongs to prize i; the second bound protects against a list shorter than the wheel.
  for (size_t i = 0; i < size_t(WheelRules::kSectors) && i < rewardAmout.size(); ++i)
    setText(rewardAmout[i], labels->child(i));
}

void FortuneWheelManager::setText(int32_t prize, engine::GameObject* label) {
  if (!label) return;
  engine::Text* text = label->GetComponent<engine::Text>();
  if (!text) text = label->GetComponentInChildren<engine::Text>(true);
  if (text) text->text = LocalizationManager::Number(prize);
}

void FortuneWheelManager::TurnWheel() {
  if (isStarted) return;  // one spin at a time
  isSpinAvailable = SpinReady();
  // There is one key for an unpaid prize, so a new spin would overwrite the earlier amount and
  // lose it.
  if (!isSpinAvailable || engine::Settings::GetInt(kUnpaidPrizeKey) > 0) {
    showButtons();
    return;
  }
  currentLerpRotationTime = 0;
  sectorsAngles = WheelRules::SectorAngles();
  const int drawn = engine::Random::Range(0, WheelRules::kSectors);
  finalAngle = WheelRules::FinalAngle(drawn);
  // The prize follows from the draw, not from the animation, so frame timing cannot change it.
  const int32_t prize = prizeAt(WheelRules::PrizeIndexForDraw(drawn));
  isStarted = true;
  StartSequence(turn());
  // The prize is not in the total yet, so this shows only what was won before; RewardCoins starts
  // the count that includes it.
  startCountUp();
  isSpinAvailable = false;
  showButtons();
  // The spin's use, its prize and its count, kept together.
  engine::Settings::Batch batch;
  engine::Settings::SetInt(kSpinAvailableKey, 0);
  engine::Settings::SetInt(kUnpaidPrizeKey, prize);
  AchievementInterface::Increment("spinner");
}

int32_t FortuneWheelManager::prizeAt(int index) {
  // The list is public and can change after Awake's check. Replacing it here keeps an index of 0
  // to 11 within bounds.
  if (rewardAmout.size() != size_t(WheelRules::kSectors)) {
    WheelRules::Prizes prizes = WheelRules::CheckedPrizes(rewardAmout, WheelPrizes());
    engine::Log::Write("FortuneWheel: " + prizes.problem + ": the game's prizes instead");
    rewardAmout = std::move(prizes.amounts);
  }
  return rewardAmout[size_t(index)];
}

engine::Sequence FortuneWheelManager::turn() {
  while (isStarted) {
    co_await engine::WaitForFrame();
    advance(engine::Time::deltaTime());
  }
}

void FortuneWheelManager::advance(float seconds) {
  if (!isStarted) return;
  currentLerpRotationTime += seconds;
  // A frame rarely lands exactly on the end, so the time is cut back: 3.99 s plus a frame of 0.03
  // s gives 4.02, which becomes 4. Clearing isStarted ends the loop in turn(). The resting angle
  // must be set before GiveAwardByAngle, which reads the sector from startAngle, and it is also
  // where the next spin begins.
  if (currentLerpRotationTime > WheelRules::kSpinSeconds) {
    currentLerpRotationTime = WheelRules::kSpinSeconds;
    isStarted = false;
    startAngle = WheelRules::RestingAngle(finalAngle);
    GiveAwardByAngle();
  }
  setAngle(WheelRules::AngleAt(startAngle, finalAngle, currentLerpRotationTime));
}

void FortuneWheelManager::setAngle(float degrees) {
  angle_ = degrees;
  if (Circle) Circle->localRotation = engine::Quat::Euler({0, 0, degrees});
}

void FortuneWheelManager::GiveAwardByAngle() {
  const int index = WheelRules::PrizeIndexAt(startAngle);
  const int32_t decided = engine::Settings::GetInt(kUnpaidPrizeKey);
  // RewardCoins deletes the key, so a second call for the same spin finds 0 and pays nothing.
  if (decided <= 0) {
    engine::Log::Write("FortuneWheel: the spin's prize is paid already");
    return;
  }
  // A mismatch is only logged: the amount stored when the spin started is the one paid.
  if (decided != prizeAt(index))
    engine::Log::Write("FortuneWheel: sector " + std::to_string(index) + " shows " +
                       std::to_string(prizeAt(index)) + ", the spin decided " + std::to_string(decided));
  RewardCoins(decided);
}

void FortuneWheelManager::RewardCoins(int32_t awardCoins) {
  // A running total, not the single prize: 100 won after 50 makes 150, and the label counts from
  // 50 to 150, or from 0 if OnClickSpinner has reset the start.
  CurrentCoinsAmount += awardCoins;
  {
    // The coins and the end of the spin's claim, in one write.
    engine::Settings::Batch batch;
    // Were these two writes separate, a stop between them could leave the prize paid but still
    // owed, and the next start would pay it again.
    UserPrefs::Coins = UserPrefs::Coins + awardCoins;
    engine::Settings::DeleteKey(kUnpaidPrizeKey);
  }
  if (RewardedCoinText) RewardedCoinText->text = LocalizationManager::Number(awardCoins);
  startCountUp();
  refreshBalance();
  if (MenuBehavior::instance) MenuBehavior::instance->ShowCoinExplosion();
}

void FortuneWheelManager::payUnfinishedSpin() {
  const int32_t unpaid = engine::Settings::GetInt(kUnpaidPrizeKey);
  // An absent key reads as 0, meaning nothing is owed. A turning wheel pays its own prize when it
  // stops.
  if (unpaid == 0 || isStarted) return;
  if (unpaid < 0) {
    engine::Log::Write("FortuneWheel: stored prize " + std::to_string(unpaid) + " is no prize: dropped");
    engine::Settings::DeleteKey(kUnpaidPrizeKey);
    return;
  }
  engine::Log::Write("FortuneWheel: paying " + std::to_string(unpaid) + " coins of a spin that did not end");
  RewardCoins(unpaid);
}

void FortuneWheelManager::startCountUp() {
  // Two counts running at once would write different numbers to the same label. A count stopped
  // early leaves PreviousCoinsAmount unchanged, so the next one begins from the old start.
  StopSequence(countUp_);
  countUp_ = StartSequence(UpdateCoinsAmount());
}

engine::Sequence FortuneWheelManager::UpdateCoinsAmount() {
  float elapsed = 0;
  while (elapsed < WheelRules::kCountUpSeconds) {
    if (RewardedCoinText)
      RewardedCoinText->text = LocalizationManager::Number(
          WheelRules::CountUpValue(PreviousCoinsAmount, CurrentCoinsAmount, elapsed));
    co_await engine::WaitForEndOfFrame();
    elapsed += engine::Time::deltaTime();
  }
  // The loop can end between two values, so the exact total is written last and becomes the next
  // count's start.
  PreviousCoinsAmount = CurrentCoinsAmount;
  if (RewardedCoinText) RewardedCoinText->text = LocalizationManager::Number(CurrentCoinsAmount);
}

void FortuneWheelManager::onRewardAdsee() {
  Admanager* ads = Admanager::Instance;
  if (!Admanager::Adsenabled || !ads) {
    toast("no_rewarded_video");
    return;
  }
  // The video may end on another thread: its result is handed to the frame loop.
  ads->ShowRewardedvideo([this, life = lifetime()] {
    engine::MainThreadDispatcher::Enqueue([this, life] {
      // The wheel may be destroyed while the video plays or while this call is queued, so its
      // lifetime is tested here, just before the first use of the object.
      if (!life.expired()) videoEnded(Admanager::isrewarded);
    });
  });
  CheckDate();
  if (gameObject()->activeInHierarchy()) StartSequence(UpdateUI());
}

// A video without a reward leaves the stored key alone, so a spin that was already available stays
// available.
void FortuneWheelManager::videoEnded(bool rewarded) {
  if (!rewarded) {
    toast("something_wrong");
    return;
  }
  toast(kFreeSpinToastKey);
  AvailSpin();
  CheckDate();
}

engine::Sequence FortuneWheelManager::UpdateUI() {
  co_await engine::WaitForSeconds(1);
  AchievementInterface::Increment("DailyVideo");
  AchievementInterface::Increment("video");
  refreshBalance();
}

// Covers the five scene pointers of the class; one added later needs a line here, or a clone would
// move the original's wheel or label.
void FortuneWheelManager::OnCloned(const engine::CloneMap& map) {
  map.remap(Spinner);
  map.remap(Circle);
  map.remap(spinnButton);
  map.remap(watchVideo);
  map.remap(RewardedCoinText);
}
