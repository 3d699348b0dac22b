// The achievements and daily-quest boards on a small board of their own: the
// rows against their records, claims, the day check and today's draw.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Calendar.h"
#include "engine/GameObject.h"
#include "engine/Random.h"
#include "engine/Settings.h"
#include "progress/AchievementRecords.h"
#include "progress/UserPrefs.h"
#include "progress/panels/AchievementInterface.h"
#include "progress/panels/AchievemetItem.h"
#include "progress/panels/DailyQuest.h"
#include "progress/panels/DailyReward.h"
#include "progress/rules/QuestRules.h"
#include "shell/ShellFixture.h"

namespace {

using AchievementSystem::Achievement;
using engine::GameObject;
using engine::Settings;

// 2026-12-25 12:00 UTC.
constexpr int64_t kChristmasNoon = 1798200000;
// The day of kChristmasNoon as year, month and day digits, the form in which LastDayQuest is
// stored. Later dates are therefore larger numbers.
constexpr int32_t kChristmas = 20261225;

// Builds the expected text with AchievementRecords' own writer, so the tests state progress and
// claim without spelling out the format.
std::string record(int progress, bool claimed) { return AchievementRecords::recordText(progress, claimed); }

// The name differs from the id on purpose: a record stored or looked up under the name would not
// be found under nameId.
Achievement def(const std::string& nameId, int goal, int reward = 100) {
  Achievement a;
  a.nameId = nameId;
  a.name = "goal_" + nameId;
  a.condition = goal;
  a.reward = reward;
  return a;
}

// Eight quests "q0" ... "q7", goal 5 each.
std::vector<Achievement> pool() {
  std::vector<Achievement> list;
  for (int i = 0; i < 8; ++i) list.push_back(def("q" + std::to_string(i), 5));
  return list;
}

// A store that remembers which keys each durable step wrote.
class StepStore final : public engine::SettingsStore {
 public:
  std::optional<Value> get(std::string_view key) const override { return memory_.get(key); }
  // A write outside a batch is a durable step of its own; inside one it joins the step that the
  // outermost beginBatch opened.
  void set(std::string_view key, const Value& value) override {
    memory_.set(key, value);
    if (depth_ == 0) steps.push_back({});
    steps.back().insert(std::string(key));
  }
  void remove(std::string_view key) override { memory_.remove(key); }
  void beginBatch() override {
    // Nested batches only raise the depth. Begin, begin, set a, end, set b, end gives the single
    // step {a, b}.
    if (depth_++ == 0) steps.push_back({});
  }
  void endBatch() override { --depth_; }
  // The step that wrote `key` last.
  const std::set<std::string>* stepOf(const std::string& key) const {
    // Searches from the newest step back, since a key may have been written before. The pointer
    // leads into `steps`, so use it before the next write, which can move the vector's contents.
    for (auto it = steps.rbegin(); it != steps.rend(); ++it)
      if (it->count(key)) return &*it;
    return nullptr;
  }
  std::vector<std::set<std::string>> steps;

