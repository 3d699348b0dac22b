/*
 * Derives today's offer from two stored values, the last claim's date and its streak day, and
 * turns a claim into new values, coins and counters. The display, the button and Claim all go
 * through state(), which settles the stored values against today, so they follow the same rules.
 * Claim writes the new state first and then invokes onClaim inside the same batch; the handler,
 * subscribed in its Start, pays from there. A sequence redraws the open panel so that a change of
 * day shows up.
 */
#include "progress/panels/DailyReward.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Settings.h"
#include "progress/UserPrefs.h"
#include "progress/panels/UserProfileManager.h"
#include "progress/panels/AchievementInterface.h"
#include "progress/panels/DayStamps.h"
#include "progress/rules/DayRules.h"
#include "shell/LocalizationManager.h"
#include "shell/LocalizedText.h"
#include "shell/MenuBehavior.h"
#include "shell/SoundManager.h"

CalendarRules::State DailyRewardCalendar::state() const {
  CalendarRules::State s;
  const int32_t stamp = engine::Settings::GetInt(kLastClaimKey);
  s.lastClaim = daystamps::DayOfStamp(stamp);
  if (!s.lastClaim && stamp != 0)
    engine::Log::Write(std::string(kLastClaimKey) + " holds " + std::to_string(stamp) + ", not a date: day 1 next");
  // With a valid date, a missing or damaged streak day counts as day 1; without one the streak is
  // 0, whatever the day key holds.
  s.streakDay = s.lastClaim ? std::max(engine::Settings::GetInt(kDayKey), 1) : 0;
  return CalendarRules::Settle(s, daystamps::TodayNumber());
}

CalendarRules::Offer DailyRewardCalendar::offer() const {
  return CalendarRules::OfferFor(state(), daystamps::TodayNumber());
}

void DailyRewardCalendar::store(const CalendarRules::State& s) {
  // A state with no claim has no date to write, so both keys stay as they are.
  if (!s.lastClaim) return;
  const engine::LocalDate d = engine::LocalDate::fromDayNumber(*s.lastClaim);
  engine::Settings::SetInt(kLastClaimKey, DayRules::Stamp(d.year, d.month, d.day));
  engine::Settings::SetInt(kDayKey, s.streakDay);
}

void DailyRewardCalendar::Start() {
  // A clock moved back: today counts as claimed, tomorrow is the next day.
  const int32_t stored = engine::Settings::GetInt(kLastClaimKey);
  const CalendarRules::State s = state();
  // True only when settling has moved the date, that is, when the stored claim lies in the future.
  // Unless the corrected date is written, each new day would be settled as claimed again until the
  // clock passed the old date.
  if (s.lastClaim && daystamps::DayOfStamp(stored) != s.lastClaim) store(s);
  Refresh();
  StartSequence(poll());
}

engine::Sequence DailyRewardCalendar::poll() {
  for (;;) {
    co_await engine::WaitForSecondsRealtime(kRefreshSeconds);
    // The loop has no end of its own; while the panel is hidden it only waits.
    if (panel && panel->activeSelf()) Refresh();
  }
}

void DailyRewardCalendar::Claim() {
  const int64_t today = daystamps::TodayNumber();
  const CalendarRules::State s = state();
  // The offer and the stored claim use the same day number, so midnight passing in between cannot
  // part them.
  const CalendarRules::Offer o = CalendarRules::OfferFor(s, today);
  if (!o.available) {
    Refresh();
    return;
  }
  const CalendarRules::CalendarDay reward = CalendarRules::RewardOf(days, o.day);
  {
    // The claim and what its listeners pay for it: one stored step.
    engine::Settings::Batch batch;
    // Stored before the report, so a listener that asks for the offer already finds today claimed.
    store(CalendarRules::Claim(s, today));
    onClaim.Invoke(o.day, reward);
  }
  Refresh();
}

