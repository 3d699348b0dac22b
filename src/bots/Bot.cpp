#include "bots/Bot.h"

#include <algorithm>
#include <optional>

#include "bots/BotHelper.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "motion/AnimationManager.h"
#include "motion/Rotator.h"
#include "progress/Constants.h"
#include "shell/LocalizationManager.h"
#include "shell/SoundManager.h"
#include "shell/TableChoice.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/DealJournal.h"
#include "table/Dealer.h"
#include "table/TableLinks.h"
#include "table/TableSight.h"
#include "table/TableTrace.h"
#include "table/TrickHelper.h"
#include "table/rules/HumanRules.h"

namespace {
using Anim = AnimationManager;
}

void Bot::Awake() {
  if (chatBox) chatBox->SetActive(false);
  if (turnStatus) turnStatus->SetActive(false);
}

void Bot::addCard(CardValue* cv) {
  Dealer* dealer = tablelinks::need<Dealer>("Dealer", "Bot.addCard");
  if (!dealer || !dealer->cardTemplate) return;
  engine::GameObject* g = engine::GameObject::Instantiate(*dealer->cardTemplate, handTransform);
  Card* card = g->GetComponent<Card>();
  card->CV = cv;
  card->isFaceUp = true;
  card->ShowCard();
  // Only the human's cards forward clicks.
  if (engine::Button* button = card->button()) button->interactable = false;
  handCards[std::size_t(cv->Suit)].push_back(card);
}

void Bot::OnCardDealt() {
  engine::Log::Write("OnCardDealt");
  if (turnStatus) turnStatus->SetActive(false);
  SortHand();
}

void Bot::SortHand() {
  for (int s = 1; s <= 4; ++s)
    std::stable_sort(handCards[std::size_t(s)].begin(), handCards[std::size_t(s)].end(), SortCards{});
}

int Bot::cardCount() const {
  int n = 0;
  for (const auto& list : handCards) n += int(list.size());
  return n;
}

bool Bot::isMyTurn() const {
  const BoardManager* board = tablelinks::need<BoardManager>("BoardManager", "Bot.isMyTurn");
  return board && board->currentTurn == playerId;
}

Bot::HandView Bot::handView() const {
  HandView hand;
  for (const auto& list : handCards)
    for (Card* c : list) {
      if (hand.size == HandView::kMax) return hand;
      hand.values[hand.size] = c->CV;
      hand.cards[hand.size++] = c;
    }
  return hand;
}

bots::BotView Bot::makeView(const HandView& hand) const {
  return BotHelper::viewFor(playerId, hand.hand(),
                            hiddenCard ? hiddenCard->GetComponent<Card>()->CV : nullptr);
}

Card* Bot::apply(const bots::BotDecision& d, const HandView& hand) {
  bots::WriteLog(d);
  if (TableTrace* trace = TableTrace::sink()) {
    // The lines of every choice of this turn, for the record of the card it plays.
    if (trace->wantsLogLines())
      for (const bots::LogLine& line : d.lines()) choiceLog_.push_back(line.str());
    choiceStrategy_ = d.strategy;
  }
  if (BotHelper* helper = tablelinks::need<BotHelper>("BotHelper", "Bot.apply"))
    bots::ApplyKnowledge(helper->knowledge, d, playerId);
  // The strategies' one chat line is the Hakam call; it is shown in the
  // player's language.
  if (d.chat)
    ShowChatBox(d.chat == HumanRules::kHakamChatMessage ? LocalizationManager::Say(HumanRules::kHakamChatKey)
                                                        : std::string(d.chat));
  BoardManager* board = tablelinks::need<BoardManager>("BoardManager", "Bot.apply");
  if (board && d.declaredHakam != 0 && board->Hakam == 0) {
    board->Hakam = d.declaredHakam;
    board->trumpFixedBy(playerId);
    calledTrump_ = true;
    if (TableTrace* trace = TableTrace::sink())
      trace->trumpFixed(board->handsPlayed + 1, playerId, board->Hakam, TableTrace::TrumpHow::Declare, 0);
    board->StartSequence(board->ShowHakam());
  }
  if (d.handIndex < 0 || d.handIndex >= int(hand.size)) return nullptr;
  return hand.cards[std::size_t(d.handIndex)];
}