 private:
  engine::MemorySettingsStore memory_;
  int depth_ = 0;
};

class QuestBoardsTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    // The clock and the random seed are fixed so that the day check and the draw repeat from run
    // to run. The 1000 coins are the base for the balances expected below, such as 1300 after a
    // reward of 300.
    engine::Calendar::setFixed(kChristmasNoon);
    engine::Random::seed(3);
    UserPrefs::Coins = 1000;
  }
  void TearDown() override {
    // The fixed time is global state and would otherwise carry over into later tests.
    engine::Calendar::useSystemClock();
    ShellTest::TearDown();
  }

  // A started board of `Board` with `list`, its rows showing the progress and
  // the claim button.
  template <class Board>
  Board* board(std::vector<Achievement> list) {
    GameObject* g = GameObject::Create("Board");
    GameObject* t = GameObject::CreateTemplate("Row");
    auto* item = t->AddComponent<AchievemetItem>();
    item->condition = GameObject::Create("Condition", t)->AddComponent<engine::Text>();
    GameObject* button = GameObject::Create("Claim", t);
    item->claim = button->AddComponent<engine::Button>();
    GameObject::Create("Label", button)->AddComponent<engine::Text>();
    // The listener is set on the template's item, but a click on a row must claim that row's own
    // reward, so copying the template has to redirect it to the copy.
    item->claim->onClick.AddListener(item, &AchievemetItem::claimAchivement);
    auto* b = g->AddComponent<Board>();
    b->achivement = std::move(list);
    b->Content = GameObject::Create("Content", g);
    b->AchivementTemplate = t;
    // Runs the frame in which the board starts and builds its rows. The list, Content and the
    // template must be in place before it.
    step();
    return b;
  }
  // Searches the current rows. An Increment can replace them, so look a row up again afterwards
  // unless the old one is wanted.
  static AchievemetItem* row(const AchievementInterface* b, std::string_view nameId) {
    for (AchievemetItem* r : b->rows())
      if (r->nameId == nameId) return r;
    return nullptr;
  }
  static std::string label(const AchievemetItem* r) {
    return r->claim->gameObject()->GetComponentInChildren<engine::Text>(true)->text;
  }
  static std::vector<std::string> today(const DailyQuest* q) {
    std::vector<std::string> ids;
    for (const Achievement& a : q->TodayQuest) ids.push_back(a.nameId);
    return ids;
  }
};

TEST_F(QuestBoardsTest, GoalOfTenCountedTwelveTimesShowsTenOfTenAndIsPaidExactlyOnce) {
  AchievementInterface* b = board<AchievementInterface>({def("won10", 10, 300), def("won50", 50)});
  EXPECT_EQ(Settings::GetString("won10"), record(0, false)) << "set-up writes the first record";
  EXPECT_FALSE(b->HasClaimable());
  // Two counts more than the goal: both the text and the stored record must stop at 10, or the row
  // would show 12/10.
  for (int i = 0; i < 12; ++i) AchievementInterface::Increment("won10");
  AchievemetItem* r = row(b, "won10");
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->condition->text, "10/10");
  EXPECT_TRUE(r->claim->interactable);
  EXPECT_EQ(Settings::GetString("won10"), record(10, false)) << "written back at the goal";
  EXPECT_TRUE(b->HasClaimable());
  EXPECT_FALSE(row(b, "won50")->claim->interactable);

  // A row left over from before a rebuild still offers its claim: whichever
  // is clicked first pays, the other finds the record claimed.
  AchievementInterface::Increment("won50");
  AchievemetItem* fresh = row(b, "won10");
  ASSERT_NE(fresh, r);
  fresh->claim->Click();
  fresh->claim->Click();
  // The old row was built while the reward was open, so its own state cannot decide. The claim has
  // to consult the stored record, which leaves 1000 + 300 after three attempts. No step() comes
  // between the rebuild and this call.
  r->claimAchivement();
  EXPECT_EQ(UserPrefs::Coins, 1300);
  EXPECT_EQ(Settings::GetString("won10"), record(10, true));
  EXPECT_EQ(label(fresh), "Claimed");
  EXPECT_FALSE(fresh->claim->interactable);

  // Rebuilt, and counted on past the goal: still claimed, still off.
  AchievementInterface::Increment("won10");
  step();
  EXPECT_EQ(label(row(b, "won10")), "Claimed");
  EXPECT_FALSE(row(b, "won10")->claim->interactable);
  EXPECT_FALSE(b->HasClaimable());
  EXPECT_EQ(UserPrefs::Coins, 1300);
}