void DailyRewardCalendar::Refresh() {
  const CalendarRules::Offer o = offer();
  // On day 9 the week starts at 8, so cell 0 shows day 8 and cell 1 gets today's frame.
  const int32_t first = CalendarRules::WeekStart(o.day, kWeek);
  for (size_t i = 0; i < cells.size(); ++i) {
    const DayCell& cell = cells[i];
    const int32_t day = first + int32_t(i);
    const CalendarRules::CalendarDay reward = CalendarRules::RewardOf(days, day);
    if (cell.dayLabel) cell.dayLabel->text = LocalizationManager::Say("calendar_day") + " " + std::to_string(day);
    if (cell.picture) cell.picture->sprite = engine::MakeSprite(reward.picture);
    if (cell.amount) cell.amount->text = LocalizationManager::Number(reward.amount);
    // Days before today's are taken; today's is taken once claimed.
    if (cell.taken) cell.taken->SetActive(day < o.day || (day == o.day && !o.available));
    // With day 3 on offer, days 1 and 2 carry the taken mark and day 3 only the frame; after the
    // claim day 3 carries both.
    if (cell.today) cell.today->SetActive(day == o.day);
  }
  if (claimButton) {
    claimButton->interactable = o.available;
    if (auto* label = claimButton->gameObject()->GetComponentInChildren<LocalizedText>(true)) {
      label->key = o.available ? "calendar_collect" : "calendar_tomorrow";
      label->setText();
    }
  }
}

void DailyRewardCalendar::Open() {
  // Filled in before it is shown, so the panel does not appear with an earlier day's contents.
  Refresh();
  if (panel) panel->SetActive(true);
}

void DailyRewardCalendar::Close() {
  if (panel) panel->SetActive(false);
  if (rewardWindow) rewardWindow->SetActive(false);
}

// A clone starts with the original's pointers. A widget field added to the calendar or to DayCell
// needs its line here too, or the clone would draw into the original.
void DailyRewardCalendar::OnCloned(const engine::CloneMap& map) {
  map.remap(panel);
  map.remap(claimButton);
  map.remap(rewardWindow);
  map.remap(rewardPicture);
  map.remap(rewardText);
  for (DayCell& c : cells) {
    map.remap(c.root);
    map.remap(c.dayLabel);
    map.remap(c.picture);
    map.remap(c.amount);
    map.remap(c.taken);
    map.remap(c.today);
  }
  onClaim.remap(map);
}

void DailyRewardHandler::Start() {
  if (!calendar) return;
  calendar->onClaim.AddListener(this, &DailyRewardHandler::OnClaim);
  // The raw pointer cannot tell whether the calendar still exists. This token can, and OnDestroy
  // asks it before touching the event, since either object may be destroyed first.
  calendarLife_ = calendar->lifetime();
}

void DailyRewardHandler::OnDestroy() {
  if (calendar && !calendarLife_.expired()) calendar->onClaim.RemoveListener(this);
}

// Runs inside the batch opened by Claim, so the coins and counters written here are kept together
// with the claim.
void DailyRewardHandler::OnClaim(int32_t day, const CalendarRules::CalendarDay& reward) {
  if (calendar) {
    if (calendar->rewardWindow) calendar->rewardWindow->SetActive(true);
    if (calendar->rewardPicture) calendar->rewardPicture->sprite = engine::MakeSprite(reward.picture);
    if (calendar->rewardText)
      calendar->rewardText->text =
          LocalizationManager::Say("reward_message") + " " + LocalizationManager::Number(reward.amount);
  }
  if (reward.amount >= 1) {
    UserPrefs::Coins = UserPrefs::Coins + reward.amount;
    if (MenuBehavior::instance) MenuBehavior::instance->ShowCoinExplosion();
    SoundManager::PlayEffect(Enums::Sound::CoinCollect);
  }
  // Restarting a streak does not advance "reward" twice for the same days: if day 5 was the last
  // counted and the calendar begins again at 1, days 1 to 5 advance only "dailyReward", and day 6
  // advances both.
  if (UserPrefs::LastRewardedDay == day - 1) {
    AchievementInterface::Increment("reward");
    UserPrefs::LastRewardedDay = day;
  }
  AchievementInterface::Increment("dailyReward");
  engine::Log::Write("Daily reward: day " + std::to_string(day) + ", " + std::to_string(reward.amount) + " coins");
  if (UserProfileManager::instance) UserProfileManager::instance->updateCoins();
}
