#include "app/RewardDrill.h"

#include <sqlite3.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string_view>

#include "app/CommandLine.h"
#include "app/DrillKit.h"
#include "app/StoreJournal.h"
#include "content/ThemeCatalogues.h"
#include "engine/Calendar.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Widgets.h"
#include "progress/AchievementRecords.h"
#include "progress/PlayerStatistics.h"
#include "progress/FirstLaunch.h"
#include "progress/UserPrefs.h"
#include "progress/panels/AchievemetItem.h"
#include "progress/panels/BuyItemManager.h"
#include "progress/panels/DailyQuest.h"
#include "progress/panels/DailyReward.h"
#include "progress/panels/DayStamps.h"
#include "progress/panels/FortuneWheelManager.h"
#include "progress/panels/MagicChest.h"
#include "progress/panels/ThemeItem.h"
#include "progress/panels/ThemeManager.h"
#include "progress/rules/ChestRules.h"
#include "progress/rules/ThemeRules.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/Simulation.h"
#include "services/Admanager.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/DealJournal.h"
#include "table/DealResumeOffer.h"
#include "table/Dealer.h"
#include "table/ScoreBoard.h"
#include "table/rules/DealRecord.h"

namespace {

using engine::GameObject;

constexpr int64_t kDaySeconds = 86400;
// The first day of a fresh store: 2026-12-25, at noon.
constexpr int64_t kFirstNoon = 1798200000;

struct DrillOptions {
  std::string storePath;
  uint64_t seed = 1;
  int actions = 100;
  std::vector<std::string> shown;
};

bool parseArgs(const std::vector<std::string>& args, DrillOptions& out, std::string& error) {
  const auto take = [&](const std::string& arg, const std::string& value) -> drillkit::Taken {
    if (drillkit::Taken t = drillkit::TakeStoreOrSeed(arg, value, out.storePath, out.seed)) return t;
    if (arg == "--show") {
      if (value.empty()) return "a stored key";
      out.shown.push_back(value);
      return "";
    }
    if (arg == "--actions")
      return ParseWholeNumber(value, 0, 1000000, out.actions) ? "" : "a whole number from 0 to 1000000";
    return std::nullopt;
  };
  if (!drillkit::ReadOptions(args, nullptr, take, error)) return false;
  if (out.storePath.empty()) {
    error = "--store PATH is needed";
    return false;
  }
  return true;
}

// One line on stdout, out at once: a kill may come right after it.
template <class... A>
void say(const char* format, A... values) {
  if constexpr (sizeof...(A) == 0)
    std::fputs(format, stdout);
  else
    std::printf(format, values...);
  std::fputc('\n', stdout);
  std::fflush(stdout);
}

// A stored value as one word: "-" when absent, "''" when an empty text.
std::string storedWord(std::string_view key) {
  const std::optional<engine::SettingsStore::Value> value = engine::Settings::Store().get(key);
  if (!value) return "-";
  if (const auto* i = std::get_if<int32_t>(&*value)) return std::to_string(*i);
  if (const auto* f = std::get_if<float>(&*value)) return std::to_string(*f);
  const std::string& text = std::get<std::string>(*value);
  return text.empty() ? "''" : text;
}

// What `PRAGMA integrity_check` finds in the file at path ("ok" when sound).
std::string integrityOf(const std::string& path) {
  sqlite3* db = nullptr;
  std::string found;
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
    found = db ? sqlite3_errmsg(db) : "cannot be opened";
    sqlite3_close(db);
    return found;
  }
  sqlite3_stmt* statement = nullptr;
  if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) != SQLITE_OK) {
    found = sqlite3_errmsg(db);
  } else {
    while (sqlite3_step(statement) == SQLITE_ROW) {
      if (!found.empty()) found += "; ";
      found += reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
    }
  }
  sqlite3_finalize(statement);
  sqlite3_close(db);
  return found;
}