TEST_F(QuestBoardsTest, UnreadableRecordsShowClaimedAndAreWrittenAnewSoTheyCountAgain) {
  // The texts fail at different depths: no JSON at all, a progress string that is no number, a
  // progress given as a JSON number, missing fields, and an array instead of an object.
  for (const char* bad : {"not json", R"({"progress":"x","isClaimed":"False"})",
                          R"({"progress":3,"isClaimed":"False"})", "{}", "[1,2]"}) {
    Settings::SetString("won50", bad);
    AchievementInterface* b = board<AchievementInterface>({def("won50", 1, 500)});
    AchievemetItem* r = row(b, "won50");
    ASSERT_NE(r, nullptr) << bad;
    // A damaged record counts as claimed so that it cannot pay a reward a second time. The goal is
    // 1, so the single Increment below reaches it, and still the click leaves the coins at 1000.
    EXPECT_TRUE(r->isClaimed) << bad;
    EXPECT_FALSE(r->claim->interactable) << bad;
    EXPECT_EQ(Settings::GetString("won50"), record(0, true)) << bad;
    AchievementInterface::Increment("won50");
    EXPECT_EQ(Settings::GetString("won50"), record(1, true)) << bad;
    row(b, "won50")->claim->Click();
    EXPECT_EQ(UserPrefs::Coins, 1000) << bad;
    // Destroyed at once so that the next round's board does not share the static Increment with
    // this one.
    GameObject::DestroyImmediate(b->gameObject());
  }
}

TEST_F(QuestBoardsTest, StoredListShowsItsQuestsInItsOrderAndANeverDrawnQuestDropsIncrements) {
  // With today's date stored there is no new day, so the list is used as it stands. Its numbers
  // are positions in the pool: 4, 0, 7 gives q4, q0, q7.
  Settings::SetInt("LastDayQuest", kChristmas);
  Settings::SetString("QuestList", "4,0,7");
  DailyQuest* q = board<DailyQuest>(pool());
  EXPECT_FALSE(q->isNewDay);
  EXPECT_EQ(today(q), (std::vector<std::string>{"q4", "q0", "q7"}));
  ASSERT_EQ(q->rows().size(), 3u);
  EXPECT_EQ(q->rows()[0]->nameId, "q4");
  EXPECT_EQ(q->rows()[2]->nameId, "q7");
  AchievementInterface::Increment("q2");
  AchievementInterface::Increment("q4");
  EXPECT_FALSE(Settings::HasKey("q2"));
  EXPECT_EQ(Settings::GetString("q4"), record(1, false));
  EXPECT_EQ(q->rows()[0]->condition->text, "1/5");
}

TEST_F(QuestBoardsTest, AStoredListThatCannotNameThreeQuestsIsDrawnAgainWithoutAWindBack) {
  // Among these are a list that is too short, an entry that is no number, position 8 in a pool
  // that ends at 7, and a repeated position.
  for (const char* bad : {"4,0", "4,x,7", "4,0,8", "4,4,7", ""}) {
    Settings::SetInt("LastDayQuest", kChristmas);
    Settings::SetString("QuestList", bad);
    Settings::SetString("q1", record(7, true));
    DailyQuest* q = board<DailyQuest>(pool());
    const std::vector<std::string> ids = today(q);
    EXPECT_EQ(std::set<std::string>(ids.begin(), ids.end()).size(), 3u) << bad;
    EXPECT_TRUE(QuestRules::ParseList(Settings::GetString("QuestList"), 8).problem.empty()) << bad;
    // A progress of 7 over a goal of 5 tells the outcomes apart. Not drawn, q1 keeps 7; drawn, its
    // row brings it down to 5. The claim stays either way, whereas a new day would clear it.
    EXPECT_EQ(Settings::GetString("q1"), ids[0] == "q1" || ids[1] == "q1" || ids[2] == "q1" ? record(5, true)
                                                                                              : record(7, true))
        << bad;
    GameObject::DestroyImmediate(q->gameObject());
  }
}

TEST_F(QuestBoardsTest, ANewDayWindsBackEveryPoolQuestRedrawsAndRestartsTheChest) {
  Settings::SetInt("LastDayQuest", 20261224);
  Settings::SetString("QuestList", "4,0,7");
  Settings::SetString("q0", record(5, true));   // claimed yesterday
  Settings::SetString("q1", record(25, false));
  Settings::SetInt("lastTimerCollect", 3);
  DailyQuest* q = board<DailyQuest>(pool());
  EXPECT_TRUE(q->isNewDay);
  EXPECT_EQ(Settings::GetInt("LastDayQuest"), kChristmas);
  EXPECT_EQ(Settings::GetInt("lastTimerCollect"), 0);
  EXPECT_EQ(Settings::GetString("q0"), record(0, false)) << "can be earned again";
  EXPECT_EQ(QuestRules::ParseList(Settings::GetString("QuestList"), 8).positions.size(), 3u);
  const std::vector<std::string> ids = today(q);
  const bool q1Drawn = ids[0] == "q1" || ids[1] == "q1" || ids[2] == "q1";
  // The wind-back takes 10 from q1, 25 to 15, whether or not it is drawn; if it is, its row then
  // holds it at the goal of 5. Which quests the seed draws is left open, so both results are
  // accepted. q0 had only 5 and stops at 0.
  EXPECT_EQ(Settings::GetString("q1"), record(q1Drawn ? 5 : 15, false));
}

