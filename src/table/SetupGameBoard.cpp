/*
 * Opens a deal as one timed sequence: table labels, bot seats, stake collection, choice of dealer,
 * then the dealing. SpawnBots fills BoardManager.Players in seat-id order with the human last, and
 * that list must be complete before a seat is looked up in it. ChooseFirstDealer either rotates
 * the dealer id or hands over to DealRandomCard, which settles it with drawn cards; both paths end
 * by starting DistributeToAll on the Dealer. The settings read here are static members of Dealer,
 * BoardManager and TableChoice.
 */
#include "table/SetupGameBoard.h"

#include "engine/GameObject.h"
#include "motion/AnimationManager.h"
#include "shell/LocalizationManager.h"
#include "shell/SoundManager.h"
#include "shell/TableChoice.h"
#include "table/BoardManager.h"
#include "table/BootCollection.h"
#include "table/Card.h"
#include "table/Dealer.h"
#include "table/Player.h"
#include "table/RandomPlayerManager.h"
#include "table/ScoreBoard.h"
#include "table/TableLinks.h"
#include "table/TableSeat.h"
#include "table/TableTrace.h"
#include "table/rules/TableRules.h"

void SetupGameBoard::Awake() {
  // An instance that MakeSingleton turns down stops here, so the board is not set up twice.
  if (!MakeSingleton(this)) return;
  StartSequence(setUpBoard());
}

void SetupGameBoard::ShowTableInfoText() {
  if (deckCountText) deckCountText->text = TableRules::deckCountText(Dealer::deckCount);
  if (gameModeText)
    gameModeText->text = LocalizationManager::Say(TableRules::gameModeKey(BoardManager::gameMode));
  // The key is empty when there is nothing to say about jokers; the label is then blanked instead
  // of looked up.
  const std::string_view joker = TableRules::jokerKey(Dealer::hasJoker);
  if (jokerText) jokerText->text = joker.empty() ? std::string() : LocalizationManager::Say(joker);
  if (botLevelText)
    botLevelText->text = LocalizationManager::Say(
        TableChoice::botLevel == Enums::BotLevel::Expert ? "table_bots_expert" : "table_bots_classic");
}

engine::Sequence SetupGameBoard::setUpBoard() {
  ShowTableInfoText();
  co_await engine::WaitForSeconds(0.5f);
  SpawnBots();
  co_await engine::WaitForSeconds(0.5f);
  SoundManager::PlayEffect(Enums::Sound::ChipCollect);
  AnimationManager* anim =
      tablelinks::need<AnimationManager>("AnimationManager", "SetupGameBoard.setUpBoard");
  // Without the AnimationManager the set-up ends here: no stake is collected, no dealer is chosen
  // and no card is dealt.
  if (!anim) co_return;
  // Awaited, so the dealer is chosen only after the collection has run to its end.
  co_await bootcollection::CollectBootAmount(*anim);
  ChooseFirstDealer();
}

void SetupGameBoard::SpawnBots() {
  constexpr std::string_view step = "SetupGameBoard.SpawnBots";
  BoardManager* board = tablelinks::need<BoardManager>("BoardManager", step);
  Dealer* dealer = tablelinks::need<Dealer>("Dealer", step);
  Player* human = tablelinks::need<Player>("Player", step);
  ScoreBoard* score = tablelinks::need<ScoreBoard>("ScoreBoard", step);
  // All four links are looked up before this test, so each missing one gets its own log line, and
  // nothing has been changed yet when the method gives up.
  if (!board || !dealer || !human || !score) return;
  if (!templateBot) {
    tablelinks::reportMissing(step, "templateBot",
                              "the game scene gives SetupGameBoard its bot seat template");
    return;
  }
  // Built up from empty so that seat id k lands at index k - 1, where tablelinks::seatObject reads
  // it. With n = 4 the bots get ids 1 to 3 at indexes 0 to 2, and the human gets id 4 at index 3.
  board->Players.clear();
  const int n = Dealer::noOfPlayer;
  // The same index picks the trick area and the list of bot positions, so the two must stay in the
  // same order: 0 for four seats, 1 for six, 2 for eight.
  const int layout = TableRules::trickAreaTemplate(n);
  const std::vector<engine::GameObject*>& seats =
      layout == 2 ? eightPlayerTrans : (layout == 1 ? sixPlayerTrans : fourPlayerTrans);
  const int bots = n - 1;
  if (engine::GameObject* area = templateTrickHands[std::size_t(layout)])
    engine::GameObject::Instantiate(*area, dealer->deckTransform);
  const auto& dp = RandomPlayerManager::dp;
  for (int i = 0; i < bots && i < int(seats.size()); ++i) {
    engine::GameObject* seat = engine::GameObject::Instantiate(*templateBot, seats[std::size_t(i)]);
    seat->name = "Bot " + std::to_string(i + 1);
    TableSeat* bot = seat->GetComponent<TableSeat>();
    bot->playerId = i + 1;
    // Bot i takes the i-th entry of dp; when the list is too short the bot falls back to entry 0.
    bot->updatePlayer(i < int(dp.size()) ? dp[std::size_t(i)] : 0);
    if (bot->groupRing)
      bot->groupRing->color = TableRules::isHumansTeam(i + 1) ? userGroupColor : botGroupColor;
    board->Players.push_back(seat);
  }
  human->playerId = n;
  board->Players.push_back(human->gameObject());
  score->setUpScoreBoard();
}

