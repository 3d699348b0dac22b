#pragma once
// One row of the achievements or the daily-quest board: the definition's
// title, description and reward, its progress ("3/10") and the claim button.
// A claim pays the reward once: the coins and the claimed record are one
// stored write, and a row whose record already says claimed pays nothing.
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/ui/Widgets.h"
#include "progress/AchievementRecords.h"
#include "progress/rules/Achievement.h"

class AchievemetItem : public engine::Component {
 public:
  // Translation keys of the claim button's label.
  static constexpr const char* kClaimKey = "goal_claim";
  static constexpr const char* kClaimedKey = "goal_claimed";

  engine::Text* achivementName = nullptr;
  engine::Text* description = nullptr;
  engine::Text* rewardText = nullptr;
  engine::Text* condition = nullptr;
  engine::Button* claim = nullptr;

  AchievementSystem::Achievement achivemet;
  int32_t id = 0;
  std::string nameId;
  int32_t reward = 0;
  int32_t progress = 0;
  bool isDone = false;
  bool isClaimed = true;

  // Shows the definition and its record (writing the first record, and a
  // counter past its goal back at the goal); the claim button is usable
  // exactly when the goal is reached and the reward not yet taken.
  void setUpAchivement();
  // The claim button.
  void claimAchivement();
  static void saveValue(std::string_view id, QuestRules::Record value);
  static AchievementRecords::Loaded getValueFromId(std::string_view id);

 protected:
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void showClaimButton(bool claimed);
};
