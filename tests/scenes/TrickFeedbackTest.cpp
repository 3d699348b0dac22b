// What the table shows about the trick in play and the last one: the card
// winning so far, the names on the trick cards, who takes a complete trick,
// the team of the tens banner, the last-trick view, and the result's look.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Settings.h"
#include "engine/ui/Widgets.h"
#include "progress/UserPrefs.h"
#include "scenes/GameScene.h"
#include "shell/LocalizationManager.h"
#include "support/HumanPlay.h"
#include "support/KeyPress.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/CardModel.h"
#include "table/Dealer.h"
#include "table/LastTrickView.h"
#include "table/Player.h"
#include "table/ScoreBoard.h"
#include "table/TrickHelper.h"
#include "table/rules/TrickRules.h"

namespace {

class Table {
 public:
  Table(int packs, uint64_t seed) {
    previous_ = engine::Settings::SetStore(std::make_shared<engine::MemorySettingsStore>());
    engine::Input::Reset();
    logWas_ = engine::Log::Enabled();
    engine::Log::SetEnabled(false);
    UserPrefs::Coins = 10000;
    Dealer::deckCount = packs;
    Dealer::hasJoker = packs > 1;
    Dealer::dealerPlyayerId = 0;
    BoardManager::gameMode = Enums::GameMode::Katte;
    BoardManager::betAmount = 500;
    engine::Random::seed(seed);
    RegisterGameScene();
    engine::SceneManager::LoadScene("Game");
    engine_.frame(1.0 / 30);
  }
  ~Table() {
    engine::Settings::SetStore(previous_);
    engine::Log::SetEnabled(logWas_);
  }
  Table(const Table&) = delete;
  Table& operator=(const Table&) = delete;

  // The human plays its first clickable card when it is to act.
  static void humanPlays() { testsupport::PlayFirstClickableCard(); }
  // One frame; every fifth is long (0.7 s), so the checks hold with uneven
  // frames.
  void frame() { engine_.frame(++frames_ % 5 == 0 ? 0.7 : 1.0 / 30); }
  void step() {
    humanPlays();
    frame();
  }
  void press(engine::Key key) { testsupport::PressKey(engine_, key); }
  static bool decided() { return ScoreBoard::instance && ScoreBoard::instance->winnerTeam != 0; }

