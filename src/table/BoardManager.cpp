#include "table/BoardManager.h"

#include <string>

#include "bots/Bot.h"
#include "bots/BotHelper.h"
#include "engine/Application.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "motion/AnimationManager.h"
#include "motion/Rotator.h"
#include "progress/AchievementInterface.h"
#include "progress/UserPrefs.h"
#include "services/Admanager.h"
#include "shell/SoundManager.h"
#include "table/Card.h"
#include "table/Dealer.h"
#include "table/HakamManager.h"
#include "table/Player.h"
#include "table/ScoreBoard.h"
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

void BoardManager::OnDisable() { Dealer::OnCardDealt.remove(this); }

void BoardManager::Start() {
  currentTrick.clear();
  engine::Log::Write("banner ads ");
  if (Admanager::Adsenabled) {
    engine::Log::Write("banner ads show");
    if (auto* ads = Admanager::Instance) {
      ads->bannerpos = engine::ads::AdPosition::TopRight;
      ads->bannersize = engine::ads::AdSize::Banner();
      ads->RequestBanner();
    }
  }
}

Deck& BoardManager::newDeck(int deckCount, bool hasJoker) {
  remainingCards.clear();
  deck_ = std::make_unique<Deck>(deckCount, hasJoker, remainingCards);
  return *deck_;
}

void BoardManager::OnCardDealt() {
  engine::Log::Write("OnCardDealt");
  SortRemaingCard();
  if (gameMode == Enums::GameMode::Hide)
    StartSequence(HideCard());
  else
    StartSequence(StartGame());
}

engine::Sequence BoardManager::StartGame() {
  engine::Log::Write("Game Satrted");
  while (handsPlayed < 13) {
    currentTrick.clear();
    const int seats = int(Players.size());
    for (int i = 0; i < seats; ++i) co_await TurnHandler();
    co_await EvaluateTrick();
  }
  StartSequence(GameOver());
}

engine::Sequence BoardManager::TurnHandler() {
  const int n = int(Players.size());
  if (currentTurn == n) {
    co_await Player::instance->turnHandler();
  } else {
    Bot* bot = Players[std::size_t(currentTurn - 1)]->GetComponent<Bot>();
    co_await bot->turnHandler();
  }
  currentTurn = MathUtil::getNextPlayerId(currentTurn, Dealer::noOfPlayer);
}

engine::Sequence BoardManager::EvaluateTrick() {
  const int winner = getTrickWinner();
  if (engine::Log::HasReceivers()) engine::Log::Write("Trick Winner :" + std::to_string(winner));
  if (TableTrace* trace = TableTrace::sink()) trace->trickEvaluated(handsPlayed + 1, winner, currentTrick);
  currentTurn = winner;
  BotHelper::instance->knowledge.firstPid = winner;
  handsPlayed += 1;
  co_await engine::WaitForSeconds(2.5f);
  ScoreBoard::instance->updateScore(winner, currentTrick);
  currentTrick.clear();
  TrickHelper::instance->clearTrick();
  co_await showTrickAnimation(winner);
  SoundManager::PlayEffect(Enums::Sound::CardDeal2);
}

engine::Sequence BoardManager::showTrickAnimation(int winner) {
  Dealer* dealer = Dealer::instance;
  engine::GameObject* card = dealer->createCard();
  AnimationManager* anim = AnimationManager::instance;
  StartSequence(anim->Rotation(card, {0, 0, 180}, 0.3f));
  engine::GameObject* seat = Players[std::size_t(winner - 1)];
  co_await anim->TranslateTo(card, seat->position(), 0.3f, AnimationManager::MoveType::Time);
  engine::GameObject::Destroy(card);
}

engine::Sequence BoardManager::GameOver() {
  engine::Log::Write("Game Over");
  UserPrefs::GamesPlayed = UserPrefs::GamesPlayed + 1;
  co_await engine::WaitForSeconds(1.0f);
  int flag = UserPrefs::RateUs;
  const int before = flag;
  if (shouldShowRateUs(UserPrefs::GamesPlayed, flag) && rateUsPopup) rateUsPopup->SetActive(true);
  if (flag != before) UserPrefs::RateUs = flag;
  AchievementInterface::Increment("welcome");
}

bool BoardManager::shouldShowRateUs(int gamesPlayed, int& rateUsFlag) {
  if (gamesPlayed % 5 == 0 && rateUsFlag == 0) return true;
  if (gamesPlayed % 100 == 0 && rateUsFlag == 1) {
    rateUsFlag = 0;
    return true;
  }
  return false;
}

void BoardManager::addToTrick(engine::GameObject* c, int pId) {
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
  if (!remainingCards.remove(cv))
    engine::Log::Write("removeFromRemainCards: card not among the remaining cards");
}

engine::Sequence BoardManager::HideCard() {
  co_await engine::WaitForEndOfFrame();
  const int n = int(Players.size());
  if (currentTurn == n) {
    co_await Player::instance->HideCard();
  } else {
    Bot* bot = Players[std::size_t(currentTurn - 1)]->GetComponent<Bot>();
    co_await bot->HideCard();
  }
  StartSequence(StartGame());
}

void BoardManager::OpenHiddenCard() {
  const int n = int(Players.size());
  if (hideCardPlayer == n) {
    Player::instance->OpenHiddenCard();
  } else if (hideCardPlayer >= 1 && hideCardPlayer < n) {
    Players[std::size_t(hideCardPlayer - 1)]->GetComponent<Bot>()->OpenHiddenCard();
  }
}

engine::Sequence BoardManager::PresentHiddenCard(engine::GameObject* g, engine::Vec3 grow, float growTime) {
  Card* card = g->GetComponent<Card>();
  AnimationManager* anim = AnimationManager::instance;
  if (auto* spin = g->GetComponent<Rotator>()) spin->setEnabled(false);
  engine::GameObject* stock = Dealer::instance->deckTransform;
  g->SetParent(stock, true);
  g->SetAsLastSibling();
  g->localRotation = engine::Quat::identity();
  if (overlay) overlay->SetActive(true);
  co_await anim->TranslateTo(g, stock->position(), 0.5f, AnimationManager::MoveType::Time);
  card->isFaceUp = true;
  card->ShowCard();
  co_await anim->RunScaleAnimation(g, grow, growTime, 0.0f);
  if (overlay) overlay->SetActive(false);
}

engine::Sequence BoardManager::ShowHakam() {
  co_await engine::WaitForFrame();
  HakamManager::instance->ShowHakam(Hakam);
}

void BoardManager::IgnoreJokers() {
  if (Dealer::hasJoker) TrickRules::ignoreJokers(currentTrick);
}

void BoardManager::PauseGame() {
  const float scale = engine::Time::timeScale();
  if (scale == 0.0f)
    engine::Time::setTimeScale(1.0f);
  else if (scale == 1.0f)
    engine::Time::setTimeScale(0.0f);
}

void BoardManager::HideBotsCard() {
  for (size_t i = 0; i + 1 < Players.size(); ++i)
    if (Bot* bot = Players[i]->GetComponent<Bot>()) bot->HideCards();
}

void BoardManager::RateUs() {
  Admanager::OpenStorePage(engine::Application::identifier());
  UserPrefs::RateUs = 1;
  if (rateUsPopup) rateUsPopup->SetActive(false);
}