TEST_F(QuestBoardsTest, TheDayCheckComparesWholeDatesAndAClockMovedBackIsNoNewDay) {
  struct Case {
    int32_t stored;
    bool newDay;
  };
  // Of the values that do not match today, 20270101 is a real later date and starts no new day,
  // while 0 and 99999999 are no dates at all and do. A stored 25 matches today's day of the month;
  // 24 does not.
  const Case cases[] = {
      {kChristmas, false}, {20261125, true},  // the same day of the month a month before
      {20251225, true},    {20261224, true},  {20270101, false},  // the clock went back
      {25, false},         {24, true},        // an older store's day of the month
      {0, true},           {99999999, true},
  };
  for (const Case& c : cases) {
    Settings::SetInt("LastDayQuest", c.stored);
    Settings::SetString("QuestList", "1,2,3");
    DailyQuest* q = board<DailyQuest>(pool());
    EXPECT_EQ(q->isNewDay, c.newDay) << c.stored;
    // Today's date is written back even when no new day begins. Otherwise a stored 20270101 would
    // hold up new days until the clock had passed it.
    EXPECT_EQ(Settings::GetInt("LastDayQuest"), kChristmas) << c.stored;
    GameObject::DestroyImmediate(q->gameObject());
  }
  // After the clock went back, the next day is a new day again.
  engine::Calendar::advance(86400);
  // The loop left 20261225 in the store and the clock now stands one day later, so the dates
  // differ by a real step forward.
  DailyQuest* q = board<DailyQuest>(pool());
  EXPECT_TRUE(q->isNewDay);
}

TEST_F(QuestBoardsTest, ClaimsWriteTheirCoinsAndWhatTheyPayForInOneDurableStep) {
  auto store = std::make_shared<StepStore>();
  auto previous = Settings::SetStore(store);
  // The new store is empty and lacks the coins from SetUp, so the balance is set again.
  UserPrefs::Coins = 1000;
  AchievementInterface* b = board<AchievementInterface>({def("won50", 1, 500)});
  AchievementInterface::Increment("won50");
  row(b, "won50")->claim->Click();
  // Increment wrote this key as well, but the claim wrote it last, so this is the claim's step.
  // With record and coins in one step, an interruption cannot leave a paid reward that can still
  // be claimed.
  const std::set<std::string>* claimStep = store->stepOf("won50");
  ASSERT_NE(claimStep, nullptr);
  EXPECT_TRUE(claimStep->count(std::string(UserPrefs::Coins.key()))) << "the claim's record and its coins";

  GameObject* g = GameObject::Create("Calendar");
  auto* calendar = g->AddComponent<DailyRewardCalendar>();
  calendar->days = {{250, "calendar/coins-1"}};
  g->AddComponent<DailyRewardHandler>()->calendar = calendar;
  step();
  calendar->Claim();
  // The starting 1000, plus 500 for the achievement and 250 for the calendar day.
  EXPECT_EQ(UserPrefs::Coins, 1750);
  const std::set<std::string>* day = store->stepOf(DailyRewardCalendar::kLastClaimKey);
  ASSERT_NE(day, nullptr);
  EXPECT_TRUE(day->count(std::string(UserPrefs::Coins.key()))) << "the day's claim and its coins";
  EXPECT_TRUE(day->count(DailyRewardCalendar::kDayKey));
  Settings::SetStore(previous);
}

}  // namespace