 private:
  std::shared_ptr<engine::SettingsStore> previous_;
  bool logWas_ = true;
  int frames_ = 0;
  engine::Engine engine_;
};

// A landed card lies at rest in its seat's slot.
bool slotHoldsCard(const TrickHelper& area, int seat) {
  engine::GameObject* slot = area.trickCards[std::size_t(seat - 1)];
  const bool landed = area.holdsLandedCard(seat);
  if (landed) {
    EXPECT_EQ(slot->child(0)->localPosition.x, 0.0f) << "seat " << seat;
  }
  return landed;
}

std::string labelOf(engine::GameObject* g) {
  auto* t = g ? g->GetComponentInChildren<engine::Text>(true) : nullptr;
  return t ? t->text : std::string();
}

class TrickOnTheTable : public ::testing::TestWithParam<int> {};

// Through a whole deal: the mark is always on a landed card that wins among
// the landed ones, and moves when a later card takes over; every complete
// trick is announced with the seat that then takes it; every landed card
// carries its seat's name, all names distinct. The table's look is drawn from
// the state a frame starts with, so each frame is checked against the state
// seen just before it.
TEST_P(TrickOnTheTable, MarksTheWinnerAndNamesTheSeats) {
  const int packs = GetParam();
  Table table(packs, 5);
  std::set<int> announcedTricks;
  int announced = 0;
  int takeovers = 0;
  int lastMarked = 0;
  size_t lastTrickSize = 0;
  for (int i = 0; i < 20000 && !Table::decided(); ++i) {
    Table::humanPlays();
    BoardManager* board = BoardManager::instance;
    TrickHelper* area = TrickHelper::instance;
    if (!board || !area) {  // the trick area comes with the seats
      table.frame();
      continue;
    }
    const int seats = int(board->Players.size());
    std::vector<Move> landed;
    std::vector<bool> holds(std::size_t(seats) + 1, false);
    for (int seat = 1; seat <= seats; ++seat) holds[std::size_t(seat)] = slotHoldsCard(*area, seat);
    for (const Move& m : board->currentTrick)
      if (holds[std::size_t(m.playerID)]) landed.push_back(m);
    const int expected = TrickRules::getTrickWinner(landed, board->Hakam, Dealer::hasJoker);
    const int turn = board->currentTurn;
    table.frame();
    const int marked = area->markedSeat();
    ASSERT_EQ(marked, expected);
    ASSERT_EQ(area->winnerMarker->activeSelf(), marked != 0);
    if (marked != 0) {
      EXPECT_EQ(area->winnerMarker->localPosition.x,
                area->trickCards[std::size_t(marked - 1)]->localPosition.x);
      if (lastMarked != 0 && marked != lastMarked && landed.size() == lastTrickSize + 1) ++takeovers;
    }
    lastMarked = marked;
    lastTrickSize = landed.size();

    std::set<std::string> names;
    for (int seat = 1; seat <= seats; ++seat) {
      engine::GameObject* tag = area->seatTags[std::size_t(seat - 1)];
      ASSERT_EQ(tag->activeSelf(), holds[std::size_t(seat)]) << "seat " << seat;
      if (tag->activeSelf()) {
        EXPECT_EQ(labelOf(tag), TrickHelper::seatName(seat));
        EXPECT_FALSE(labelOf(tag).empty());
        names.insert(labelOf(tag));
      }
    }
    EXPECT_EQ(names.size(), landed.size());

    if (area->announcedWinner() != 0) {
      // The whole trick lies on the table and the caption names the seat the
      // board is about to give it to.
      EXPECT_EQ(landed.size(), size_t(seats));
      EXPECT_EQ(area->announcedWinner(), marked);
      EXPECT_EQ(area->announcedWinner(), turn);
      EXPECT_TRUE(area->winnerCaption->activeSelf());
      EXPECT_NE(labelOf(area->winnerCaption).find(TrickHelper::seatName(marked)), std::string::npos);
      announcedTricks.insert(board->handsPlayed);  // set as the trick is decided
      announced = marked;
    } else {
      EXPECT_FALSE(area->winnerCaption->activeSelf());
      if (announced != 0 && board->lastTrickWinner != 0) {
        EXPECT_EQ(board->lastTrickWinner, announced);
        announced = 0;
      }
    }
  }
  ASSERT_TRUE(Table::decided());
  EXPECT_EQ(announcedTricks.size(), 13u);
  EXPECT_GT(takeovers, 0);
}

INSTANTIATE_TEST_SUITE_P(FourSixEightSeats, TrickOnTheTable, ::testing::Values(2, 3, 4));

// The tens banner says which team took them: the line matches the side of
// the seat that took the trick.
TEST(TensBanner, NamesTheTeamThatTookTheTens) {
  Table table(2, 9);
  int seen[3] = {0, 0, 0};
  bool wasShown = false;
  for (int i = 0; i < 20000 && !Table::decided(); ++i) {
    table.step();
    ScoreBoard* score = ScoreBoard::instance;
    const bool shown = score->mindiTakenAnimation->activeSelf();
    if (shown && !wasShown) {
      const int team = BoardManager::instance->lastTrickWinner % 2 == 0 ? 1 : 2;
      // Before a language is chosen the texts are English.
      EXPECT_EQ(score->mindiTeamText->text, team == 1 ? "For your team" : "For the opponents");
      ++seen[team];
    }
    wasShown = shown;
  }
  EXPECT_GT(seen[1] + seen[2], 0);
}

// The result: a won deal has the lit stars and the gold glow, a lost one no
// stars, a cool glow and a pale headline; the last trick's tens banner never
// shows through either.
TEST(ResultLook, WonAndLostDifferAndTheTensBannerGoes) {
  engine::Color wonGlow, lostGlow, wonHead, lostHead;
  for (int team : {1, 2}) {
    Table table(2, 3);
    ScoreBoard* score = ScoreBoard::instance;
    score->mindiTakenAnimation->SetActive(true);
    score->winnerTeam = team;
    score->ShowScoreBoard();
    table.press(engine::Key::Space);
    ASSERT_TRUE(score->winnerAnimationPopup->activeSelf());
    EXPECT_FALSE(score->mindiTakenAnimation->activeSelf()) << "team " << team;
    ASSERT_EQ(score->winnerStars.size(), 3u);
    for (engine::GameObject* star : score->winnerStars) EXPECT_EQ(star->activeSelf(), team == 1);
    (team == 1 ? wonGlow : lostGlow) = score->winnerGlow->color;
    (team == 1 ? wonHead : lostHead) = score->winnerAnimationPanelText->color;
  }
  EXPECT_NE(wonGlow.b, lostGlow.b);
  EXPECT_NE(wonHead.b, lostHead.b);
}

// The last trick: nothing to show before the first trick ends; then the
// button and L open a view of that trick in play order with the seats'
// names and the taker marked; L closes it; after the result it is gone.
TEST(LastTrickView, ShowsTheCompletedTrickOnDemand) {
  Table table(4, 21);
  engine::GameObject* viewObject = engine::GameObject::Find("LastTrickView");
  ASSERT_NE(viewObject, nullptr);
  auto* view = viewObject->GetComponent<LastTrickView>();
  BoardManager* board = BoardManager::instance;
  table.press(engine::Key::L);
  EXPECT_FALSE(view->shown());
  EXPECT_FALSE(view->openButton->activeSelf());

  for (int i = 0; i < 20000 && board->lastTrick.empty(); ++i) table.step();
  ASSERT_EQ(board->lastTrick.size(), 8u);
  table.press(engine::Key::L);
  EXPECT_TRUE(view->openButton->activeSelf());
  ASSERT_TRUE(view->shown());
  int marks = 0;
  for (size_t i = 0; i < view->entries.size(); ++i) {
    const LastTrickView::Entry& e = view->entries[i];
    ASSERT_TRUE(e.root->activeSelf());
    const Move& move = board->lastTrick[i];
    EXPECT_EQ(e.name->text, TrickHelper::seatName(move.playerID));
    const bool dead = move.CV->Suit < 0;
    EXPECT_EQ(e.card->sprite,
              CardModel::instance->getCardFace(dead ? 0 : move.CV->Suit, dead ? 0 : move.CV->Rank));
    EXPECT_EQ(e.mark->activeSelf(), move.playerID == board->lastTrickWinner);
    marks += e.mark->activeSelf() ? 1 : 0;
    if (i > 0) {
      EXPECT_GT(e.root->localPosition.x, view->entries[i - 1].root->localPosition.x);
    }
  }
  EXPECT_EQ(marks, 1);
  table.press(engine::Key::L);
  EXPECT_FALSE(view->shown());
  view->Toggle();  // the button
  EXPECT_TRUE(view->shown());

  for (int i = 0; i < 40000 && !Table::decided(); ++i) table.step();
  table.press(engine::Key::L);
  EXPECT_FALSE(view->shown());
  EXPECT_FALSE(view->openButton->activeSelf());
}

}  // namespace
