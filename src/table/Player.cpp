/*
 * Runs the human seat, from the cards it is dealt to the card it plays or hides. turnHandler
 * resets the turn's flags, ChangeCardState has HumanRules decide which cards may be clicked, and
 * Play waits until OnCardClick sets isPlayed. HumanRules answers with masks and indices into
 * handCards, so an answer fits only the order the hand had when handValues() was taken. A hidden
 * card leaves handCards in OnHideCard and comes back near the end of animateHiddenCardOpen, which
 * sets the playable cards again if the seat still owes a card.
 */
#include "table/Player.h"

#include <algorithm>
#include <span>
#include <string>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "motion/AnimationManager.h"
#include "motion/Rotator.h"
#include "progress/UserDP.h"
#include "progress/UserPrefs.h"
#include "shell/LocalizationManager.h"
#include "shell/SoundManager.h"
#include "table/BoardManager.h"
#include "table/Card.h"
#include "table/DealJournal.h"
#include "table/Dealer.h"
#include "table/SeatRecord.h"
#include "table/TableLinks.h"
#include "table/TableTrace.h"
#include "table/TrickHelper.h"

namespace {
using Anim = AnimationManager;
}

void Player::Awake() {
  if (chatBox) chatBox->SetActive(false);
  if (!MakeSingleton(this)) return;
  if (turnStatus) turnStatus->SetActive(false);
}

void Player::Start() {
  if (playerName) playerName->text = UserPrefs::UserName.get();
  UserDP::ShowChosen(playerImage);
}

bool Player::isMyTurn() const {
  const BoardManager* board = tablelinks::need<BoardManager>("BoardManager", "Player.isMyTurn");
  return board && board->currentTurn == playerId;
}

// Entry i is the value of handCards[i], which lets callers use a rule's index on handCards
// directly. Cards beyond kMaxHandCards are left out. The entries are pointers into the cards'
// values, so use the result at once and do not store it.
Player::HandValues Player::handValues() const {
  HandValues values;
  for (const Card* c : handCards)
    if (values.size < values.cards.size()) values.cards[values.size++] = c->CV;
  return values;
}

bool Player::hasThisSuitCard(int suit) const { return HumanRules::hasThisSuitCard(handValues(), suit); }

Card* Player::GetAnyCardThanJoker() const {
  const int i = HumanRules::GetAnyCardThanJoker(handValues());
  return i < 0 ? nullptr : handCards[std::size_t(i)];
}

// The card keeps the pointer cv itself, so the value must outlive the card. It joins the hand face
// down and unsorted; sorting and turning up wait for OnCardDealt or, for a hider,
// animateHiddenCard.
void Player::addCard(CardValue* cv) {
  Dealer* dealer = tablelinks::need<Dealer>("Dealer", "Player.addCard");
  if (!dealer || !dealer->cardTemplate) return;
  engine::GameObject* g = engine::GameObject::Instantiate(*dealer->cardTemplate, handTransform);
  Card* card = g->GetComponent<Card>();
  card->CV = cv;
  card->isFaceUp = false;
  card->ShowCard();
  card->setPlayable(true);
  handCards.push_back(card);
}

// A seat that still has to hide a card leaves its hand face down here. animateHiddenCard sorts and
// opens the hand once the chosen card is away.
void Player::OnCardDealt() {
  engine::Log::Write("OnCardDealt");
  if (BoardManager::gameMode == Enums::GameMode::Hide && isMyTurn()) {
    engine::Log::Write("I have to hide one card");
    return;
  }
  SortHand();
  StartSequence(OpenCards());
}

// Rewriting the sibling order from first to last keeps the objects in the same order as handCards.
// Indices and masks taken before the sort no longer match the hand.
void Player::SortHand() {
  std::stable_sort(handCards.begin(), handCards.end(), SortCards{});
  for (Card* c : handCards) c->gameObject()->SetAsLastSibling();
}

engine::Sequence Player::OpenCards() {
  SoundManager::PlayEffect(Enums::Sound::CardShuffleCut);
  // The loop walks a copy because handCards can lose a card or be sorted again during the waits,
  // which would invalidate an iterator over it.
  const std::vector<Card*> cards = handCards;
  for (Card* c : cards) {
    // A card may have been played while the hand was turning up.
    if (std::find(handCards.begin(), handCards.end(), c) == handCards.end()) continue;
    c->isFaceUp = true;
    c->ShowCard();
    // While the seat is acting its legal cards are already set: turning the
    // hand up must not unlock the others (a joker must not become leadable).
    if (!acting_) c->setPlayable(true);
    co_await engine::WaitForSeconds(0.02f);
  }
}

