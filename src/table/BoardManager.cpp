/*
 * Drives a deal from the last dealt card to the end of the game as a chain of coroutines. The
 * dealer's event starts StartGame, in Hide mode by way of HideCard; StartGame runs one TurnHandler
 * per seat, then EvaluateTrick, until 13 tricks are done, and then starts GameOver. The steps
 * share currentTurn, currentTrick and handsPlayed, so their order matters. Seats are numbered from
 * 1, and the number equal to Players.size() is the Player singleton.
 */
#include "table/BoardManager.h"

#include <string>

#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "motion/AnimationManager.h"
#include "motion/Rotator.h"
#include "progress/UserPrefs.h"
#include "progress/panels/AchievementInterface.h"
#include "services/Admanager.h"
#include "shell/SoundManager.h"
#include "table/Card.h"
#include "table/DealJournal.h"
#include "table/Dealer.h"
#include "table/HakamManager.h"
#include "table/Player.h"
#include "table/ScoreBoard.h"
#include "table/SeatRecord.h"
#include "table/TableLinks.h"
#include "table/TableSeat.h"
#include "table/TableTrace.h"
#include "table/TrickHelper.h"
#include "table/rules/TableRules.h"
#include "table/rules/TrickRules.h"

void BoardManager::Awake() {
  MakeSingleton(this);
  remainingCards.clear();
}

void BoardManager::OnEnable() {
  Dealer::OnCardDealt.add(this, [this] { OnCardDealt(); });
}

// Removes the handler registered under this pointer, so the dealer's event does not call into a
// disabled board.
void BoardManager::OnDisable() { Dealer::OnCardDealt.remove(this); }

void BoardManager::Start() {
  currentTrick.clear();
  engine::Log::Write("banner ads ");
  if (Admanager::Adsenabled) {
    engine::Log::Write("banner ads show");
    if (auto* ads = Admanager::Instance) {
      // Position and size are set first because RequestBanner takes no arguments.
      ads->bannerpos = engine::ads::AdPosition::TopRight;
      ads->bannersize = engine::ads::AdSize::Banner();
      ads->RequestBanner();
    }
  }
}

// Empties the remaining cards before the new deck is built with them, so none are left from the
// previous deck. The returned reference is valid until the next call, which replaces the deck.
Deck& BoardManager::newDeck(int deckCount, bool hasJoker) {
  remainingCards.clear();
  deck_ = std::make_unique<Deck>(deckCount, hasJoker, remainingCards);
  return *deck_;
}

void BoardManager::OnCardDealt() {
  engine::Log::Write("OnCardDealt");
  SortRemaingCard();
  // Just one of the two is started: HideCard starts StartGame itself when it is done, and starting
  // both would run two deals at once.
  if (gameMode == Enums::GameMode::Hide)
    StartSequence(HideCard());
  else
    StartSequence(StartGame());
}

engine::Sequence BoardManager::StartGame() {
  engine::Log::Write("Game Satrted");
  // EvaluateTrick advances handsPlayed; the loop only reads it.
  while (handsPlayed < 13) {
    currentTrick.clear();
    const int seats = int(Players.size());
    // A seat that cannot act, or a table without seats, ends the deal here
    // (the log says what is missing).
    if (seats == 0 && !seatCanAct("BoardManager.StartGame")) co_return;
    for (int i = 0; i < seats; ++i) {
      // Checked again before each turn, since currentTurn has moved on. Ending here skips
      // GameOver, so the game is not counted.
      if (!seatCanAct("BoardManager.StartGame")) co_return;
      co_await TurnHandler();
    }
    co_await EvaluateTrick();
  }
  StartSequence(GameOver());
}

// Checks all that TurnHandler and HideCard go on to dereference, so both call it first. With 4
// seats, turn 4 needs the Player singleton and turns 1 to 3 need a TableSeat on their object.
bool BoardManager::seatCanAct(std::string_view step) const {
  if (!tablelinks::seatObject(Players, currentTurn, step)) return false;
  if (currentTurn == int(Players.size())) return tablelinks::need<Player>("Player", step) != nullptr;
  return tablelinks::seatOf(Players, currentTurn, step) != nullptr;
}

engine::Sequence BoardManager::TurnHandler() {
  if (!seatCanAct("BoardManager.TurnHandler")) co_return;
  if (currentTurn == int(Players.size()))
    co_await Player::instance->turnHandler();
  else
    co_await Players[std::size_t(currentTurn - 1)]->GetComponent<TableSeat>()->turnHandler();
  // Moves on only after the seat's own coroutine has finished, so turns do not overlap.
  currentTurn = MathUtil::getNextPlayerId(currentTurn, Dealer::noOfPlayer);
}