// Every stored value of the file at path, one "held <key> <word>" line each
// in the order of the keys, then "held-end"; false when it cannot be read.
bool sayHeld(const std::string& path) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK;
  sqlite3_stmt* rows = nullptr;
  ok = ok && sqlite3_prepare_v2(db, "SELECT key, kind, value FROM settings ORDER BY key", -1, &rows, nullptr) ==
                 SQLITE_OK;
  int rc = SQLITE_DONE;
  while (ok && (rc = sqlite3_step(rows)) == SQLITE_ROW) {
    const std::string key = reinterpret_cast<const char*>(sqlite3_column_text(rows, 0));
    const std::string kind = reinterpret_cast<const char*>(sqlite3_column_text(rows, 1));
    std::optional<engine::SettingsStore::Value> value;
    if (kind == "int") value = int32_t(sqlite3_column_int64(rows, 2));
    if (kind == "float") value = float(sqlite3_column_double(rows, 2));
    if (kind == "string") {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(rows, 2));
      value = std::string(text ? text : "", std::size_t(sqlite3_column_bytes(rows, 2)));
    }
    say("held %s %s", StoreEscaped(key).c_str(), StoreWord(value).c_str());
  }
  ok = ok && rc == SQLITE_DONE;
  sqlite3_finalize(rows);
  sqlite3_close(db);
  if (ok) say("held-end");
  return ok;
}

// A file moved aside next to the store: the store was found broken.
bool movedAside(const std::string& path) {
  const std::filesystem::path store(path);
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(store.parent_path(), ec))
    if (entry.path().filename().string().rfind(store.filename().string() + ".corrupt-", 0) == 0) return true;
  return false;
}

// The day the stored daily features reached (the later of the calendar's last
// claim and the quests' last day), so that a run goes on where the last one
// stopped instead of moving the clock back.
int64_t continuedNoon() {
  int64_t day = -1;
  for (const char* key : {DailyRewardCalendar::kLastClaimKey, "LastDayQuest"})
    if (const std::optional<int64_t> d = daystamps::DayOfStamp(engine::Settings::GetInt(key)))
      day = std::max(day, *d);
  return day < 0 ? kFirstNoon : day * kDaySeconds + kDaySeconds / 2;
}

void click(engine::Button* button) {
  if (button) button->Click();
}
void click(GameObject* g) {
  if (g) click(g->GetComponent<engine::Button>());
}
void click(const std::string& path) { click(GameObject::Find(path)); }

class Drill {
 public:
  Drill(uint64_t seed) : random_(seed ^ 0x5bd1e9955bd1e995ull) {
    engine_.setUnwatched(true);
    engine::Random::seed(seed);
  }

  // Opens the menu; a spin whose prize an earlier run stored is paid by the
  // wheel's start. False on a fault.
  bool open() {
    acknowledged_ = UserPrefs::Coins;
    say("start balance %lld", static_cast<long long>(acknowledged_));
    say("deals %lld", static_cast<long long>(PlayerStatistics::Load().played()));
    const int32_t stored = engine::Settings::GetInt(FortuneWheelManager::kUnpaidPrizeKey);
    if (stored > 0) say("paying spin %d %s %d -", stored, FortuneWheelManager::kUnpaidPrizeKey, stored);
    // A deal record a kill left must be sound before the menu reads it.
    const std::optional<std::string> text = DealJournal::StoredText();
    std::string why;
    const std::optional<DealRecord> record = text ? DealRecordText::decode(*text, &why) : std::nullopt;
    const int32_t recordStake = engine::Settings::GetInt(DealJournal::kStakeKey);
    if (text && (!record || record->stake != recordStake)) {
      std::fprintf(stderr, "reward-drill: the stored deal record cannot be finished (stake %d): %s\n", recordStake,
                   record ? "another stake" : why.c_str());
      return false;
    }
    visit();
    if (stored > 0 && !acknowledge("spin", stored)) return false;
    if (!record) {
      say("record none");
      return true;
    }
    // The menu offers the deal: finished or given up, at random.
    say("record %d", recordStake);
    GameObject* popup = GameObject::Find("Canvas/UnfinishedDealPopup");
    DealResumeOffer* offer = popup ? popup->GetComponent<DealResumeOffer>() : nullptr;
    if (!offer || !offer->offered()) {
      std::fprintf(stderr, "reward-drill: the menu does not offer the stored deal\n");
      return false;
    }
    if (std::uniform_int_distribution<int>(0, 2)(random_) == 0) {
      say("gave up %d", recordStake);
      offer->GiveUp();
      frames(1);
      return !engine::Settings::HasKey(DealJournal::kRecordKey) && UserPrefs::Coins == acknowledged_;
    }
    say("resuming %d", recordStake);
    const int64_t played = PlayerStatistics::Load().played();
    const int32_t gamesBefore = UserPrefs::GamesPlayed;
    offer->Finish();
    // The stake is in the pot already.
    return playToTheEnd(recordStake, acknowledged_ + recordStake, played, gamesBefore);
  }