// Bit i belongs to handCards[i], so the mask must come from the hand as it is now, with no sort,
// insertion or removal in between.
void Player::applyMask(const HumanRules::CardMask& mask) {
  for (size_t i = 0; i < handCards.size(); ++i) handCards[i]->setPlayable(mask.test(i));
}

void Player::enableCards(bool enableJoker) { applyMask(HumanRules::enableCards(handValues(), enableJoker)); }

void Player::disableCards() { applyMask(HumanRules::disableCards(handValues())); }

void Player::enableOnlyThis(int suit) { applyMask(HumanRules::enableOnlyThis(handValues(), suit)); }

void Player::addInfo(int suit) {
  if (SeatRecord* record = tablelinks::need<SeatRecord>("SeatRecord", "Player.addInfo"))
    record->suitMissing(playerId, suit);
}

// The flags are set before ChangeCardState because that call may raise answersOpening_ and start
// the hidden card's return, which tests acting_ and isPlayed. The forced card runs beside Play, so
// a click by the player can still come first and end the turn.
engine::Sequence Player::turnHandler() {
  SoundManager::PlayEffect(Enums::Sound::Ding);
  if (turnStatus) turnStatus->SetActive(true);
  isPlayed = false;
  acting_ = true;
  answersOpening_ = false;
  ChangeCardState();
  if (UserPrefs::ForcedCard != 0) StartSequence(playForcedCard());
  co_await Play();
  if (turnStatus) turnStatus->SetActive(false);
}

engine::Sequence Player::playForcedCard() {
  // A beat first, so the player sees the card go. While the hand is empty the
  // hider's own card is still on its way back.
  co_await engine::WaitForSeconds(kForcedCardBeat);
  // Looks again every 0.1 s while nothing is clickable. With one clickable card it plays that card
  // through the card's own click handler; with two or more it ends and leaves the choice to the
  // player.
  while (acting_ && !isPlayed) {
    Card* only = nullptr;
    int playable = 0;
    for (Card* c : handCards)
      if (c->clickable()) {
        only = c;
        ++playable;
      }
    if (playable == 1) only->OnCardClick();
    if (playable != 0) co_return;
    co_await engine::WaitForSeconds(0.1f);
  }
}

// acting_ stays true from the click until this wait resumes, which is why other code tests acting_
// together with !isPlayed. The hand is unlocked only after acting_ is cleared, so the legal-card
// limits last for the whole turn.
engine::Sequence Player::Play() {
  co_await engine::WaitUntil([this] { return isPlayed; });
  acting_ = false;
  answersOpening_ = false;
  enableCards(true);
}

// Ends in one of three ways: an empty hand sets no mask and waits for the hidden card, an opening
// limits the hand to the answer to it, and otherwise the mask from legalCards applies as it is.
void Player::ChangeCardState() {
  BoardManager* board = BoardManager::instance;
  const HandValues hand = handValues();
  if (hand.empty()) {
    // The hider's last card is still face down: every seat followed suit in
    // every trick so far. The seat turns its own hidden card over (its suit
    // becomes trump) and plays it once it is back in the hand.
    if (hiddenCard && board->Hakam == 0 && board->hideCardPlayer == playerId) {
      answersOpening_ = true;
      board->OpenHiddenCard();
    }
    return;
  }
  const HumanRules::TurnCards turn =
      HumanRules::legalCards(hand, board->currentTrick, board->Hakam, BoardManager::gameMode);
  if (turn.missingSuit != 0) addInfo(turn.missingSuit);
  // The seat now owes a trump declaration. hakamPadvani carries the debt to OnCardClick, where the
  // suit of the card played settles it.
  if (turn.owesHakam) {
    hakamPadvani = true;
    ShowChatBox(LocalizationManager::Say(HumanRules::kHakamChatKey));
  }
  // Hakam is read after the opening because the opening fixes it. hand does not yet hold the
  // hidden card; if that card is this seat's own, animateHiddenCardOpen applies the mask again
  // when it is back.
  if (turn.openHiddenCard) {
    answersOpening_ = true;
    board->OpenHiddenCard();
    applyMask(HumanRules::afterHiddenCardOpened(hand, board->Hakam));
    return;
  }
  applyMask(turn.playable);
}

