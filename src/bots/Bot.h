#pragma once
// A computer seat: its hand (one list per suit value, lists 1 to 4 sorted
// ascending), its turn, the choice of its card through the plain strategies,
// the flight of the played card to the trick, and its part in the trump
// declaration (hiding a card, turning it over, answering the reveal).
#include <array>
#include <cstddef>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "bots/rules/BotDecision.h"
#include "engine/Sequence.h"
#include "table/ExpertAdvice.h"
#include "table/TableSeat.h"
#include "table/rules/CardValue.h"

class Card;

class Bot : public TableSeat {
 public:
  Bot() : TableSeat(false) {}

  std::array<std::vector<Card*>, 5> handCards;

  void addCard(CardValue* cv) override;
  void OnCardDealt() override;
  void SortHand();
  engine::Sequence turnHandler() override;
  engine::Sequence Play();
  // The card the strategies choose; none when this seat has just asked for
  // the hidden card to be turned over (ThrowHakamCard then plays).
  Card* ChooseCard();
  void OnCardChoose(Card* g);
  bool isMyTurn() const;
  engine::Sequence showAnimation(engine::GameObject* g);

  engine::Sequence HideCard() override;
  engine::Sequence Hide();
  void OnHideCard(engine::GameObject* g);
  void OpenHiddenCard() override;
  engine::Sequence ThrowHakamCard();

  void addInfo(int suit);

  // Cards in hand, all suits.
  int cardCount() const;

  // At an Expert table the seat asks the expert (table/ExpertAdvice) for its
  // card, the card it hides and its answer to a reveal, and waits for the
  // answer as it waits its think time; the rules of the table (following
  // suit, the reveal, the trump call) stay the table's.
  static bool expert();
  // The question waiting for the expert's answer, if any.
  const ExpertAsk* pendingAsk() const { return ask_.get(); }

 protected:
  void Awake() override;

 private:
  // The hand as the strategies see it (jokers, then Clubs .. Spades, each
  // ascending) with the card object of each entry.
  struct HandView {
    static constexpr std::size_t kMax = 16;
    std::array<CardValue*, kMax> values{};
    std::array<Card*, kMax> cards{};
    std::size_t size = 0;
    std::span<CardValue* const> hand() const { return {values.data(), size}; }
  };
  HandView handView() const;
  bots::BotView makeView(const HandView& hand) const;
  // Applies what a decision asks of the table and returns its card.
  Card* apply(const bots::BotDecision& d, const HandView& hand);
  engine::Sequence animateHiddenCard(engine::GameObject* g);
  engine::Sequence animateHiddenCardOpen();
  // Asks for the hidden card to be turned over and answers 3 s later.
  void requestOpening();
  Card* firstCard() const;
  // While a stored deal is replayed: the card the record has this seat play
  // when `chosen` is another and the hand holds it, else `chosen`.
  Card* heldToRecord(Card* chosen);
  // Plays once the replay has brought the hidden card back, as the record
  // has it before this seat's card.
  engine::Sequence afterReturn(std::function<void()> play);

  engine::Sequence ExpertPlay();
  engine::Sequence ExpertHide();
  engine::Sequence ExpertAnswerReveal();
  // Asks the expert about the hand as it is now and waits for the answer,
  // and for `think` game seconds at least.
  engine::Sequence askExpert(expertadvice::Question question, float think);
  // The hand card the expert's answer names, or none.
  Card* answeredCard() const;
  // Plays the expert's card with what it tells the table: the seat's asked
  // suit, the trump it calls.
  void playExpertCard(Card* card);

  // ThrowHakamCard will play this seat's card.
  bool answerPending_ = false;
  // Expert: the question out, and the trump call this seat owes (katte).
  std::shared_ptr<ExpertAsk> ask_;
  bool owesHakam_ = false;
  // This turn's decision fixed the trump (katte call).
  bool calledTrump_ = false;
  // While a trace listens: the lines the choices of the current turn wrote
  // and the strategy that picked its card.
  std::vector<std::string> choiceLog_;
  const char* choiceStrategy_ = "";
};