void SetupGameBoard::ChooseFirstDealer() {
  // Id 0 means that no dealer has been chosen yet; seat ids start at 1.
  if (Dealer::dealerPlyayerId == 0) {
    StartSequence(DealRandomCard());
    return;
  }
  Dealer::dealerPlyayerId = TableRules::nextDealer(Dealer::dealerPlyayerId, Dealer::noOfPlayer);
  if (TableTrace* trace = TableTrace::sink()) trace->dealerChosen(Dealer::dealerPlyayerId, false);
  if (Dealer* dealer = tablelinks::need<Dealer>("Dealer", "SetupGameBoard.ChooseFirstDealer"))
    dealer->StartSequence(dealer->DistributeToAll());
}

engine::Sequence SetupGameBoard::DealRandomCard() {
  constexpr std::string_view step = "SetupGameBoard.DealRandomCard";
  Dealer* dealer = tablelinks::need<Dealer>("Dealer", step);
  BoardManager* board = tablelinks::need<BoardManager>("BoardManager", step);
  Player* human = tablelinks::need<Player>("Player", step);
  if (!dealer || !board || !human) co_return;
  const int n = Dealer::noOfPlayer;
  // Filled once, before any card points into it; never resized afterwards.
  drawValues_ = TableRules::creatRandomCards(n);
  co_await engine::WaitForSeconds(1.5f);
  // This extra card gets no value and does not fly; it is destroyed once the draw cards have been
  // launched.
  engine::GameObject* stockCard = dealer->createCard();
  for (int seat = 1; seat <= n && seat <= int(drawValues_.size()); ++seat) {
    engine::GameObject* g = dealer->createCard();
    Card* card = g->GetComponent<Card>();
    // The card holds a pointer, not a copy, and flyDrawCard turns it up at the end of the flight,
    // so the value is set before the flight starts.
    card->CV = &drawValues_[std::size_t(seat - 1)];
    drawCards_.push_back(g);
    engine::GameObject* hand = Dealer::handOfSeat(seat);
    // The loop never waits, so all draw cards set off together. A seat without a hand object has
    // its card fly to where it already is, and it is still turned up there.
    card->StartSequence(flyDrawCard(g, hand ? hand->position() : g->position()));
    SoundManager::PlayEffect(Enums::Sound::CardDeal2);
  }
  engine::GameObject::Destroy(stockCard);
  Dealer::dealerPlyayerId = TableRules::chooseFirstDealer(drawValues_);
  if (TableTrace* trace = TableTrace::sink()) trace->dealerChosen(Dealer::dealerPlyayerId, true);
  // The human holds the highest id, n, and is reached directly; another id is looked up among the
  // seats.
  if (Dealer::dealerPlyayerId == n) {
    if (human->turnStatus) human->turnStatus->SetActive(true);
  } else if (TableSeat* bot = tablelinks::seatOf(board->Players, Dealer::dealerPlyayerId, step);
             bot && bot->turnStatus) {
    bot->turnStatus->SetActive(true);
  }
  // Leaves the 0.35 s flights time to finish and the turned-up cards time to be read before they
  // are removed.
  co_await engine::WaitForSeconds(2.0f);
  if (human->turnStatus) human->turnStatus->SetActive(false);
  for (engine::GameObject* g : drawCards_) engine::GameObject::Destroy(g);
  drawCards_.clear();
  dealer->StartSequence(dealer->DistributeToAll());
}

engine::Sequence SetupGameBoard::flyDrawCard(engine::GameObject* card, engine::Vec3 to) {
  AnimationManager* anim =
      tablelinks::need<AnimationManager>("AnimationManager", "SetupGameBoard.flyDrawCard");
  if (!anim) co_return;
  co_await anim->TranslateDealerCardTo(card, to, 0.35f, AnimationManager::MoveType::Time);
  // Removed in the frame the flight ended: nothing left to turn up.
  if (card->destroyed()) co_return;
  if (auto* c = card->GetComponent<Card>()) {
    c->isFaceUp = true;
    c->ShowCard();
  }
}