// Clicks on objects that are not in handCards are dropped, so a card already on the table or
// hidden cannot be played again. classifyClick then decides whether the click plays, hides or does
// nothing.
void Player::OnCardClick(engine::GameObject* g) {
  Card* card = g ? g->GetComponent<Card>() : nullptr;
  if (!card || std::find(handCards.begin(), handCards.end(), card) == handCards.end()) return;
  BoardManager* board = tablelinks::need<BoardManager>("BoardManager", "Player.OnCardClick");
  SeatRecord* record = tablelinks::need<SeatRecord>("SeatRecord", "Player.OnCardClick");
  if (!board || !record) return;
  switch (HumanRules::classifyClick(isMyTurn(), isPlayed, hideCard)) {
    case HumanRules::ClickAction::Play: {
      // Read before addToTrick, because afterwards the trick is no longer empty and a lead would
      // look like a follow. The effects are likewise worked out before suitAsked changes the
      // record they depend on.
      const bool leads = board->currentTrick.empty();
      const HumanRules::PlayEffects effects =
          HumanRules::onCardPlayed(*card->CV, leads, record->askedSuit(playerId), board->Hakam, hakamPadvani);
      TableTrace* trace = TableTrace::sink();
      // Built only when a trace or a log receiver will use it, to save the string work. While it
      // is empty, the span passed to the trace has length 0.
      std::string line;
      if (effects.recordMangeliUtter && ((trace && trace->wantsLogLines()) || engine::Log::HasReceivers()))
        line = "User Mangeli Utter: " + std::to_string(card->CV->Suit);
      if (effects.recordMangeliUtter) {
        engine::Log::Write(line);
        record->suitAsked(playerId, card->CV->Suit);
      }
      if (trace)
        trace->cardPlayed(
            board->handsPlayed + 1, playerId, *card->CV, "human",
            std::span<const std::string>(&line, line.empty() || !trace->wantsLogLines() ? 0 : 1));
      board->addToTrick(g, playerId);
      StartSequence(showAnimation(g));
      SoundManager::PlayEffect(Enums::Sound::CardPut);
      card->setPlayable(false);
      if (card->cardImage) card->cardImage->color = engine::Color::white();
      std::erase(handCards, card);
      // With no trump yet, this card declares it. If trump was fixed in the meantime the debt
      // simply lapses.
      if (hakamPadvani) {
        if (board->Hakam == 0)
          ChooseHakam(g);
        else
          hakamPadvani = false;
      }
      // Releases Play and makes further clicks do nothing. It comes after the card has left the
      // hand and any trump is set.
      isPlayed = true;
      board->removeFromRemainCards(*card->CV);
      break;
    }
    case HumanRules::ClickAction::Hide:
      if (TableTrace* trace = TableTrace::sink()) trace->hideClicked(playerId, *card->CV);
      OnHideCard(g);
      hideCard = false;
      break;
    case HumanRules::ClickAction::Ignore:
      break;
  }
}

// Playing a joker returns before hakamPadvani is cleared, so the next card that is not a joker
// declares the trump, provided none has been fixed by then.
void Player::ChooseHakam(engine::GameObject* g) {
  Card* card = g->GetComponent<Card>();
  if (card->isJoker()) return;  // the declaration stays owed
  BoardManager* board = BoardManager::instance;
  board->Hakam = card->CV->Suit;
  board->trumpFixedBy(playerId);
  if (TableTrace* trace = TableTrace::sink())
    trace->trumpFixed(board->handsPlayed + 1, playerId, board->Hakam, TableTrace::TrumpHow::Declare, 0);
  board->StartSequence(board->ShowHakam());
  hakamPadvani = false;
}

// Seat ids start at 1 and slots at 0, so seat 4 moves its card to trickCards[3]. The board's trick
// has the card since the click, but the trick area gets it only after the 0.5 s move.
engine::Sequence Player::showAnimation(engine::GameObject* g) {
  TrickHelper* area = tablelinks::need<TrickHelper>("TrickHelper", "Player.showAnimation");
  Anim* anim = tablelinks::need<Anim>("AnimationManager", "Player.showAnimation");
  if (!area || !anim) co_return;
  if (playerId < 1 || playerId > int(area->trickCards.size()) ||
      !area->trickCards[std::size_t(playerId - 1)]) {
    tablelinks::reportMissing("Player.showAnimation", "trick slot for seat " + std::to_string(playerId),
                              "the trick area of the table's seat count comes from SetupGameBoard.SpawnBots");
    co_return;
  }
  engine::GameObject* slot = area->trickCards[std::size_t(playerId - 1)];
  g->SetParent(slot, true);
  slot->SetAsLastSibling();
  anim->StartRotation(*this, g, {0, 0, 180}, 0.3f);
  co_await anim->TranslateDealerCardTo(g, slot->position(), 0.5f, Anim::MoveType::Time);
  area->addCardToTricksHand(g, playerId);
}

