/*
 * Moves achievement counters and keeps the boards in step with them. A counter call goes to
 * AchievementRecords first, and only when that returns true are the living boards rebuilt from the
 * stored records. Rebuilding discards the old rows and lets each new AchievemetItem read its own
 * record, so rows need no separate update.
 */
#include "progress/panels/AchievementInterface.h"

#include "progress/AchievementRecords.h"
#include "progress/panels/AchievemetItem.h"
#include "progress/panels/DailyQuest.h"
#include "progress/rules/QuestRules.h"

namespace {

void rebuildBoards() {
  if (AchievementInterface::instance) AchievementInterface::instance->SetUpAchivement();
  if (DailyQuest::instance) DailyQuest::instance->SetUpQuest();
}

}  // namespace

void AchievementInterface::Increment(std::string_view id) {
  if (AchievementRecords::Increment(id)) rebuildBoards();
}

void AchievementInterface::Decrement(std::string_view id) {
  if (AchievementRecords::Decrement(id)) rebuildBoards();
}

std::string AchievementInterface::recordText(int32_t progress, bool isClaimed) {
  return AchievementRecords::recordText(progress, isClaimed);
}

void AchievementInterface::Awake() { makeShared(instance, this); }

void AchievementInterface::OnDestroy() {
  // A surplus object destroyed by makeShared also ends up here and must not clear the pointer to
  // the instance that stays.
  if (instance == this) instance = nullptr;
}

void AchievementInterface::OnCloned(const engine::CloneMap& map) {
  map.remap(AchievementBoard);
  map.remap(AchivementTemplate);
  map.remap(Content);
  rows_.clear();
}

void AchievementInterface::SetUpAchivement() { buildBoard(achivement); }

void AchievementInterface::OnClose() {
  if (AchievementBoard) AchievementBoard->SetActive(!AchievementBoard->activeSelf());
}

bool AchievementInterface::HasClaimable() const { return anyClaimable(achivement); }

// Reads the stored records and not the rows, so the answer does not depend on a built board. An
// achievement without a record does not count.
bool AchievementInterface::anyClaimable(const std::vector<AchievementSystem::Achievement>& list) {
  for (const AchievementSystem::Achievement& a : list) {
    const AchievementRecords::Loaded loaded = AchievementRecords::Read(a.nameId);
    if (loaded.record && QuestRules::RowFor(loaded.record, a.condition).claimable) return true;
  }
  return false;
}

void AchievementInterface::buildBoard(std::vector<AchievementSystem::Achievement>& list) {
  // Emptied first, because the pointers lead into the rows destroyed below.
  rows_.clear();
  if (!Content) return;
  // Hidden at once (out of layout and input), gone at the end of the frame.
  for (const auto& child : Content->children()) {
    if (child->destroyed()) continue;
    child->SetActive(false);
    engine::GameObject::Destroy(child.get());
  }
  if (!AchivementTemplate) return;
  for (AchievementSystem::Achievement& definition : list) {
    engine::GameObject* row = engine::GameObject::Instantiate(*AchivementTemplate, Content);
    row->SetActive(true);
    auto* item = row->GetComponent<AchievemetItem>();
    // Such a row stays visible but is missing from rows().
    if (!item) continue;
    item->achivemet = definition;
    item->setUpAchivement();
    // The row was given a copy of the definition, so its result has to be carried back to the
    // list.
    if (item->isDone) definition.isDone = true;
    rows_.push_back(item);
  }
}
