#pragma once
// The daily-reward calendar and the game's handler of its claims.
//
// `DailyRewardCalendar` tracks consecutive daily claims in stored keys of its
// own ("DailyRewardLastClaim": the date of the last claim as YYYYMMDD;
// "DailyRewardDay": the calendar day it was, 1, 2, ...), shows a window of the
// week's days with their coins and pictures, and reports each claim through
// `onClaim` with the day and its reward. A claim is written together with
// whatever the report's listeners write (the coins): one stored step.
//
// `DailyRewardHandler` is the game's listener: it shows the reward window,
// credits the coins, advances "reward" (for the day that follows the last
// counted day, `UserPrefs::LastRewardedDay`) and "dailyReward", and refreshes
// the balance.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Singleton.h"
#include "engine/ui/Event.h"
#include "engine/ui/Widgets.h"
#include "progress/rules/CalendarRules.h"

class DailyRewardCalendar : public engine::Component, public engine::Singleton<DailyRewardCalendar> {
 public:
  static constexpr const char* kLastClaimKey = "DailyRewardLastClaim";
  static constexpr const char* kDayKey = "DailyRewardDay";
  static constexpr int32_t kWeek = 7;

  // One day of the window.
  struct DayCell {
    engine::GameObject* root = nullptr;
    engine::Text* dayLabel = nullptr;
    engine::Image* picture = nullptr;
    engine::Text* amount = nullptr;
    engine::GameObject* taken = nullptr;  // the mark of a day claimed
    engine::GameObject* today = nullptr;  // the frame of today's day
  };

  // The week's rewards (scene data); day 8 takes the first again.
  std::vector<CalendarRules::CalendarDay> days;
  engine::GameObject* panel = nullptr;
  std::vector<DayCell> cells;
  engine::Button* claimButton = nullptr;
  // The reward window the handler shows after a claim.
  engine::GameObject* rewardWindow = nullptr;
  engine::Image* rewardPicture = nullptr;
  engine::Text* rewardText = nullptr;

  // The claim report: the calendar day (from 1) and its reward.
  engine::Event<int32_t, const CalendarRules::CalendarDay&> onClaim;

  // What is stored, settled for today (a last claim after today is today's).
  CalendarRules::State state() const;
  CalendarRules::Offer offer() const;
  bool CanClaim() const { return offer().available; }
  // The claim button: claims today's day when it is offered.
  void Claim();
  // Shows the week of today's day: each day's picture and coins, the days
  // taken, today's frame and the button's state. Done on opening, after a
  // claim, and each second while open (a day can begin while it is shown).
  void Refresh();
  static constexpr float kRefreshSeconds = 1;
  void Open();
  void Close();

 protected:
  void Awake() override { MakeSingleton(this); }
  void Start() override;
  void OnCloned(const engine::CloneMap& map) override;

 private:
  void store(const CalendarRules::State& s);
  engine::Sequence poll();
};

class DailyRewardHandler : public engine::Component {
 public:
  DailyRewardCalendar* calendar = nullptr;
  // The handler of one claim.
  void OnClaim(int32_t day, const CalendarRules::CalendarDay& reward);

 protected:
  void Start() override;
  void OnDestroy() override;
  void OnCloned(const engine::CloneMap& map) override { map.remap(calendar); }

 private:
  std::weak_ptr<const Component* const> calendarLife_;
};