// hideCardPlayer lets ChangeCardState recognise later that the hidden card is this seat's own.
// isPlayed is set so that a click is not taken as a play while the seat chooses.
engine::Sequence Player::HideCard() {
  BoardManager* board = tablelinks::need<BoardManager>("BoardManager", "Player.HideCard");
  if (!board) co_return;
  board->hideCardPlayer = playerId;
  if (turnStatus) turnStatus->SetActive(true);
  hideCard = true;
  isPlayed = true;
  co_await Hide();
  if (turnStatus) turnStatus->SetActive(false);
}

engine::Sequence Player::Hide() {
  co_await engine::WaitUntil([this] { return !hideCard; });
}

void Player::OnHideCard(engine::GameObject* g) {
  engine::Log::Write("I'm hiding this card");
  const auto clicked = std::find(handCards.begin(), handCards.end(), g->GetComponent<Card>());
  // cardToHide returns the index to use, which need not be the clicked one, and a negative result
  // hides nothing. The card pointer is taken before the erase, after which the index refers to
  // another card.
  const int at = HumanRules::cardToHide(handValues(), int(clicked - handCards.begin()));
  if (at < 0) return;
  Card* card = handCards[std::size_t(at)];
  hiddenCard = card->gameObject();
  card->setPlayable(false);
  card->isFaceUp = false;
  card->ShowCard();
  handCards.erase(handCards.begin() + at);
  if (TableTrace* trace = TableTrace::sink()) trace->cardHidden(playerId, *card->CV);
  // Lets Hide, and with it HideCard, finish while the animation below is still running.
  hideCard = false;
  StartSequence(animateHiddenCard(hiddenCard));
}

engine::Sequence Player::animateHiddenCard(engine::GameObject* g) {
  co_await Anim::instance->TranslateTo(g, hiddenCardTransform->position(), 0.5f, Anim::MoveType::Time);
  g->SetParent(hiddenCardTransform, false);
  g->SetAsFirstSibling();
  g->localPosition = engine::Vec3::zero();
  if (!g->GetComponent<Rotator>()) g->AddComponent<Rotator>();
  co_await engine::WaitForEndOfFrame();
  SortHand();
  co_await OpenCards();
}

// trumpFixedBy gets the seat whose turn it is, the one that caused the opening, and not the owner
// of the card. The trace entry is written only if no trump was set before.
void Player::OpenHiddenCard() {
  if (!hiddenCard) return;
  BoardManager* board = BoardManager::instance;
  const int before = board->Hakam;
  board->Hakam = hiddenCard->GetComponent<Card>()->CV->Suit;
  board->trumpFixedBy(board->currentTurn);
  if (TableTrace* trace = TableTrace::sink(); trace && before == 0)
    trace->trumpFixed(board->handsPlayed + 1, board->currentTurn, board->Hakam, TableTrace::TrumpHow::Reveal,
                      playerId);
  SoundManager::PlayEffect(Enums::Sound::GameDeclare);
  StartSequence(animateHiddenCardOpen());
}

// The trump is already fixed when this starts, but the card cannot be played until it is pushed
// back into handCards after the presentation, the move and any hold by DealJournal. hiddenCard is
// cleared only then.
engine::Sequence Player::animateHiddenCardOpen() {
  engine::GameObject* g = hiddenCard;
  Card* card = g->GetComponent<Card>();
  BoardManager* board = BoardManager::instance;
  Anim* anim = Anim::instance;
  co_await board->PresentHiddenCard(g, {1.5f, 1.5f, 1.0f}, 1.1f);
  g->localScale = engine::Vec3::one();
  co_await anim->TranslateTo(g, handTransform->position(), 0.5f, Anim::MoveType::Time);
  if (DealJournal::HoldsReturn()) co_await engine::WaitUntil([] { return !DealJournal::HoldsReturn(); });
  g->SetParent(handTransform, false);
  g->localPosition = engine::Vec3::zero();
  card->setPlayable(true);
  handCards.push_back(card);
  hiddenCard = nullptr;
  if (TableTrace* trace = TableTrace::sink()) trace->hiddenCardReturned(playerId, *card->CV);
  SortHand();
  board->StartSequence(board->ShowHakam());
  // The card came back while this seat still owes its card for the opening
  // it caused: it may play only trumps (and jokers), now its own card included.
  if (acting_ && !isPlayed) {
    // If this turn did not cause the opening, the ordinary rules apply to the enlarged hand.
    // Either mask may lock the returned card again, although it was made playable above.
    if (answersOpening_)
      applyMask(HumanRules::afterHiddenCardOpened(handValues(), board->Hakam));
    else
      applyMask(
          HumanRules::legalCards(handValues(), board->currentTrick, board->Hakam, BoardManager::gameMode)
              .playable);
  }
}
