#include "bots/rules/PlainDeal.h"

#include <algorithm>

#include "engine/Random.h"
#include "table/rules/Deck.h"
#include "table/rules/HumanRules.h"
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
  suitCounts_[std::size_t(seat - 1)] += suitUnit(card);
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
  suitCounts_[std::size_t(seat - 1)] -= suitUnit(card);
}

void PlainDealer::setUpStock(int deckCount, bool hasJoker) {
  Pattern& p = pattern_;
  if (p.size == 0 || p.deckCount != deckCount || p.hasJoker != hasJoker) {
    // The deck as it is built, each list sorted by suit, then rank, keeping
    // the order of equal cards (as the board sorts them once the cards are
    // dealt); the shuffle does not change these lists.
    RemainingCards lists;
    const Deck deck = Deck::Unshuffled(deckCount, hasJoker, lists);
    lists.sort();
    const std::vector<CardValue*>& built = deck.cardValuesList();
    p.deckCount = deckCount;
    p.hasJoker = hasJoker;
    p.size = int(built.size());
    for (std::size_t i = 0; i < built.size(); ++i) {
      p.cards[i] = *built[i];
      p.key[i] = uint8_t(built[i]->Suit * 16 + built[i]->Rank);
      p.byKey[i] = uint8_t(i);
    }
    std::stable_sort(p.byKey.begin(), p.byKey.begin() + p.size,
                     [&](uint8_t a, uint8_t b) { return p.key[a] < p.key[b]; });
    for (std::size_t suit = 0; suit < lists.lists.size(); ++suit) {
      p.remaining[suit].clear();
      for (const CardValue* c : lists.lists[suit])
        p.remaining[suit].push_back(uint8_t(std::find(built.begin(), built.end(), c) - built.begin()));
    }
  }
  cards_ = p.cards;
  stockSize_ = p.size;
  for (int i = 0; i < p.size; ++i) stock_[std::size_t(i)] = &cards_[std::size_t(i)];
  for (std::size_t suit = 0; suit < p.remaining.size(); ++suit) {
    std::vector<CardValue*>& list = remaining_.lists[suit];
    list.resize(p.remaining[suit].size());
    for (std::size_t i = 0; i < list.size(); ++i) list[i] = &cards_[p.remaining[suit][i]];
  }
  Deck::shuffle(std::span<CardValue*>(stock_.data(), std::size_t(stockSize_)));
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

namespace {

// A decision with nothing chosen yet, its log lines left unset.
BotDecision unchosen() {
  BotDecision d;
  return d;
}

// The position of the card winning the trick once `trick.back()` has landed,
// from the winner before it (-1 for the first card): the trick's winner rule
// (the last live joker, else the highest trump, else the highest card of the
// led suit, a later equal card winning) applied to the one new card.
int winnerAfterLanding(std::span<const Move> trick, int before, int hakam, bool hasJoker) {
  const int at = int(trick.size()) - 1;
  if (before < 0) return at;
  const CardValue& c = *trick[std::size_t(at)].CV;
  const CardValue& b = *trick[std::size_t(before)].CV;
  if (hasJoker) {
    if (c.isJoker()) return at;
    if (b.isJoker()) return before;
  }
  if (hakam != 0) {
    if (c.Suit == hakam) return b.Suit != hakam || c.Rank >= b.Rank ? at : before;
    if (b.Suit == hakam) return before;
  }
  return c.Suit == trick.front().CV->Suit && c.Rank >= b.Rank ? at : before;
}

}  // namespace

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

  setUpStock(shape.deckCount, hasJoker);

  // Thirteen passes from the dealer, in playing order: card k of the stock
  // goes to the k mod N-th seat from the dealer. Each hand is sorted by suit,
  // then rank, twins in dealing order: the cards are handed out in the
  // pattern's (suit, rank) order, and a twin dealt earlier goes before the
  // one handed out just before it.
  const std::span<CardValue* const> stock(stock_.data(), std::size_t(stockSize_));
  if (config.events) config.events->stockShuffled(stock);
  handSize_.fill(0);
  suitCounts_.fill(0);
  {
    const Pattern& p = pattern_;
    const std::size_t cards = std::min(stock.size(), std::size_t(n * TableRules::kCardsPerSeat));
    seatOf_.fill(0);
    int seat = dealer;
    for (std::size_t k = 0; k < cards; ++k) {
      const std::size_t at = std::size_t(stock[k] - cards_.data());
      seatOf_[at] = uint8_t(seat);
      dealtAt_[at] = uint8_t(k);
      seat = seat == n ? 1 : seat + 1;
    }
    for (int i = 0; i < p.size; ++i) {
      const std::size_t at = p.byKey[std::size_t(i)];
      if (seatOf_[at] == 0) continue;
      const std::size_t s = std::size_t(seatOf_[at] - 1);
      Hand& hand = hands_[s];
      int j = handSize_[s]++;
      for (; j > 0; --j) {
        const std::size_t before = std::size_t(hand[std::size_t(j - 1)] - cards_.data());
        if (p.key[before] != p.key[at] || dealtAt_[before] < dealtAt_[at]) break;
        hand[std::size_t(j)] = hand[std::size_t(j - 1)];
      }
      hand[std::size_t(j)] = &cards_[at];
      suitCounts_[s] += suitUnit(&cards_[at]);
    }
  }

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
  // The position of the card winning the trick so far; -1 while it is empty.
  int winner = -1;

  const bool keepLog = config.keepLog && (config.events != nullptr || config.observer);
  // One view for the whole deal: what stays is set once, the rest as each
  // seat is asked (a choice reads its view only while it is made).
  BotView view;
  view.hasJoker = hasJoker;
  view.gameMode = mode;
  view.remaining = &remaining_;
  view.helper = &helper;
  view.keepLog = keepLog;
  const auto makeView = [&](int seat) -> const BotView& {
    view.playerId = seat;
    view.hand = handOf(seat);
    view.suitCounts = suitCountsOf(seat);
    view.Hakam = hakam;
    view.trick = std::span<const Move>(trick_.data(), trick_.size());
    view.trickWinner = winner;
    view.handsPlayed = handsPlayed;
    view.hideCardPlayer = hideCardPlayer;
    view.hiddenCard = seat == hideCardPlayer ? hiddenCard : nullptr;
    return view;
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

  PlainDealEvents* events = config.events;
  const int humanSeat = config.humanSeat >= 1 && config.humanSeat <= n ? config.humanSeat : 0;
  // The human-rules seat owes the katte declaration (it could not follow).
  bool hakamPadvani = false;
  // The human-rules seat's pick among the cards `mask` allows: the
  // strategies' card when it is allowed, else a random allowed one.
  const auto humanPick = [&](int seat, const HumanRules::CardMask& mask, const BotDecision* wanted) {
    const int size = handSize_[std::size_t(seat - 1)];
    if (wanted && wanted->handIndex >= 0 && wanted->handIndex < size &&
        mask.test(std::size_t(wanted->handIndex)))
      return wanted->handIndex;
    int allowed = 0;
    for (int i = 0; i < size; ++i) allowed += mask.test(std::size_t(i)) ? 1 : 0;
    if (allowed == 0) return -1;
    int k = engine::Random::Range(0, allowed);
    for (int i = 0; i < size; ++i)
      if (mask.test(std::size_t(i)) && k-- == 0) return i;
    return -1;
  };
  // The hidden card is turned over by `seat` in trick t: its suit is trump at
  // once, it goes back to its hider's hand, and the jokers of the trick lose
  // their power.
  const auto reveal = [&](int seat, int t) {
    hakam = hiddenCard->Suit;
    result.hakamTrick = t;
    result.hakamSeat = seat;
    if (events) events->trumpFixed(t + 1, seat, hakam, true, hideCardPlayer);
    addToHand(hideCardPlayer, hiddenCard);
    if (events) events->hiddenCardReturned(hideCardPlayer, *hiddenCard);
    hiddenCard = nullptr;
    TrickRules::ignoreJokers(trick_);
    winner = TrickRules::winnerIndex(trick_, hakam, hasJoker);
  };

  // Hide mode: the dealer lays one card face down; it stays among the
  // remaining cards, out of the hand, until it is turned over.
  if (mode == Enums::GameMode::Hide) {
    CardValue* hidden = nullptr;
    int at = -1;
    if (dealer == humanSeat) {
      const std::span<CardValue* const> hand = handOf(dealer);
      int clicked = -1;
      if (config.human == PlainHuman::Strategies) clicked = ChooseCardToHide(makeView(dealer)).handIndex;
      if (clicked < 0 || clicked >= int(hand.size())) clicked = engine::Random::Range(0, int(hand.size()));
      at = HumanRules::cardToHide(hand, clicked);
      if (at >= 0) hidden = hand[std::size_t(at)];
    } else {
      const BotDecision d = ChooseCardToHide(makeView(dealer));
      hidden = d.card;
      at = d.handIndex;
    }
    if (hidden != nullptr) {
      hiddenCard = hidden;
      hideCardPlayer = dealer;
      removeFromHand(dealer, hidden, at);
      if (events) events->cardHidden(dealer, *hidden);
    }
    result.hideCardPlayer = hideCardPlayer;
  }

  if (config.recordMoves) result.moves.reserve(std::size_t(n * TableRules::kCardsPerSeat));

  // The lines of a choice and of the answer it asked for, together.
  std::array<LogLine, 2 * BotDecision::kMaxLines> joinedLog;

  for (int t = 0; t < TableRules::kTricksPerDeal; ++t) {
    trick_.clear();
    winner = -1;
    for (int i = 0; i < n; ++i) {
      const int seat = currentTurn;
      currentTurn = helper.nextPlayerId(seat);
      CardValue* card = nullptr;
      int index = -1;
      const char* strategy = "";
      std::span<const LogLine> log;
      bool answersReveal = false;
      int declares = 0;
      LogLine humanLine{};
      // Built in place: a decision is large, and copying or clearing one per
      // card costs (its log lines are left unset until written).
      BotDecision d = seat == humanSeat ? unchosen() : ChooseCard(makeView(seat));
      if (seat == humanSeat) {
        // The table's click path: the cards it may click, what it reveals
        // when it cannot follow, and what the played card changes.
        HumanRules::CardMask mask;
        bool acts = true;
        if (handSize_[std::size_t(seat - 1)] == 0) {
          acts = hiddenCard != nullptr && hakam == 0 && hideCardPlayer == seat;
          if (acts) reveal(seat, t);
          answersReveal = acts;
        } else {
          const HumanRules::TurnCards turn = HumanRules::legalCards(handOf(seat), trick_, hakam, mode);
          if (turn.missingSuit != 0) helper.addInfo(turn.missingSuit, seat);
          if (turn.owesHakam) hakamPadvani = true;
          mask = turn.playable;
          if (turn.openHiddenCard && hiddenCard != nullptr) {
            reveal(seat, t);
            answersReveal = true;
          }
        }
        if (answersReveal) mask = HumanRules::afterHiddenCardOpened(handOf(seat), hakam);
        if (acts) {
          if (config.human == PlainHuman::Strategies) {
            const BotDecision wanted =
                answersReveal ? ThrowHakamCard(makeView(seat)) : ChooseCard(makeView(seat));
            index = humanPick(seat, mask, &wanted);
          } else {
            index = humanPick(seat, mask, nullptr);
          }
        }
        strategy = "human";
        if (index >= 0) {
          card = hands_[std::size_t(seat - 1)][std::size_t(index)];
          const HumanRules::PlayEffects effects = HumanRules::onCardPlayed(
              *card, trick_.empty(), helper.GetMangeliUttr(seat), hakam, hakamPadvani);
          if (effects.recordMangeliUtter) {
            helper.addToMangeliUtter(card->Suit, seat);
            humanLine = LogLine{"User Mangeli Utter: ", card->Suit, "", 0, 1};
            log = std::span<const LogLine>(&humanLine, 1);
          }
          if (effects.declaresHakam) declares = effects.hakam;
          hakamPadvani = effects.hakamPadvani;
        }
      } else {
        observe(seat, false, d);
        ApplyKnowledge(helper, d, seat);
        log = d.lines();
        if (d.openHiddenCard && hiddenCard != nullptr) {
          // By the time the seat answers, the card is back with its hider
          // and the jokers of this trick have been neutralised.
          reveal(seat, t);
          const std::size_t first = std::min<std::size_t>(log.size(), BotDecision::kMaxLines);
          std::copy_n(log.begin(), first, joinedLog.begin());
          d = ThrowHakamCard(makeView(seat));
          observe(seat, true, d);
          ApplyKnowledge(helper, d, seat);
          const std::span<const LogLine> more = d.lines();
          std::copy(more.begin(), more.end(), joinedLog.begin() + std::ptrdiff_t(first));
          log = std::span<const LogLine>(joinedLog.data(), first + more.size());
          answersReveal = true;
        }
        card = d.card;
        index = d.handIndex;
        strategy = d.strategy;
        declares = d.declaredHakam;
      }

      if (card == nullptr) {
        ++result.stalls;
        if (handSize_[std::size_t(seat - 1)] == 0) continue;
        card = hands_[std::size_t(seat - 1)][0];
        index = 0;
      }
      if (events) {
        PlainPlay play;
        play.trickNumber = t + 1;
        play.seat = seat;
        play.card = card;
        play.handIndex = index;
        play.strategy = strategy;
        play.log = log;
        play.hand = handOf(seat);
        play.trick = std::span<const Move>(trick_.data(), trick_.size());
        play.Hakam = hakam;
        play.answersReveal = answersReveal;
        events->cardPlayed(play);
      }
      trick_.push_back(Move(card, seat));
      winner = winnerAfterLanding(trick_, winner, hakam, hasJoker);
      removeFromHand(seat, card, index);
      removeFromRemaining(card);
      ++result.cardsPlayed;
      if (config.recordMoves) {
        PlainMove m;
        m.seat = int8_t(seat);
        m.trick = int8_t(t);
        m.suit = int8_t(card->Suit);
        m.rank = int8_t(card->Rank);
        m.cardId = int16_t(std::find(stock.begin(), stock.end(), card) - stock.begin());
        m.strategy = strategy;
        result.moves.push_back(m);
      }
      if (declares != 0 && hakam == 0) {
        // Katte: the declared suit is trump from the next seat on, and the
        // jokers already in the trick lose their power.
        hakam = declares;
        result.hakamTrick = t;
        result.hakamSeat = seat;
        if (events) events->trumpFixed(t + 1, seat, hakam, false, 0);
        TrickRules::ignoreJokers(trick_);
        winner = TrickRules::winnerIndex(trick_, hakam, hasJoker);
      }
    }

    if (trick_.empty()) break;
    const int winnerSeat = trick_[std::size_t(winner)].playerID;
    if (events)
      events->trickEvaluated(t + 1, winnerSeat, std::span<const Move>(trick_.data(), trick_.size()));
    const std::size_t team = std::size_t(winnerSeat & 1);
    ++result.tricks[team];
    int tens = 0;
    for (const Move& m : trick_) tens += m.CV->isMindi() ? 1 : 0;
    result.tens[team] += tens;
    helper.firstPid = winnerSeat;
    currentTurn = winnerSeat;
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