Card* Bot::heldToRecord(Card* chosen) {
  const DealJournal* journal = DealJournal::instance;
  const std::optional<CardValue> want = journal ? journal->recordedPlay(playerId) : std::nullopt;
  if (!want || (chosen && *chosen->CV == *want) || want->Suit < 0 || want->Suit >= int(handCards.size()))
    return chosen;
  for (Card* c : handCards[std::size_t(want->Suit)]) {
    if (!(*c->CV == *want)) continue;
    // The choice made now saw the table at another moment of the frames
    // than the deal did (a card still flying back, a joker's power): the
    // record holds what the deal played.
    engine::Log::Write("Deal replay: seat " + std::to_string(playerId) + " plays the card of the record");
    BoardManager* board = BoardManager::instance;
    if (calledTrump_ && board && !c->isJoker()) board->Hakam = c->CV->Suit;
    return c;
  }
  return chosen;
}

Card* Bot::firstCard() const {
  for (const auto& list : handCards)
    if (!list.empty()) return list.front();
  return nullptr;
}

void Bot::requestOpening() {
  if (BoardManager* board = tablelinks::need<BoardManager>("BoardManager", "Bot.requestOpening"))
    board->OpenHiddenCard();
  answerPending_ = true;
  StartSequence(ThrowHakamCard());
}

Card* Bot::ChooseCard() {
  // With only its hidden card left (every seat followed suit so far), a
  // hider is asked too: the strategies then ask for the card to be turned
  // over and the seat leads it after the reveal.
  const HandView hand = handView();
  const bots::BotDecision d = bots::ChooseCard(makeView(hand));
  Card* card = apply(d, hand);
  if (d.openHiddenCard) {
    requestOpening();
    return nullptr;
  }
  return card;
}

engine::Sequence Bot::turnHandler() {
  if (turnStatus) turnStatus->SetActive(true);
  isPlayed = false;
  calledTrump_ = false;
  choiceLog_.clear();
  choiceStrategy_ = "";
  if (expert()) {
    co_await ExpertPlay();
  } else {
    co_await engine::WaitForSeconds(0.5f);
    co_await Play();
  }
  co_await engine::WaitUntil([this] { return isPlayed; });
  if (turnStatus) turnStatus->SetActive(false);
}

engine::Sequence Bot::Play() {
  // Nothing in hand but this seat's own hidden card, which another seat has
  // just turned over in this (last) trick and which is still on its way back
  // from the stock: the seat chooses once the card is in its hand. Without
  // the wait it would have nothing to play and the turn would never end.
  if (cardCount() == 0 && hiddenCard && BoardManager::instance && BoardManager::instance->Hakam != 0)
    co_await engine::WaitUntil([this] { return hiddenCard == nullptr; });
  Card* card = ChooseCard();
  if (!card) {
    if (answerPending_) co_return;
    // No strategy answer although the hand holds cards (a katte call with a
    // hand of jokers only): the turn must still produce a card.
    card = firstCard();
    if (!card) co_return;
    static constexpr const char* kNoCardLine = "No card chosen: playing the first card of the hand";
    engine::Log::Write(kNoCardLine);
    if (TableTrace* trace = TableTrace::sink(); trace && trace->wantsLogLines())
      choiceLog_.emplace_back(kNoCardLine);
  }
  OnCardChoose(card);
  co_await engine::WaitUntil([this] { return isPlayed; });
}

