// The menu's offer to finish a deal cut short: shown only for a stored deal
// that is neither ended nor left through the quit prompt; a record that
// cannot be read or replayed goes with its stake back, once.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "progress/FirstLaunch.h"
#include "progress/UserPrefs.h"
#include "scenes/GameScene.h"
#include "scenes/MainMenuScene.h"
#include "scenes/Simulation.h"
#include "shell/ShellFixture.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/DealJournal.h"
#include "table/DealResumeOffer.h"
#include "table/Dealer.h"
#include "table/GameSettings.h"
#include "table/ScoreBoard.h"
#include "table/rules/DealRecord.h"

namespace {

using engine::GameObject;

constexpr int32_t kStake = 300;

// Plays real deals in the game scene, leaves them at a chosen point and opens the menu on what the
// store then holds. The tests begin with 5000 coins, a stake of 300 and the same table and seed,
// so the coin sums below can be worked out from these.
class DealOfferTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    WriteFirstLaunchValues();
    RegisterMainMenuScene();
    RegisterGameScene();
    UserPrefs::Language = "English";
    UserPrefs::Coins = 5000;
    Dealer::deckCount = 2;
    Dealer::hasJoker = true;
    Dealer::dealerPlyayerId = 0;
    BoardManager::gameMode = Enums::GameMode::Katte;
    BoardManager::betAmount = kStake;
    // toResume is static and outlives a test, so it is emptied here and again in TearDown; a deal
    // left in it could be resumed by the next table.
    DealJournal::toResume.reset();
    engine::Random::seed(41);
  }
  void TearDown() override {
    DealJournal::toResume.reset();
    ShellTest::TearDown();
  }

  static bool stored() { return engine::Settings::HasKey(DealJournal::kRecordKey); }
  // The search includes inactive objects, because a hidden offer is still part of the menu. It
  // returns the first one found, or null if no root holds one.
  static DealResumeOffer* offer() {
    for (GameObject* root : engine::allRootObjects())
      for (DealResumeOffer* o : root->GetComponentsInChildren<DealResumeOffer>(true)) return o;
    return nullptr;
  }
  // False both for a hidden offer and for a scene without one; the first test tells these apart by
  // checking offer() itself.
  static bool offerShown() { return offer() && offer()->gameObject()->activeInHierarchy(); }

  // The tests change the record, the stake or the coins before this call, since opening the menu
  // is what acts on the store.
  void openMenu() {
    engine::SceneManager::LoadScene("MainMenu");
    step();
    step();
  }
  // Plays at the table, the human's seat clicking its first playable card,
  // until `until` holds.
  template <class F>
  bool playUntil(F until, int frames = 20000) {
    // The condition is tested before the click, so no further card is played once it holds. The
    // frame limit turns a deal that hangs into a failed test instead of an endless loop; the call
    // after the loop covers the last frame.
    for (int i = 0; i < frames; ++i) {
      if (until()) return true;
      if (Card* c = AutoplayHumanClick(HumanDriver::Steady)) c->OnCardClick();
      engine_.stepHeadless(1.0 / 8, 1.0 / 60);
    }
    return until();
  }
  // -1 stands for a record that is missing or unreadable, which keeps it apart from a readable one
  // with 0 moves.
  static int storedMoves() {
    const auto r = DealRecordText::decode(engine::Settings::GetString(DealJournal::kRecordKey), nullptr);
    return r ? int(r->moves.size()) : -1;
  }
  // A deal cut short after `moves` moves: the store keeps its record.
  void expectDroppedWhenReplayed(bool humansMove);
  // The number is a lower bound, as more than one move may be stored within a frame. Callers
  // therefore read the record itself where its length matters.
  void cutShortAfter(int moves) {
    engine::SceneManager::LoadScene("Game");
    ASSERT_TRUE(playUntil([&] { return storedMoves() >= moves; }));
  }
};

TEST_F(DealOfferTest, NoStoredDealNoOffer) {
  openMenu();
  // The offer must exist and be hidden; without this check the next line would also pass for a
  // menu that lacks it.
  ASSERT_NE(offer(), nullptr);
  EXPECT_FALSE(offerShown());
}