  // One action of a random kind; false on a fault.
  bool act() {
    switch (std::uniform_int_distribution<int>(0, 8)(random_)) {
      case 0:
        return spin();
      case 1:
        return collectChest();
      case 2:
        return claimRow(DailyQuest::instance, "QuestsButton", "quest");
      case 3:
        return claimRow(AchievementInterface::instance, "AchievementsButton", "achievement");
      case 4:
        return claimDay();
      case 5:
        return buy();
      case 6:
        visit();
        return true;
      case 7:
        return deal();
      default:
        // A day goes by: the calendar's next day, new quests at the next visit.
        engine::Calendar::advance(kDaySeconds);
        frames(1, 1.0);
        return true;
    }
  }

  int64_t acknowledged() const { return acknowledged_; }

 private:
  void frames(int n, double seconds = 0.1) {
    for (int i = 0; i < n; ++i) engine_.frame(seconds);
  }
  // The menu loaded afresh, as coming back from a table.
  void visit() {
    engine::SceneManager::LoadScene("MainMenu");
    frames(3);
  }
  void openEntry(const char* entry) { click("Canvas/TopBar/" + std::string(entry)); }

  // Said before the button that pays is clicked, with the stored key that
  // records what it pays for, as it is and as the payment leaves it: the
  // balance must still be the one acknowledged last.
  bool announce(const char* kind, int64_t amount, std::string_view key, const std::string& after) {
    if (UserPrefs::Coins != acknowledged_) {
      std::fprintf(stderr, "reward-drill: the balance moved from %lld to %lld without a payment\n",
                   static_cast<long long>(acknowledged_), static_cast<long long>(int64_t(UserPrefs::Coins)));
      return false;
    }
    say("paying %s %lld %.*s %s %s", kind, static_cast<long long>(amount), int(key.size()), key.data(),
        storedWord(key).c_str(), after.c_str());
    return true;
  }
  // Said once the payment has returned: the balance moved by its amount.
  bool acknowledge(const char* kind, int64_t amount) {
    // A write the store did not keep is no payment (the failure is said
    // on stderr).
    if (engine::Settings::WriteFailures() > 0) return false;
    const int64_t balance = UserPrefs::Coins;
    say("paid %s %lld balance %lld", kind, static_cast<long long>(amount), static_cast<long long>(balance));
    if (balance != acknowledged_ + amount) {
      std::fprintf(stderr, "reward-drill: %s of %lld moved the balance from %lld to %lld\n", kind,
                   static_cast<long long>(amount), static_cast<long long>(acknowledged_),
                   static_cast<long long>(balance));
      return false;
    }
    acknowledged_ = balance;
    return true;
  }

  bool spin() {
    FortuneWheelManager* wheel = FortuneWheelManager::instance;
    if (!wheel || wheel->isStarted) return true;
    openEntry("WheelButton");
    // What the watched video grants.
    if (!FortuneWheelManager::SpinReady()) wheel->AvailSpin();
    say("deciding spin");
    click(wheel->spinnButton);
    const int32_t prize = engine::Settings::GetInt(FortuneWheelManager::kUnpaidPrizeKey);
    if (prize <= 0) return true;
    if (!announce("spin", prize, FortuneWheelManager::kUnpaidPrizeKey, "-")) return false;
    for (int i = 0; i < 200 && engine::Settings::HasKey(FortuneWheelManager::kUnpaidPrizeKey); ++i) frames(1);
    return acknowledge("spin", prize);
  }

  bool collectChest() {
    MagicChest* chest = MagicChest::instance;
    if (!chest) return true;
    openEntry("ChestButton");
    // The countdown ticks once a real second.
    for (int i = 0; i < 20 * 60 + 5 && !chest->canCollect; ++i) frames(1, 1.0);
    if (!chest->canCollect) return true;
    // The chest pays the stage the store holds (a new day sets it back).
    const int32_t stored = ChestRules::CheckedStage(engine::Settings::GetInt(MagicChest::kStageKey)).stage;
    if (stored != chest->lastCollectTime) {
      std::fprintf(stderr, "reward-drill: the chest pays stage %d, the store holds stage %d\n",
                   chest->lastCollectTime, stored);
      return false;
    }
    const int32_t coins = chest->rewards[size_t(chest->lastCollectTime)];
    if (!announce("chest", coins, MagicChest::kStageKey,
                  std::to_string(ChestRules::NextStage(chest->lastCollectTime))))
      return false;
    click(chest->collectWindowButton);
    if (!acknowledge("chest", coins)) return false;
    frames(3, 1.0);  // the burst and the window's close
    return true;
  }

