/*
 * Drives the chest as a cycle. Awake checks the stage lists and the stored stage, and Start
 * launches a countdown that ticks the labels and ends by marking the chest full. Collecting then
 * pays, moves the stage on and launches the next countdown, while a second sequence handles the ad
 * and closes the window. lastCollectTime is the shared index into rewards, minitue and the tiles,
 * so Awake's checks must come before any countdown. elapsedTime is static and outlives the
 * component, which lets a new menu visit resume the count.
 */
#include "progress/panels/MagicChest.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Settings.h"
#include "progress/UserPrefs.h"
#include "progress/rules/ChestRules.h"
#include "services/Admanager.h"
#include "shell/LocalizationManager.h"
#include "shell/SoundManager.h"

MagicChest::MagicChest() : rewards(ChestRules::DefaultRewards()), minitue(ChestRules::DefaultMinutes()) {}

// Gives null when the tile, the child at that path or its Text is absent, so callers need one test
// before writing.
engine::Text* MagicChest::tileText(engine::GameObject* tile, const char* path) {
  engine::GameObject* g = tile ? tile->FindChild(path) : nullptr;
  return g ? g->GetComponent<engine::Text>() : nullptr;
}

void MagicChest::Awake() {
  if (!MakeSingleton(this)) return;
  ChestRules::Stages stages = ChestRules::CheckedStages(rewards, minitue);
  if (!stages.problem.empty())
    engine::Log::Write("MagicChest: " + stages.problem + ": the default stages instead");
  // The checked lists replace the scene's before anything indexes them; later methods read rewards
  // and minitue at lastCollectTime without a bounds test of their own.
  rewards = std::move(stages.rewards);
  minitue = std::move(stages.minutes);
  for (size_t i = 0; i < rewardsGameObj.size() && i < rewards.size(); ++i) {
    if (engine::Text* t = tileText(rewardsGameObj[i], "Timer/text"))
      t->text = ChestRules::StageWaitText(minitue[i]);
    if (engine::Text* t = tileText(rewardsGameObj[i], "Coins/text"))
      t->text = LocalizationManager::Number(rewards[i]);
  }
  const ChestRules::Stage stage = ChestRules::CheckedStage(engine::Settings::GetInt(kStageKey));
  if (!stage.problem.empty()) engine::Log::Write("MagicChest: " + stage.problem);
  lastCollectTime = stage.stage;
  if (coinExplosion) coinExplosion->gameObject()->SetActive(false);
  if (Panel) Panel->SetActive(false);
}

void MagicChest::tint(int32_t stage, engine::Color color) {
  if (stage < 0 || size_t(stage) >= rewardsGameObj.size() || !rewardsGameObj[size_t(stage)]) return;
  if (auto* image = rewardsGameObj[size_t(stage)]->GetComponent<engine::Image>()) image->color = color;
}

void MagicChest::BegainTimer() {
  if (TimerButon) TimerButon->SetActive(true);
  if (collectButton) collectButton->SetActive(false);
  // Takes the highlight off the stage just left. Stage 0 has no tile before it, and when the last
  // stage repeats, its own tile is simply tinted again.
  if (lastCollectTime > 0) tint(lastCollectTime - 1, engine::Color::white());
  tint(lastCollectTime, currentColor);
  // Two countdowns running together would both raise elapsedTime and fill the chest at double
  // speed, so the old one stops first.
  StopSequence(countdown_);
  countdown_ = StartSequence(bieginTimer(minitue[size_t(lastCollectTime)]));
}

engine::Sequence MagicChest::bieginTimer(int32_t minutes) {
  const int32_t total = minutes * 60;
  // Continues from the seconds already counted. For 5 minutes total is 300; with 120 counted on an
  // earlier visit, the first pass makes it 121 and shows 179 left. If the count had already
  // reached 300, the loop is skipped and the chest is full at once. The second is counted before
  // the wait, so the label shows zero for the final second.
  while (elapsedTime < total) {
    ++elapsedTime;
    timeTick(total - elapsedTime);
    co_await engine::WaitForSecondsRealtime(1);
  }
  OnTressureChestFull();
}

void MagicChest::timeTick(int32_t seconds) {
  const std::string left = ChestRules::TimeLeftText(seconds);
  if (engine::GameObject* label = TimerButon ? TimerButon->FindChild("text") : nullptr)
    if (auto* t = label->GetComponent<engine::Text>()) t->text = left;
  if (size_t(lastCollectTime) < rewardsGameObj.size())
    if (engine::Text* t = tileText(rewardsGameObj[size_t(lastCollectTime)], "Timer/text")) t->text = left;
}

