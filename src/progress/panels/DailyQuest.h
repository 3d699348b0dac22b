#pragma once
// The daily-quest board: three quests of the pool (`achivement`), drawn again
// on each new day, when every pool counter is also wound back by 10 and the
// magic chest starts again at its first stage. The day is the whole local
// date ("LastDayQuest" holds it as YYYYMMDD), so a gap of whole months is a
// new day; a clock moved back is not (see DayRules). Today's draw is stored
// in "QuestList" as three pool positions ("4,0,7"); a stored list that cannot
// name three quests of the pool is logged and drawn again, without a
// wind-back.
#include <string>
#include <vector>

#include "progress/panels/AchievementInterface.h"

class DailyQuest : public AchievementInterface {
 public:
  static inline DailyQuest* instance = nullptr;
  static inline DailyQuest*& _instance = instance;

  std::vector<AchievementSystem::Achievement> TodayQuest;
  std::string QuestList = "QuestList";
  std::string LastDayQuest = "LastDayQuest";
  bool isNewDay = false;

  void SetUpQuest() { buildBoard(TodayQuest); }
  void UpdateQuest() { SetUpQuest(); }
  // Before the first frame (the menu's badges look as they are built), the
  // stored draw of today, if today has been checked already.
  bool HasClaimable() const override;

 protected:
  void Awake() override { makeShared(instance, this); }
  // The day check, today's quests and the board.
  void Start() override;
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  bool checkDay();
  void drawToday();
  bool started_ = false;
};