engine::Sequence BoardManager::EvaluateTrick() {
  if (Dealer::hasJoker && DealJournal::instance) DealJournal::instance->settleTrick(currentTrick, Hakam);
  // Has to be worked out while currentTrick still holds the moves; it is cleared further down.
  const int winner = getTrickWinner();
  if (engine::Log::HasReceivers()) engine::Log::Write("Trick Winner :" + std::to_string(winner));
  // handsPlayed has not been raised yet, so the first trick is traced as number 1.
  if (TableTrace* trace = TableTrace::sink()) trace->trickEvaluated(handsPlayed + 1, winner, currentTrick);
  // The winner leads the next trick, because StartGame begins each round at currentTurn.
  currentTurn = winner;
  if (SeatRecord* record = tablelinks::need<SeatRecord>("SeatRecord", "BoardManager.EvaluateTrick"))
    record->trickLeader(winner);
  handsPlayed += 1;
  if (TrickHelper* area = tablelinks::need<TrickHelper>("TrickHelper", "BoardManager.EvaluateTrick"))
    area->showTrickWinner(winner);
  // Leaves the cards and the winner in view before the score changes and the area is cleared.
  co_await engine::WaitForSeconds(2.5f);
  if (ScoreBoard* score = tablelinks::need<ScoreBoard>("ScoreBoard", "BoardManager.EvaluateTrick"))
    score->updateScore(winner, currentTrick);
  // Saved before the clear below. playedTricks is one flat list while trickWinners gets a single
  // entry per trick: with four moves in each, the third trick fills entries 8 to 11 and its winner
  // is entry 2.
  lastTrick = currentTrick;
  lastTrickWinner = winner;
  playedTricks.insert(playedTricks.end(), currentTrick.begin(), currentTrick.end());
  trickWinners.push_back(winner);
  currentTrick.clear();
  if (TrickHelper* area = tablelinks::need<TrickHelper>("TrickHelper", "BoardManager.EvaluateTrick"))
    area->clearTrick();
  co_await showTrickAnimation(winner);
  SoundManager::PlayEffect(Enums::Sound::CardDeal2);
}

engine::Sequence BoardManager::showTrickAnimation(int winner) {
  constexpr std::string_view step = "BoardManager.showTrickAnimation";
  Dealer* dealer = tablelinks::need<Dealer>("Dealer", step);
  AnimationManager* anim = tablelinks::need<AnimationManager>("AnimationManager", step);
  engine::GameObject* seat = tablelinks::seatObject(Players, winner, step);
  // Tested before the card is created, so an early return leaves no stray card on the table.
  if (!dealer || !anim || !seat) co_return;
  engine::GameObject* card = dealer->createCard();
  // Started but not awaited, so the card turns during its flight; both take 0.3 s, and the card is
  // destroyed after the move.
  anim->StartRotation(*this, card, {0, 0, 180}, 0.3f);
  co_await anim->TranslateTo(card, seat->position(), 0.3f, AnimationManager::MoveType::Time);
  engine::GameObject::Destroy(card);
}

engine::Sequence BoardManager::GameOver() {
  engine::Log::Write("Game Over");
  UserPrefs::GamesPlayed = UserPrefs::GamesPlayed + 1;
  co_await engine::WaitForSeconds(1.0f);
  // A local copy, because shouldShowRateUs may change the flag through its reference; it is
  // written back only if it did.
  int flag = UserPrefs::RateUs;
  const int before = flag;
  if (shouldShowRateUs(UserPrefs::GamesPlayed, flag) && rateUsPopup) rateUsPopup->SetActive(true);
  if (flag != before) UserPrefs::RateUs = flag;
  AchievementInterface::Increment("welcome");
}

// With flag 0 the popup is due at every fifth game: 5, 10, 15. With flag 1 it waits for a multiple
// of 100, then resets the flag to 0, so after game 100 it is due again at 105 unless RateUs has
// set the flag back to 1.
bool BoardManager::shouldShowRateUs(int gamesPlayed, int& rateUsFlag) {
  if (gamesPlayed % 5 == 0 && rateUsFlag == 0) return true;
  if (gamesPlayed % 100 == 0 && rateUsFlag == 1) {
    rateUsFlag = 0;
    return true;
  }
  return false;
}

void BoardManager::addToTrick(engine::GameObject* c, int pId) {
  // The object must exist and carry a Card; pId is the seat number that getTrickWinner later picks
  // from.
  currentTrick.emplace_back(c->GetComponent<Card>()->CV, pId);
}

int BoardManager::getTrickWinner() const {
  return TrickRules::getTrickWinner(currentTrick, Hakam, Dealer::hasJoker);
}