engine::Sequence Bot::ThrowHakamCard() {
  co_await engine::WaitForSeconds(3.0f);
  // The 3 s outlast the reveal; should this seat's own card still be on its
  // way back (late frames), the answer waits for it.
  if (hiddenCard) co_await engine::WaitUntil([this] { return hiddenCard == nullptr; });
  if (expert()) {
    co_await ExpertAnswerReveal();
    answerPending_ = false;
    co_return;
  }
  answerPending_ = false;
  const HandView hand = handView();
  if (hand.size == 0) co_return;
  const bots::BotDecision d = bots::ThrowHakamCard(makeView(hand));
  Card* card = apply(d, hand);
  if (!card) card = firstCard();
  OnCardChoose(card);
}

void Bot::OnCardChoose(Card* g) {
  if (!isMyTurn()) return;
  if (DealJournal::AwaitsReturn()) {
    StartSequence(afterReturn([this, g] { OnCardChoose(g); }));
    return;
  }
  g = heldToRecord(g);
  if (!g) return;
  BoardManager* board = BoardManager::instance;  // isMyTurn has checked it
  if (TableTrace* trace = TableTrace::sink())
    trace->cardPlayed(board->handsPlayed + 1, playerId, *g->CV, choiceStrategy_, choiceLog_);
  board->addToTrick(g->gameObject(), playerId);
  StartSequence(showAnimation(g->gameObject()));
  SoundManager::PlayEffect(Enums::Sound::CardPut);
  std::erase(handCards[std::size_t(g->CV->Suit)], g);
  isPlayed = true;
  board->removeFromRemainCards(*g->CV);
}

engine::Sequence Bot::showAnimation(engine::GameObject* g) {
  constexpr std::string_view step = "Bot.showAnimation";
  TrickHelper* tricks = tablelinks::need<TrickHelper>("TrickHelper", step);
  Anim* anim = tablelinks::need<Anim>("AnimationManager", step);
  if (!tricks || !anim) co_return;
  if (playerId < 1 || playerId > int(tricks->trickCards.size()) ||
      !tricks->trickCards[std::size_t(playerId - 1)]) {
    tablelinks::reportMissing(step, "trick slot of seat " + std::to_string(playerId),
                              "the game scene gives TrickHelper one slot per seat");
    co_return;
  }
  engine::GameObject* slot = tricks->trickCards[std::size_t(playerId - 1)];
  g->SetParent(slot, true);
  g->setRotation(slot->rotation() * engine::Quat::Euler({0, 0, -180}));
  slot->SetAsLastSibling();
  const engine::Vec3 target = slot->position();
  g->setSize({Constants::trickCardSize.x, Constants::trickCardSize.y});
  anim->StartRotation(*this, g, {0, 0, 180}, 0.3f);
  co_await anim->TranslateDealerCardTo(g, target, 0.5f, Anim::MoveType::Time);
  tricks->addCardToTricksHand(g, playerId);
}

engine::Sequence Bot::HideCard() {
  if (BoardManager* board = tablelinks::need<BoardManager>("BoardManager", "Bot.HideCard"))
    board->hideCardPlayer = playerId;
  if (turnStatus) turnStatus->SetActive(true);
  hideCard = true;
  co_await Hide();
}

engine::Sequence Bot::Hide() {
  if (expert()) {
    co_await ExpertHide();
    co_return;
  }
  const HandView hand = handView();
  const bots::BotDecision d = bots::ChooseCardToHide(makeView(hand));
  bots::WriteLog(d);
  if (d.handIndex >= 0 && d.handIndex < int(hand.size))
    OnHideCard(hand.cards[std::size_t(d.handIndex)]->gameObject());
  else
    hideCard = false;  // nothing but jokers: nothing can be hidden
  co_await engine::WaitUntil([this] { return !hideCard; });
}

void Bot::OnHideCard(engine::GameObject* g) {
  engine::Log::Write("I'm hiding this card");
  hiddenCard = g;
  Card* card = g->GetComponent<Card>();
  card->isFaceUp = false;
  card->ShowCard();
  g->setSize({Constants::trickCardSize.x, Constants::trickCardSize.y});
  std::erase(handCards[std::size_t(card->CV->Suit)], card);
  if (TableTrace* trace = TableTrace::sink()) trace->cardHidden(playerId, *card->CV);
  hideCard = false;
  StartSequence(animateHiddenCard(g));
}

