/*
 * Fills one achievement row and pays its reward. setUpAchivement copies the definition into the
 * row, reads the stored record and derives progress, goal and button state from it; it has to run
 * before claimAchivement, which relies on isDone and nameId. Claiming reads the record again,
 * writes coins and claimed state together, and only then refreshes the coin display and plays the
 * effects.
 */
#include "progress/panels/AchievemetItem.h"

#include "engine/Log.h"
#include "engine/Settings.h"
#include "progress/UserPrefs.h"
#include "progress/panels/UserProfileManager.h"
#include "progress/rules/QuestRules.h"
#include "shell/LocalizationManager.h"
#include "shell/LocalizedText.h"
#include "shell/MenuBehavior.h"
#include "shell/SoundManager.h"

namespace {

// Shows the text of `key` on `label`, in the chosen language from now on.
void showKey(engine::Text* label, const std::string& key) {
  if (!label) return;
  auto* localized = label->gameObject()->GetComponent<LocalizedText>();
  // A label without the component gets one, so later calls for the same label reuse it.
  if (!localized) localized = label->gameObject()->AddComponent<LocalizedText>();
  localized->key = key;
  localized->setFonts();
}

engine::Text* buttonText(engine::Button* button) {
  return button ? button->gameObject()->GetComponentInChildren<engine::Text>(true) : nullptr;
}

}  // namespace

void AchievemetItem::OnCloned(const engine::CloneMap& map) {
  map.remap(achivementName);
  map.remap(description);
  map.remap(rewardText);
  map.remap(condition);
  map.remap(claim);
}

void AchievemetItem::saveValue(std::string_view id, QuestRules::Record value) { AchievementRecords::Write(id, value); }

AchievementRecords::Loaded AchievemetItem::getValueFromId(std::string_view id) {
  return AchievementRecords::Read(id);
}

void AchievemetItem::showClaimButton(bool claimed) {
  showKey(buttonText(claim), claimed ? kClaimedKey : kClaimKey);
  // Uses isDone, so that field must be up to date before the call.
  if (claim) claim->interactable = !claimed && isDone;
}

void AchievemetItem::setUpAchivement() {
  // The button stays off until the record has been read and judged.
  if (claim) claim->interactable = false;
  id = achivemet.id;
  nameId = achivemet.nameId;
  reward = achivemet.reward;
  showKey(achivementName, achivemet.name);
  showKey(description, achivemet.description);
  if (rewardText) rewardText->text = LocalizationManager::Number(reward);

  AchievementRecords::Loaded loaded = getValueFromId(nameId);
  if (!loaded.problem.empty()) {
    // Counted as claimed so that nothing is paid twice; written anew in its
    // proper form so that it counts again.
    engine::Log::Write("Achievement record of " + nameId + " cannot be read (" + loaded.problem +
                       "): shown as claimed and written anew");
    // Filled in here as well as stored, so the code below works with the replacement and not with
    // an empty record.
    loaded.record = QuestRules::Record{0, true};
    saveValue(nameId, *loaded.record);
  }
  const QuestRules::RowState row = QuestRules::RowFor(loaded.record, achivemet.condition);
  if (row.rewrite) saveValue(nameId, *row.rewrite);
  progress = loaded.record ? loaded.record->progress : 0;
  isClaimed = loaded.record && loaded.record->isClaimed;
  isDone = row.isDone;
  if (isDone) achivemet.isDone = true;
  if (condition)
    condition->text =
        LocalizationManager::Number(row.shown) + "/" + LocalizationManager::Number(achivemet.condition);
  showClaimButton(isClaimed);
}

void AchievemetItem::claimAchivement() {
  if (!isDone) return;
  // The stored record decides: a second click, or a second row of the same
  // counter, finds it claimed.
  const AchievementRecords::Loaded stored = getValueFromId(nameId);
  // Two rows of one counter show why both are tested: after the first is claimed, the second still
  // has isClaimed false, but the stored record says true and nothing is paid. A counter without a
  // record pays nothing either.
  const bool claimable = !isClaimed && stored.record && !stored.record->isClaimed;
  // Set even when nothing is paid, so a row that was out of date now shows the claimed state.
  isClaimed = true;
  showClaimButton(true);
  if (!claimable) return;
  {
    // The batch spans both writes, so coins and claimed mark belong together; its block closes
    // before anything is displayed.
    engine::Settings::Batch batch;
    UserPrefs::Coins = UserPrefs::Coins + reward;
    // Progress is set to the goal: a counter at 13 with a goal of 10 is stored as 10, claimed.
    saveValue(nameId, QuestRules::Record{achivemet.condition, true});
  }
  engine::Log::Write("Claimed " + nameId + ": " + std::to_string(reward) + " coins");
  if (UserProfileManager::instance) UserProfileManager::instance->updateCoins();
  if (MenuBehavior::instance) MenuBehavior::instance->ShowCoinExplosion();
  SoundManager::PlayEffect(Enums::Sound::CoinCollect);
}
