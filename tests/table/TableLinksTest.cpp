// A table part used without the part it reaches (outside the game scene, or
// with a seat id no seat has) writes one log line naming what is missing and
// does nothing more, instead of following a null pointer.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "bots/Bot.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "table/BoardManager.h"
#include "table/Dealer.h"
#include "table/HakamManager.h"
#include "table/Player.h"
#include "table/ScoreBoardPlayer.h"
#include "table/rules/CardValue.h"

namespace {

// Each lambda calls this only when it is run, which is after the loop below has made that case's
// Engine. The object carries the one component and nothing more, so any board, dealer or bot
// helper the component looks for has not been set up by the case.
template <class T>
T* alone(const char* name) {
  return engine::GameObject::Create(name)->AddComponent<T>();
}

// The step is stored as a function so that building the table runs nothing. The expected text is
// only the start of the line, so a message may go on after it.
struct Case {
  const char* what;
  std::function<void()> run;
  const char* logged;
};

TEST(TableLinks, AStepWithoutThePartItNeedsSaysWhatIsMissing) {
  const Case cases[] = {
      {"the human's turn without a board", [] { EXPECT_FALSE(alone<Player>("Player")->isMyTurn()); },
       "Player.isMyTurn: no BoardManager: the game scene creates it"},
      {"a trick loop whose turn names no seat",
       [] {
         BoardManager* board = alone<BoardManager>("Board");
         // No seats exist here, so any seat number would be missing; 3 is the number the expected
         // line must repeat.
         board->currentTurn = 3;
         board->StartSequence(board->StartGame());
       },
       "BoardManager.StartGame: no seat 3 among the 0 seats: the seats are made by "
       "SetupGameBoard.SpawnBots"},
      {"a seat's hand without a board",
       [] {
         // This is a static member, so the value stays set after the case ends and a later case
         // cannot count on a default.
         Dealer::noOfPlayer = 4;
         EXPECT_EQ(Dealer::handOfSeat(2), nullptr);
       },
       "Dealer.handOfSeat: no BoardManager"},
      {"a dealt card without a dealer",
       [] {
         // The card is static so that its address is still good after the lambda returns, while
         // the frame below runs.
         static CardValue card{1, 5};
         alone<Player>("Player")->addCard(&card);
       },
       "Player.addCard: no Dealer"},
      {"the trump badge without a board", [] { alone<HakamManager>("Hakam")->ShowHakam(1); },
       "HakamManager.ShowHakam: no BoardManager"},
      {"a score line without a board",
       [] {
         Dealer::noOfPlayer = 4;
         alone<ScoreBoardPlayer>("Line")->set(1);
       },
       "ScoreBoardPlayer.set: no BoardManager"},
      {"a bot's turn without a board", [] { EXPECT_FALSE(alone<Bot>("Bot")->isMyTurn()); },
       "Bot.isMyTurn: no BoardManager"},
      {"a bot's dealt card without a dealer",
       [] {
         static CardValue card{2, 9};
         alone<Bot>("Bot")->addCard(&card);
       },
       "Bot.addCard: no Dealer"},
      {"what a bot has shown without the shared record", [] { alone<Bot>("Bot")->addInfo(3); },
       "Bot.addInfo: no BotHelper"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Engine and capture are made anew for each case, so a line logged by one case cannot satisfy
    // the next.
    engine::Engine engine;
    engine::LogCapture log;
    c.run();
    // Work that the step only started, such as the StartGame sequence, gets one frame to go on
    // before the log is read.
    engine.frame(0.1);
    bool found = false;
    // With a start position of 0, rfind can match only at the beginning of the line, which makes
    // this a prefix test. Other lines in the log do no harm.
    for (const std::string& line : log.lines()) found = found || line.rfind(c.logged, 0) == 0;
    EXPECT_TRUE(found) << "no line starting \"" << c.logged << "\"";
  }
}

}  // namespace