  static AchievemetItem* claimable(AchievementInterface* board) {
    for (AchievemetItem* row : board->rows())
      if (row->claim && row->claim->interactable) return row;
    return nullptr;
  }

  // Claims a row of `board` that is done, after taking one toward its goal
  // when none is.
  bool claimRow(AchievementInterface* board, const char* entry, const char* kind) {
    if (!board) return true;
    if (board->AchievementBoard && !board->AchievementBoard->activeSelf()) openEntry(entry);
    AchievemetItem* row = claimable(board);
    if (!row) {
      std::vector<AchievemetItem*> open;
      for (AchievemetItem* r : board->rows())
        if (!r->isClaimed) open.push_back(r);
      if (open.empty()) return true;
      AchievemetItem* pick = open[std::uniform_int_distribution<size_t>(0, open.size() - 1)(random_)];
      const std::string id = pick->nameId;
      const int32_t missing = pick->achivemet.condition - pick->progress;
      // What playing, spinning or claiming would count.
      for (int32_t i = 0; i < missing; ++i) AchievementInterface::Increment(id);
      frames(1);
      row = claimable(board);
      if (!row) return true;
    }
    if (!announce(kind, row->reward, row->nameId,
                  AchievementRecords::recordText(row->achivemet.condition, true)))
      return false;
    const int32_t reward = row->reward;
    click(row->claim);
    return acknowledge(kind, reward);
  }

  bool claimDay() {
    DailyRewardCalendar* calendar = DailyRewardCalendar::instance;
    if (!calendar) return true;
    if (!calendar->panel || !calendar->panel->activeSelf()) openEntry("DailyRewardButton");
    if (!calendar->CanClaim()) {
      engine::Calendar::advance(kDaySeconds);
      frames(2, 0.6);  // the open calendar looks at the day each second
    }
    const CalendarRules::Offer offer = calendar->offer();
    if (!offer.available) return true;
    const int32_t coins = CalendarRules::RewardOf(calendar->days, offer.day).amount;
    if (!announce("calendar", coins, DailyRewardCalendar::kLastClaimKey,
                  std::to_string(daystamps::TodayStamp())))
      return false;
    click(calendar->claimButton);
    if (!acknowledge("calendar", coins)) return false;
    click("Canvas/DailyRewardWindow/Panel/OkButton");
    calendar->Close();
    return true;
  }

  bool buy() {
    ThemeManager* shop = ThemeManager::instance;
    if (!shop) return true;
    openEntry("ShopButton");
    frames(1);
    const Enums::ThemeItem kind = Enums::ThemeItem(std::uniform_int_distribution<int>(1, 4)(random_));
    const std::vector<ThemeItem*> tiles = shop->Tiles(kind);
    if (tiles.empty()) return true;
    ThemeItem* tile = tiles[std::uniform_int_distribution<size_t>(0, tiles.size() - 1)(random_)];
    click(tile->gameObject());
    GameObject* buyButton = GameObject::Find("Canvas/BuyItemPopup/Panel/BuyButton");
    bool ok = true;
    if (buyButton && buyButton->activeInHierarchy()) {
      const int64_t cost = BuyItemManager::cost;
      const std::string_view key = ThemeRules::BoughtListKey(BuyItemManager::themeItem);
      const std::string after = ThemeRules::DecidePurchase(UserPrefs::Coins, engine::Settings::GetString(key),
                                                           BuyItemManager::id, true, BuyItemManager::cost)
                                    .boughtAfter;
      ok = announce("shop", -cost, key, after) && (click(buyButton), acknowledge("shop", -cost));
    }
    click("Canvas/BuyItemPopup/Panel/CloseButton");
    click("Canvas/ShopLayer/ShopPanel/CloseButton");
    frames(1);
    return ok;
  }

  // A whole deal at a table drawn at random, the human's seat clicking a
  // random card: the stake, the result with its payout and statistics, the
  // count of deals. Then the menu again.
  bool deal() {
    const int packs = std::uniform_int_distribution<int>(1, 4)(random_);
    const int32_t stake = 100 * std::uniform_int_distribution<int32_t>(1, 5)(random_);
    if (UserPrefs::Coins < int64_t(stake)) return true;
    Dealer::deckCount = packs;
    Dealer::hasJoker = packs > 1;
    BoardManager::gameMode = std::uniform_int_distribution<int>(0, 1)(random_) ? Enums::GameMode::Katte
                                                                                   : Enums::GameMode::Hide;
    BoardManager::betAmount = stake;
    const int64_t played = PlayerStatistics::Load().played();
    const int32_t gamesBefore = UserPrefs::GamesPlayed;
    say("dealing %d", stake);
    engine::SceneManager::LoadScene("Game");
    return playToTheEnd(stake, acknowledged_, played, gamesBefore);
  }