void MagicChest::OnTressureChestFull() {
  SoundManager::PlayEffect(Enums::Sound::MagicChestFull);
  if (chest) chest->sprite = chestFull;
  if (TimerButon) TimerButon->SetActive(false);
  if (collectWindowButton) collectWindowButton->SetActive(true);
  if (closeWindowButton) closeWindowButton->SetActive(false);
  const int32_t coins = rewards[size_t(lastCollectTime)];
  if (engine::GameObject* label = collectButton ? collectButton->FindChild("text") : nullptr)
    if (auto* t = label->GetComponent<engine::Text>()) t->text = LocalizationManager::Number(coins);
  if (infoText)
    infoText->text = LocalizationManager::Say("reward_message") + " " + LocalizationManager::Number(coins);
  if (collectButton) collectButton->SetActive(true);
  // Opens the gate that OnCollectTreaure tests; until this point a tap on collect does nothing.
  canCollect = true;
}

void MagicChest::StartAgain() {
  // Must run before the stage is reset, since it needs the old index. BegainTimer would not clear
  // this tile, because at stage 0 it whitens none.
  tint(lastCollectTime, engine::Color::white());
  lastCollectTime = 0;
  elapsedTime = 0;
  canCollect = false;
  if (chest) chest->sprite = chestEmpty;
  if (collectWindowButton) collectWindowButton->SetActive(false);
  if (closeWindowButton) closeWindowButton->SetActive(true);
  BegainTimer();
}

void MagicChest::OnCollectTreaure() {
  if (!canCollect) return;
  // Cleared before paying, so a second tap during the closing delay cannot pay the same stage
  // again.
  canCollect = false;
  const int32_t coins = rewards[size_t(lastCollectTime)];
  const int32_t next = ChestRules::NextStage(lastCollectTime);
  {
    // The coins and the stage they pay for, in one write.
    engine::Settings::Batch batch;
    UserPrefs::Coins = UserPrefs::Coins + coins;
    engine::Settings::SetInt(kStageKey, next);
  }
  if (collectWindowButton) collectWindowButton->SetActive(false);
  if (closeWindowButton) closeWindowButton->SetActive(true);
  if (coinExplosion) {
    coinExplosion->gameObject()->SetActive(true);
    coinExplosion->Play();
  }
  SoundManager::PlayEffect(Enums::Sound::CoinCollect);
  lastCollectTime = next;
  // Has to be zero before BegainTimer. Left at the finished stage's 300, a next stage of 600
  // seconds would start half full, and a repeated last stage would fill at once.
  elapsedTime = 0;
  BegainTimer();
  if (chest) chest->sprite = chestEmpty;
  // The handle is not kept, so the StopSequence in BegainTimer affects the countdown and not this
  // closing sequence.
  StartSequence(ShowAd());
}

engine::Sequence MagicChest::ShowAd() {
  co_await engine::WaitForSeconds(kAdDelaySeconds);
  // The burst ends with collecting, whether an interstitial shows or not.
  if (coinExplosion) {
    coinExplosion->Stop();
    coinExplosion->gameObject()->SetActive(false);
  }
  Admanager* ads = Admanager::Instance;
  if (Admanager::Adsenabled && ads) {
    // The callback can arrive after this component is gone; the lifetime token is tested before
    // `this` is touched.
    auto life = lifetime();
    ads->ShowInterstitial([this, life] {
      if (!life.expired()) endCollecting();
    });
  } else {
    endCollecting();
  }
}

void MagicChest::endCollecting() {
  if (Panel) Panel->SetActive(false);
  if (coinExplosion) {
    coinExplosion->Stop();
    coinExplosion->gameObject()->SetActive(false);
  }
}

void MagicChest::OnCloned(const engine::CloneMap& map) {
  // Taken by reference, so that the remapped pointer lands in the vector and not in a copy.
  for (engine::GameObject*& tile : rewardsGameObj) map.remap(tile);
  map.remap(TimerButon);
  map.remap(collectButton);
  map.remap(Panel);
  map.remap(collectWindowButton);
  map.remap(closeWindowButton);
  map.remap(chest);
  map.remap(infoText);
  map.remap(coinExplosion);
}