engine::Sequence Bot::animateHiddenCard(engine::GameObject* g) {
  g->SetParent(gameObject(), false);
  g->SetAsFirstSibling();
  g->localPosition = engine::Vec3::zero();
  if (!g->GetComponent<Rotator>()) g->AddComponent<Rotator>();
  co_await engine::WaitForSeconds(0.0f);
}

void Bot::OpenHiddenCard() {
  if (!hiddenCard) return;
  BoardManager* board = tablelinks::need<BoardManager>("BoardManager", "Bot.OpenHiddenCard");
  if (!board) return;
  Card* card = hiddenCard->GetComponent<Card>();
  card->isFaceUp = true;
  card->ShowCard();
  const int before = board->Hakam;
  board->Hakam = card->CV->Suit;
  board->trumpFixedBy(board->currentTurn);
  if (TableTrace* trace = TableTrace::sink(); trace && before == 0)
    trace->trumpFixed(board->handsPlayed + 1, board->currentTurn, board->Hakam, TableTrace::TrumpHow::Reveal,
                      playerId);
  StartSequence(animateHiddenCardOpen());
  SoundManager::PlayEffect(Enums::Sound::GameDeclare);
}

engine::Sequence Bot::animateHiddenCardOpen() {
  engine::GameObject* g = hiddenCard;
  Card* card = g->GetComponent<Card>();
  BoardManager* board = BoardManager::instance;  // OpenHiddenCard has checked it
  co_await board->PresentHiddenCard(g, {1.5f, 1.5f, 0.0f}, 1.2f);
  if (DealJournal::HoldsReturn()) co_await engine::WaitUntil([] { return !DealJournal::HoldsReturn(); });
  g->SetParent(handTransform, false);
  g->localRotation = engine::Quat::identity();
  g->localScale = engine::Vec3::one();
  handCards[std::size_t(card->CV->Suit)].push_back(card);
  hiddenCard = nullptr;
  if (TableTrace* trace = TableTrace::sink()) trace->hiddenCardReturned(playerId, *card->CV);
  SortHand();
  board->StartSequence(board->ShowHakam());
}

void Bot::addInfo(int suit) {
  if (BotHelper* helper = tablelinks::need<BotHelper>("BotHelper", "Bot.addInfo"))
    helper->knowledge.addInfo(suit, playerId);
}

// ---- Expert tables

bool Bot::expert() { return TableChoice::botLevel == Enums::BotLevel::Expert; }

engine::Sequence Bot::askExpert(expertadvice::Question question, float think) {
  const auto ask = [this, question] {
    const HandView hand = handView();
    const CardValue* hidden = hiddenCard ? hiddenCard->GetComponent<Card>()->CV : nullptr;
    ask_ = expertadvice::Ask(tablesight::Of(playerId, hand.hand(), hidden), question);
    return cardCount();
  };
  int asked = ask();
  if (think > 0) co_await engine::WaitForSeconds(think);
  // Should the hider's own card come back meanwhile, the question is asked
  // again about the hand the seat now holds.
  for (;;) {
    if (cardCount() != asked) asked = ask();
    co_await engine::WaitUntil([this] { return ask_ && ask_->ready(); });
    if (cardCount() == asked) co_return;
  }
}

Card* Bot::answeredCard() const {
  if (!ask_ || !ask_->ready() || !ask_->answer().hasCard) return nullptr;
  const CardValue& want = ask_->answer().card;
  for (const auto& list : handCards)
    for (Card* c : list)
      if (*c->CV == want) return c;
  return nullptr;
}