const Move* BoardManager::GetMaxTrickMove() const {
  return TrickRules::GetMaxTrickMove(currentTrick, Hakam, Dealer::hasJoker);
}

bool BoardManager::TrickContainsMindi() const { return TrickRules::containsMindi(currentTrick); }

void BoardManager::removeFromRemainCards(const CardValue& cv) {
  // A card that is not in the list is only logged, and play goes on.
  if (!remainingCards.remove(cv))
    engine::Log::Write("removeFromRemainCards: card not among the remaining cards");
}

engine::Sequence BoardManager::HideCard() {
  co_await engine::WaitForEndOfFrame();
  // Without a seat that can act, the sequence ends here and StartGame is not started.
  if (!seatCanAct("BoardManager.HideCard")) co_return;
  if (currentTurn == int(Players.size()))
    co_await Player::instance->HideCard();
  else
    co_await Players[std::size_t(currentTurn - 1)]->GetComponent<TableSeat>()->HideCard();
  StartSequence(StartGame());
}

void BoardManager::OpenHiddenCard() {
  const int n = int(Players.size());
  TableSeat* seat = nullptr;
  // With 4 seats, 4 selects the Player singleton and 1 to 3 a seat from the array; any other
  // number, such as 0, leaves seat null and nothing is opened.
  if (hideCardPlayer == n)
    seat = tablelinks::need<Player>("Player", "BoardManager.OpenHiddenCard");
  else if (hideCardPlayer >= 1 && hideCardPlayer < n)
    seat = tablelinks::seatOf(Players, hideCardPlayer, "BoardManager.OpenHiddenCard");
  if (!seat) return;
  // The card's value is recorded before the seat opens it, while hiddenCard is still known to
  // refer to it.
  if (seat->hiddenCard)
    if (const Card* card = seat->hiddenCard->GetComponent<Card>(); card && card->CV)
      shownHiddenCard = *card->CV;
  seat->OpenHiddenCard();
}

engine::Sequence BoardManager::PresentHiddenCard(engine::GameObject* g, engine::Vec3 grow, float growTime) {
  Card* card = g->GetComponent<Card>();
  AnimationManager* anim =
      tablelinks::need<AnimationManager>("AnimationManager", "BoardManager.PresentHiddenCard");
  Dealer* dealer = tablelinks::need<Dealer>("Dealer", "BoardManager.PresentHiddenCard");
  // Leaves before the overlay goes up, so a missing part cannot leave the screen covered.
  if (!card || !anim || !dealer) co_return;
  // A Rotator left running could go on turning the card after its rotation is reset below.
  if (auto* spin = g->GetComponent<Rotator>()) spin->setEnabled(false);
  engine::GameObject* stock = dealer->deckTransform;
  g->SetParent(stock, true);
  g->SetAsLastSibling();
  g->localRotation = engine::Quat::identity();
  if (overlay) overlay->SetActive(true);
  co_await anim->TranslateTo(g, stock->position(), 0.5f, AnimationManager::MoveType::Time);
  // Turned up only once the move has ended, so the face appears at the stock and then grows.
  card->isFaceUp = true;
  card->ShowCard();
  co_await anim->RunScaleAnimation(g, grow, growTime, 0.0f);
  if (overlay) overlay->SetActive(false);
}

engine::Sequence BoardManager::ShowHakam() {
  co_await engine::WaitForFrame();
  if (HakamManager* badge = tablelinks::need<HakamManager>("HakamManager", "BoardManager.ShowHakam"))
    badge->ShowHakam(Hakam);
}

void BoardManager::IgnoreJokers() {
  if (Dealer::hasJoker) TrickRules::ignoreJokers(currentTrick);
}

void BoardManager::PauseGame() {
  const float scale = engine::Time::timeScale();
  // Only the exact values 0 and 1 are switched; a scale such as 0.5 is left alone.
  if (scale == 0.0f)
    engine::Time::setTimeScale(1.0f);
  else if (scale == 1.0f)
    engine::Time::setTimeScale(0.0f);
}

void BoardManager::HideBotsCard() {
  // Stops before the last entry, which is the player's own seat. Writing i + 1 < size() also copes
  // with an empty list, where size() - 1 would wrap round to a huge number.
  for (size_t i = 0; i + 1 < Players.size(); ++i)
    if (TableSeat* seat = Players[i]->GetComponent<TableSeat>()) seat->HideCards();
}

void BoardManager::RateUs() {
  Admanager::OpenStorePage(engine::Application::identifier());
  // A flag of 1 ends the prompt at every fifth game; see shouldShowRateUs.
  UserPrefs::RateUs = 1;
  if (rateUsPopup) rateUsPopup->SetActive(false);
}