TEST_F(DealOfferTest, TheStakeAndTheRecordAreStoredTogetherAndADealCutShortIsOffered) {
  engine::SceneManager::LoadScene("Game");
  // Stops at the first frame that has a record, so the coins below show whether the stake of 300
  // had left by then: 5000 - 300 = 4700.
  ASSERT_TRUE(playUntil([] { return stored(); }));
  EXPECT_EQ(UserPrefs::Coins, 5000 - kStake) << "the stake left with the record's first write";
  EXPECT_EQ(engine::Settings::GetInt(DealJournal::kStakeKey), kStake);
  ASSERT_TRUE(playUntil([] { return storedMoves() >= 9; }));
  openMenu();  // as the next start finds it
  EXPECT_TRUE(offerShown());
  EXPECT_EQ(UserPrefs::Coins, 5000 - kStake) << "the offer pays nothing";
}

TEST_F(DealOfferTest, AnEndedDealIsNotOffered) {
  engine::SceneManager::LoadScene("Game");
  // winnerTeam stays 0 until the deal has ended.
  ASSERT_TRUE(playUntil([] { return ScoreBoard::instance && ScoreBoard::instance->winnerTeam != 0; }));
  EXPECT_FALSE(stored());
  EXPECT_FALSE(engine::Settings::HasKey(DealJournal::kStakeKey));
  openMenu();
  EXPECT_FALSE(offerShown());
}

TEST_F(DealOfferTest, ADealLeftThroughTheQuitPromptIsNotOffered) {
  cutShortAfter(5);
  // Read after the stake has left, so equal coins later mean neither a refund nor a second charge.
  const int64_t coins = UserPrefs::Coins;
  GameObject::Find("GameSettings")->GetComponent<GameSettings>()->DoConfirmQuitYes();
  EXPECT_FALSE(stored());
  EXPECT_EQ(UserPrefs::Coins, coins) << "the stake stays lost";
  openMenu();
  EXPECT_FALSE(offerShown());
}

TEST_F(DealOfferTest, GivingUpDropsTheDealAndKeepsTheStakeLost) {
  cutShortAfter(5);
  openMenu();
  ASSERT_TRUE(offerShown());
  const int64_t coins = UserPrefs::Coins;
  offer()->GiveUp();
  EXPECT_FALSE(offerShown());
  EXPECT_FALSE(stored());
  EXPECT_FALSE(engine::Settings::HasKey(DealJournal::kStakeKey));
  EXPECT_EQ(UserPrefs::Coins, coins);
  // Opening the menu afresh shows that the deal is gone from the store and that the offer was not
  // merely hidden.
  openMenu();
  EXPECT_FALSE(offerShown());
}

TEST_F(DealOfferTest, FinishingOpensTheTableThatReplaysTheDeal) {
  cutShortAfter(11);
  // Kept to compare after the replay: the replayed moves must not be appended to the record a
  // second time.
  const std::string record = engine::Settings::GetString(DealJournal::kRecordKey);
  const int64_t coins = UserPrefs::Coins;
  Dealer::deckCount = 4;  // another table chosen since: the record's comes back
  openMenu();
  ASSERT_TRUE(offerShown());
  offer()->Finish();
  ASSERT_TRUE(playUntil([] { return DealJournal::instance && DealJournal::instance->resumed(); }));
  EXPECT_FALSE(DealJournal::instance->replaying())
      << "the replay is over within the frame that built the table";
  EXPECT_FALSE(DealJournal::instance->failed());
  // The table is built from the record, so its 2 decks win over the 4 set above.
  EXPECT_EQ(Dealer::deckCount, 2);
  EXPECT_EQ(UserPrefs::Coins, coins) << "the stake is not taken again";
  EXPECT_EQ(engine::Settings::GetString(DealJournal::kRecordKey), record);
  // The resumed deal has to be playable to its end, and that end clears the record as in a deal
  // that was not interrupted.
  ASSERT_TRUE(playUntil([] { return ScoreBoard::instance && ScoreBoard::instance->winnerTeam != 0; }));
  EXPECT_FALSE(stored());
}