engine::Sequence Bot::ExpertPlay() {
  BoardManager* board = tablelinks::need<BoardManager>("BoardManager", "Bot.ExpertPlay");
  if (!board) co_return;
  // The hider's own card still on its way back from the stock: choose once it is in the hand.
  if (cardCount() == 0 && hiddenCard && board->Hakam != 0)
    co_await engine::WaitUntil([this] { return hiddenCard == nullptr; });
  const HandView hand = handView();
  if (hand.size == 0) {
    // Only the hidden card is left and every seat followed suit so far: the
    // seat turns it over and leads it once it is back.
    co_await engine::WaitForSeconds(0.5f);
    if (hiddenCard && board->Hakam == 0) requestOpening();
    co_return;
  }
  std::array<const CardValue*, HandView::kMax> values{};
  for (std::size_t i = 0; i < hand.size; ++i) values[i] = hand.values[i];
  const HumanRules::TurnCards turn = HumanRules::legalCards(
      HumanRules::Hand(values.data(), hand.size), board->currentTrick, board->Hakam, BoardManager::gameMode);
  if (turn.missingSuit != 0) addInfo(turn.missingSuit);
  if (turn.owesHakam) {
    owesHakam_ = true;
    ShowChatBox(LocalizationManager::Say(HumanRules::kHakamChatKey));
  }
  if (turn.openHiddenCard) {
    // The rules turn the hidden card over; the answer follows the reveal.
    co_await engine::WaitForSeconds(0.5f);
    requestOpening();
    co_return;
  }
  co_await askExpert(expertadvice::Question::Play, 0.5f);
  if (ask_->answer().openHiddenCard && board->Hakam == 0) {
    ask_.reset();
    requestOpening();
    co_return;
  }
  playExpertCard(answeredCard());
}

engine::Sequence Bot::ExpertAnswerReveal() {
  co_await askExpert(expertadvice::Question::Play, 0.0f);
  playExpertCard(answeredCard());
}

engine::Sequence Bot::ExpertHide() {
  co_await askExpert(expertadvice::Question::Hide, 0.0f);
  if (Card* card = answeredCard(); card && !card->isJoker())
    OnHideCard(card->gameObject());
  else
    hideCard = false;  // nothing but jokers: nothing can be hidden
  ask_.reset();
}

engine::Sequence Bot::afterReturn(std::function<void()> play) {
  co_await engine::WaitUntil([] { return !DealJournal::AwaitsReturn(); });
  play();
}

void Bot::playExpertCard(Card* card) {
  ask_.reset();
  if (isMyTurn() && DealJournal::AwaitsReturn()) {
    StartSequence(afterReturn([this, card] { playExpertCard(card); }));
    return;
  }
  if (isMyTurn()) card = heldToRecord(card);
  if (!card) {
    // No answer names a card of the hand: the turn must still produce one.
    static constexpr const char* kNoAnswerLine = "No expert card: playing the first card of the hand";
    engine::Log::Write(kNoAnswerLine);
    if (TableTrace* trace = TableTrace::sink(); trace && trace->wantsLogLines())
      choiceLog_.emplace_back(kNoAnswerLine);
    card = firstCard();
  }
  BoardManager* board = BoardManager::instance;
  if (!card || !board) return;
  choiceStrategy_ = "expert";
  const CardValue played = *card->CV;
  const bool leads = board->currentTrick.empty();
  BotHelper* helper = tablelinks::need<BotHelper>("BotHelper", "Bot.playExpertCard");
  const HumanRules::PlayEffects effects = HumanRules::onCardPlayed(
      played, leads, helper ? helper->knowledge.GetMangeliUttr(playerId) : 0, board->Hakam, owesHakam_);
  if (effects.recordMangeliUtter && helper) helper->knowledge.addToMangeliUtter(played.Suit, playerId);
  OnCardChoose(card);
  owesHakam_ = effects.hakamPadvani;
  if (effects.declaresHakam && board->Hakam == 0) {
    board->Hakam = effects.hakam;
    board->trumpFixedBy(playerId);
    if (TableTrace* trace = TableTrace::sink())
      trace->trumpFixed(board->handsPlayed + 1, playerId, board->Hakam, TableTrace::TrumpHow::Declare, 0);
    board->StartSequence(board->ShowHakam());
  }
}