  // Plays the table's deal to its end and checks it: `before` is the balance
  // before its stake was taken, `played` the deals in the statistics and
  // `gamesBefore` the count of deals before it.
  bool playToTheEnd(int32_t stake, int64_t before, int64_t played, int32_t gamesBefore) {
    for (int i = 0; i < 100000 && UserPrefs::GamesPlayed == gamesBefore; ++i) {
      if (Card* card = AutoplayHumanClick(HumanDriver::Random)) card->OnCardClick();
      engine_.stepHeadless(1.0 / 8, 1.0 / 60);
    }
    const int winner = ScoreBoard::instance ? ScoreBoard::instance->winnerTeam : 0;
    if (engine::Settings::WriteFailures() > 0) return false;
    const int64_t balance = UserPrefs::Coins;
    say("dealt %d balance %lld", winner, static_cast<long long>(balance));
    const int64_t expected = before - stake + (winner == 1 ? 2 * int64_t(stake) : 0);
    if (winner == 0 || balance != expected || PlayerStatistics::Load().played() != played + 1 ||
        engine::Settings::HasKey(DealJournal::kRecordKey)) {
      std::fprintf(stderr,
                   "reward-drill: a deal of %d coins (winner %d) left the balance at %lld, not %lld, and %lld "
                   "deals in the statistics after %lld (or its record)\n",
                   stake, winner, static_cast<long long>(balance), static_cast<long long>(expected),
                   static_cast<long long>(PlayerStatistics::Load().played()), static_cast<long long>(played));
      return false;
    }
    acknowledged_ = balance;
    visit();
    return true;
  }

  engine::Engine engine_;
  std::mt19937_64 random_;
  int64_t acknowledged_ = 0;
};

}  // namespace

int RewardDrillMain(const std::vector<std::string>& args) {
  DrillOptions options;
  std::string error;
  if (!parseArgs(args, options, error)) {
    std::fprintf(stderr, "lanternrook reward-drill: %s\n", error.c_str());
    return 2;
  }
  engine::Log::SetEnabled(false);
  int64_t writeFailures = 0;
  const std::optional<LockedStore> store =
      drillkit::InstallStore("reward-drill", options.storePath, writeFailures);
  if (!store) return 2;
  if (movedAside(options.storePath)) {
    std::fprintf(stderr, "lanternrook reward-drill: the store %s was found broken and moved aside\n",
                 Quoted(options.storePath).c_str());
    return 1;
  }
  if (const std::string found = integrityOf(options.storePath); found != "ok") {
    std::fprintf(stderr, "lanternrook reward-drill: the store %s fails its integrity check: %s\n",
                 Quoted(options.storePath).c_str(), found.c_str());
    return 1;
  }
  say("integrity ok");
  if (!sayHeld(options.storePath)) {
    std::fprintf(stderr, "lanternrook reward-drill: the values of the store %s cannot be read\n",
                 Quoted(options.storePath).c_str());
    return 1;
  }
  engine::Settings::SetStore(std::make_shared<JournalStore>(store->store, stdout));
  for (const std::string& key : options.shown) say("stored %s %s", key.c_str(), storedWord(key).c_str());
  WriteFirstLaunchValues();
  if (UserPrefs::Language.get().empty()) UserPrefs::Language = "English";
  // No ads: no interstitial after a chest, no video but the wheel's grant.
  engine::Settings::SetInt(Admanager::kAdsEnabledKey, 0);
  Admanager::Adsenabled = false;
  engine::Calendar::setFixed(continuedNoon());

  int status = 0;
  {
    Drill drill(options.seed);
    RegisterMainMenuScene();
    RegisterGameScene();
    bool clean = drill.open();
    for (int i = 0; clean && i < options.actions; ++i) clean = drill.act();
    if (clean) say("end balance %lld", static_cast<long long>(drill.acknowledged()));
    status = clean ? 0 : 1;
  }
  engine::Calendar::useSystemClock();
  engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
  return writeFailures > 0 ? 1 : status;
}