// Records that cannot be read: the stake goes back once and nothing is offered.
TEST_F(DealOfferTest, AnUnreadableRecordIsDroppedWithItsStakeBackOnce) {
  cutShortAfter(3);
  const std::string good = engine::Settings::GetString(DealJournal::kRecordKey);
  std::string otherVersion = good;
  // The replacement has the same length, so the rest of the text keeps its place and a single
  // field differs.
  otherVersion.replace(otherVersion.find(" 1 "), 3, " 9 ");
  std::string flipped = good;
  // A '1' becomes '2' and anything else becomes '1', so the character changes whatever stands
  // there.
  flipped[flipped.size() / 2] = flipped[flipped.size() / 2] == '1' ? '2' : '1';
  for (const std::string& text : {otherVersion, flipped, std::string("deal"), std::string()}) {
    SCOPED_TRACE(text);
    // Coins, record and stake are set anew in each round, because the round before dropped the
    // record and paid the stake back.
    UserPrefs::Coins = 1000;
    engine::Settings::SetString(DealJournal::kRecordKey, text);
    engine::Settings::SetInt(DealJournal::kStakeKey, kStake);
    // Capturing starts before the menu opens, since the line about the dropped record is written
    // while it opens.
    engine::LogCapture log;
    openMenu();
    EXPECT_FALSE(offerShown());
    EXPECT_FALSE(stored());
    EXPECT_EQ(UserPrefs::Coins, 1000 + kStake);
    EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(),
                            [](const std::string& l) { return l.rfind("Deal record dropped", 0) == 0; }));
    openMenu();
    EXPECT_EQ(UserPrefs::Coins, 1000 + kStake) << "given back once";
  }
}

// A record whose text is sound but whose move `at` (from 0) is a card the
// seat does not play there: the table drops it with the stake back and the
// menu opens.
void DealOfferTest::expectDroppedWhenReplayed(bool humansMove) {
  cutShortAfter(12);
  std::optional<DealRecord> r =
      DealRecordText::decode(engine::Settings::GetString(DealJournal::kRecordKey), nullptr);
  ASSERT_TRUE(r.has_value());
  // The human sits at the highest seat number, which equals the number of seats.
  const int human = r->seats();
  // Finds the first move of the wanted kind: the human's if humansMove is true, a computer seat's
  // otherwise. If there is none, the loop ends at size() and the ASSERT below stops before the
  // entry is touched.
  std::size_t at = 0;
  while (at < r->moves.size() && (r->moves[at].seat == human) != humansMove) ++at;
  ASSERT_LT(at, r->moves.size());
  DealRecord::Entry& move = r->moves[at];
  // If the move already is CardValue(4, 14), another card is taken, so the entry changes in both
  // cases.
  move.card = move.card == CardValue(4, 14) ? CardValue(1, 2) : CardValue(4, 14);
  // Encoding the record again makes the text sound, so the menu does offer the deal and the fault
  // comes to light only when the table replays it.
  engine::Settings::SetString(DealJournal::kRecordKey, DealRecordText::encode(*r));
  const int64_t coins = UserPrefs::Coins;
  openMenu();
  ASSERT_TRUE(offerShown());
  offer()->Finish();
  engine::LogCapture log;
  // The wait for "Game" comes first: the menu may still be the active scene at this point, and
  // waiting for "MainMenu" alone could then end before the table was built.
  ASSERT_TRUE(playUntil([] { return engine::SceneManager::activeSceneName() == "Game"; }));
  ASSERT_TRUE(playUntil([] { return engine::SceneManager::activeSceneName() == "MainMenu"; }));
  // The message counts moves from 1, so at = 3 is looked for as "move 4 ". The blank at the end
  // keeps "move 1" from matching "move 12".
  const std::string said = "cannot be replayed: move " + std::to_string(at + 1) + " ";
  EXPECT_TRUE(std::any_of(log.lines().begin(), log.lines().end(), [&](const std::string& l) {
    return l.find(said) != std::string::npos;
  })) << said;
  EXPECT_FALSE(stored());
  // coins was read with the stake already taken, so the refund brings it up by exactly 300.
  EXPECT_EQ(UserPrefs::Coins, coins + kStake);
  EXPECT_FALSE(offerShown());
}

TEST_F(DealOfferTest, AComputerSeatsMoveThatDiffersOnReplayDropsTheRecordWithItsStakeBack) {
  expectDroppedWhenReplayed(false);
}

TEST_F(DealOfferTest, AHumansMoveTheSeatCannotMakeOnReplayDropsTheRecordWithItsStakeBack) {
  expectDroppedWhenReplayed(true);
}

}  // namespace
