#include "bots/rules/PlainDeal.h"

#include <algorithm>

#include "table/rules/Deck.h"
#include "table/rules/TableRules.h"
#include "table/rules/TrickRules.h"

namespace bots {

void PlainDealer::addToHand(int seat, CardValue* card) {
  Hand& hand = hands_[std::size_t(seat - 1)];
  int& size = handSize_[std::size_t(seat - 1)];
  // Sorted insertion (suit, then rank); an equal card goes after its twin.
  int i = size;
  while (i > 0 && card->CompareTo(*hand[std::size_t(i - 1)]) < 0) {
    hand[std::size_t(i)] = hand[std::size_t(i - 1)];
    --i;
  }
  hand[std::size_t(i)] = card;
  ++size;
}

void PlainDealer::sortHand(int seat) {
  Hand& hand = hands_[std::size_t(seat - 1)];
  const int size = handSize_[std::size_t(seat - 1)];
  // Insertion sort on (suit, rank) keys, stable, so twins keep dealing order.
  std::array<int, 13> key{};
  for (int i = 0; i < size; ++i)
    key[std::size_t(i)] = hand[std::size_t(i)]->Suit * 16 + hand[std::size_t(i)]->Rank;
  for (int i = 1; i < size; ++i) {
    CardValue* card = hand[std::size_t(i)];
    const int k = key[std::size_t(i)];
    int j = i;
    for (; j > 0 && k < key[std::size_t(j - 1)]; --j) {
      hand[std::size_t(j)] = hand[std::size_t(j - 1)];
      key[std::size_t(j)] = key[std::size_t(j - 1)];
    }
    hand[std::size_t(j)] = card;
    key[std::size_t(j)] = k;
  }
}

void PlainDealer::removeFromHand(int seat, const CardValue* card, int index) {
  Hand& hand = hands_[std::size_t(seat - 1)];
  int& size = handSize_[std::size_t(seat - 1)];
  if (index < 0 || index >= size || hand[std::size_t(index)] != card) {
    index = 0;
    while (index < size && hand[std::size_t(index)] != card) ++index;
    if (index == size) return;
  }
  for (int j = index + 1; j < size; ++j) hand[std::size_t(j - 1)] = hand[std::size_t(j)];
  --size;
}

// Each list by suit, then rank, keeping the order of equal cards (the board
// sorts them the same way once the cards are dealt); an insertion sort, as
// the lists are short and mostly in order already.
void PlainDealer::sortRemaining() {
  for (auto& list : remaining_.lists) {
    for (std::size_t i = 1; i < list.size(); ++i) {
      CardValue* card = list[i];
      std::size_t j = i;
      for (; j > 0 && card->CompareTo(*list[j - 1]) < 0; --j) list[j] = list[j - 1];
      list[j] = card;
    }
  }
}

// The played card object itself leaves its list. Taking out merely an equal
// card would, with two packs of jokers, leave the played joker in the list,
// where the trump declaration can neutralise it in place, and the unplayed
// twin would then be missing from the list.
void PlainDealer::removeFromRemaining(CardValue* card) {
  if (card->Suit >= 0 && card->Suit <= 4) {
    auto& list = remaining_[card->Suit];
    const std::size_t size = list.size();
    std::size_t i = 0;
    while (i < size && list[i] != card) ++i;
    if (i < size) {
      for (; i + 1 < size; ++i) list[i] = list[i + 1];
      list.pop_back();
      return;
    }
  }
  remaining_.remove(*card);
}

PlainDealResult PlainDealer::play(const PlainDealConfig& config) {
  PlainDealResult result;
  const TableRules::TableShape shape = TableRules::tableShape(config.deckCount);
  const int n = shape.noOfPlayer;
  result.N = n;
  result.deckCount = shape.deckCount;
  const int dealer = ((config.dealer - 1) % n + n) % n + 1;
  result.dealer = dealer;
  const bool hasJoker = config.hasJoker;
  const Enums::GameMode mode = config.mode;

  // The deck owns the card objects; it lives until the deal is over.
  remaining_.clear();
  Deck deck(shape.deckCount, hasJoker, remaining_);
  sortRemaining();

  // Thirteen passes from the dealer, in playing order: card k of the stock
  // goes to the k mod N-th seat from the dealer. Each hand is then sorted.
  const std::vector<CardValue*>& stock = deck.cardValuesList();
  if (config.recordMoves) stock_.assign(stock.begin(), stock.end());
  handSize_.fill(0);
  {
    const std::size_t cards = std::min(stock.size(), std::size_t(n * TableRules::kCardsPerSeat));
    int seat = dealer;
    for (std::size_t k = 0; k < cards; ++k) {
      hands_[std::size_t(seat - 1)][std::size_t(handSize_[std::size_t(seat - 1)]++)] = stock[k];
      seat = seat == n ? 1 : seat + 1;
    }
  }
  for (int seat = 1; seat <= n; ++seat) sortHand(seat);

  BotKnowledge helper;
  helper.setUp(n);
  helper.firstPid = dealer;
  int currentTurn = dealer;
  int hakam = 0;
  int handsPlayed = 0;
  int hideCardPlayer = 0;
  CardValue* hiddenCard = nullptr;
  trick_.clear();
  trick_.reserve(std::size_t(n));

  auto makeView = [&](int seat) {
    BotView v;
    v.playerId = seat;
    v.hand = handOf(seat);
    v.Hakam = hakam;
    v.hasJoker = hasJoker;
    v.gameMode = mode;
    v.trick = std::span<const Move>(trick_.data(), trick_.size());
    v.remaining = &remaining_;
    v.helper = &helper;
    v.handsPlayed = handsPlayed;
    v.hideCardPlayer = hideCardPlayer;
    v.hiddenCard = seat == hideCardPlayer ? hiddenCard : nullptr;
    return v;
  };
  auto observe = [&](int seat, bool answersReveal, const BotDecision& d) {
    if (!config.observer) return;
    PlainTurn turn;
    turn.seat = seat;
    turn.trickIndex = handsPlayed;
    turn.hand = handOf(seat);
    turn.trick = std::span<const Move>(trick_.data(), trick_.size());
    turn.Hakam = hakam;
    turn.mode = mode;
    turn.answersReveal = answersReveal;
    turn.decision = &d;
    config.observer(turn);
  };

  // Hide mode: the dealer lays one card face down; it stays among the
  // remaining cards, out of the hand, until it is turned over.
  if (mode == Enums::GameMode::Hide) {
    const BotDecision d = ChooseCardToHide(makeView(dealer));
    if (d.card != nullptr) {
      hiddenCard = d.card;
      hideCardPlayer = dealer;
      removeFromHand(dealer, d.card, d.handIndex);
    }
    result.hideCardPlayer = hideCardPlayer;
  }

  if (config.recordMoves) result.moves.reserve(std::size_t(n * TableRules::kCardsPerSeat));

  for (int t = 0; t < TableRules::kTricksPerDeal; ++t) {
    trick_.clear();
    for (int i = 0; i < n; ++i) {
      const int seat = currentTurn;
      currentTurn = helper.nextPlayerId(seat);
      BotDecision d = ChooseCard(makeView(seat));
      observe(seat, false, d);
      ApplyKnowledge(helper, d, seat);

      if (d.openHiddenCard && hiddenCard != nullptr) {
        // The hidden card's suit becomes trump at once; the card goes back to
        // its hider's hand, and by the time the seat answers the jokers of
        // this trick have been neutralised.
        hakam = hiddenCard->Suit;
        result.hakamTrick = t;
        result.hakamSeat = seat;
        addToHand(hideCardPlayer, hiddenCard);
        hiddenCard = nullptr;
        TrickRules::ignoreJokers(trick_);
        d = ThrowHakamCard(makeView(seat));
        observe(seat, true, d);
        ApplyKnowledge(helper, d, seat);
      }

      CardValue* card = d.card;
      int index = d.handIndex;
      if (card == nullptr) {
        ++result.stalls;
        if (handSize_[std::size_t(seat - 1)] == 0) continue;
        card = hands_[std::size_t(seat - 1)][0];
        index = 0;
      }
      trick_.push_back(Move(card, seat));
      removeFromHand(seat, card, index);
      removeFromRemaining(card);
      ++result.cardsPlayed;
      if (config.recordMoves) {
        PlainMove m;
        m.seat = int8_t(seat);
        m.trick = int8_t(t);
        m.suit = int8_t(card->Suit);
        m.rank = int8_t(card->Rank);
        m.cardId = int16_t(std::find(stock_.begin(), stock_.end(), card) - stock_.begin());
        m.strategy = d.strategy;
        result.moves.push_back(m);
      }
      if (d.declaredHakam != 0 && hakam == 0) {
        // Katte: the declared suit is trump from the next seat on, and the
        // jokers already in the trick lose their power.
        hakam = d.declaredHakam;
        result.hakamTrick = t;
        result.hakamSeat = seat;
        TrickRules::ignoreJokers(trick_);
      }
    }

    if (trick_.empty()) break;
    const int w = TrickRules::winnerIndex(trick_, hakam, hasJoker);
    const int winner = trick_[std::size_t(w)].playerID;
    const std::size_t team = std::size_t(winner & 1);
    ++result.tricks[team];
    for (const Move& m : trick_)
      if (m.CV->isMindi()) ++result.tens[team];
    helper.firstPid = winner;
    currentTurn = winner;
    ++handsPlayed;
  }

  result.Hakam = hakam;
  result.tricksPlayed = handsPlayed;
  for (const auto& list : remaining_.lists) result.remainingAfter += int(list.size());
  trick_.clear();
  return result;
}

PlainDealResult PlayPlainDeal(const PlainDealConfig& config) {
  PlainDealer dealer;
  return dealer.play(config);
}

}  // namespace bots
