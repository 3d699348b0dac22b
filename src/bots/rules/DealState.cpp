/*
 * Runs a single deal card by card with every hand known. Card values sit in one pool, and the
 * hands, the trick, the remaining-card lists and the hidden card are pointers into it. deal or
 * rebuild must fill this state first, and in Hide mode the dealer's card is set aside before play
 * starts. play and playClassic choose for the seat in turn and both end in land, which moves the
 * card, may fix the trump, passes the turn and hands a full trick to endTrick. Seats count from 1
 * while arrays count from 0, hence the many seat - 1 indexes.
 */
#include "bots/rules/DealState.h"

#include <algorithm>

#include "table/rules/TrickRules.h"

namespace bots {

// Card pointers cannot be copied as they are, since they would point into the other object's pool;
// remap turns each into the same offset in this pool. The copy constructor also comes through
// here, so a new field needs its own line, and a new card pointer needs remap. Only used entries
// of the pool, hands, trick and play log are copied; whatever lies past the counts is stale.
DealState& DealState::operator=(const DealState& other) {
  if (this == &other) return *this;
  n_ = other.n_;
  deckCount_ = other.deckCount_;
  hasJoker_ = other.hasJoker_;
  mode_ = other.mode_;
  dealer_ = other.dealer_;
  poolUsed_ = other.poolUsed_;
  std::copy_n(other.pool_.begin(), poolUsed_, pool_.begin());
  handSize_ = other.handSize_;
  for (int s = 0; s < n_; ++s)
    for (int i = 0; i < handSize_[std::size_t(s)]; ++i)
      hands_[std::size_t(s)][std::size_t(i)] = remap(other.hands_[std::size_t(s)][std::size_t(i)], other);
  for (std::size_t l = 0; l < 5; ++l) {
    const auto& from = other.remaining_.lists[l];
    auto& to = remaining_.lists[l];
    to.resize(from.size());
    for (std::size_t i = 0; i < from.size(); ++i) to[i] = remap(from[i], other);
  }
  helper_ = other.helper_;
  trickSize_ = other.trickSize_;
  for (int i = 0; i < trickSize_; ++i)
    trick_[std::size_t(i)] = Move(remap(other.trick_[std::size_t(i)].CV, other), other.trick_[std::size_t(i)].playerID);
  trickWinner_ = other.trickWinner_;
  currentTurn_ = other.currentTurn_;
  handsPlayed_ = other.handsPlayed_;
  hakam_ = other.hakam_;
  hakamSeat_ = other.hakamSeat_;
  hakamTrick_ = other.hakamTrick_;
  hideCardPlayer_ = other.hideCardPlayer_;
  hiddenCard_ = remap(other.hiddenCard_, other);
  hiddenShown_ = other.hiddenShown_;
  shownHidden_ = other.shownHidden_;
  answering_ = other.answering_;
  tricks_ = other.tricks_;
  tens_ = other.tens_;
  playCount_ = other.playCount_;
  std::copy_n(other.plays_.begin(), playCount_, plays_.begin());
  return *this;
}

void DealState::deal(int deckCount, bool hasJoker, Enums::GameMode mode, int dealer, std::span<const CardValue> stock) {
  deckCount_ = deckCount >= 1 && deckCount <= 4 ? deckCount : 1;
  // One or two decks seat 4 players, three seat 6 and four seat 8.
  n_ = deckCount_ == 4 ? 8 : deckCount_ == 3 ? 6 : 4;
  hasJoker_ = hasJoker;
  mode_ = mode;
  // Wraps any dealer number into 1..n_, negative ones too: with 4 seats, 5 becomes 1 and 0 becomes
  // 4.
  dealer_ = ((dealer - 1) % n_ + n_) % n_ + 1;
  poolUsed_ = 0;
  remaining_.clear();
  handSize_.fill(0);
  int seat = dealer_;
  // A hand array has room for 13 cards, so stock beyond 13 per seat is ignored; a shorter stock
  // leaves uneven hands.
  const std::size_t cards = std::min(stock.size(), std::size_t(13 * n_));
  for (std::size_t k = 0; k < cards; ++k) {
    CardValue* c = newCard(stock[k]);
    hands_[std::size_t(seat - 1)][std::size_t(handSize_[std::size_t(seat - 1)]++)] = c;
    seat = seat == n_ ? 1 : seat + 1;
  }
  for (int s = 1; s <= n_; ++s) sortHand(s);
  // Has to run while the whole pool is still unplayed, because it lists every pool card as
  // remaining.
  sortRemaining();
  helper_.setUp(n_);
  helper_.firstPid = dealer_;
  trickSize_ = 0;
  trickWinner_ = -1;
  currentTurn_ = dealer_;
  handsPlayed_ = 0;
  hakam_ = 0;
  hakamSeat_ = 0;
  hakamTrick_ = -1;
  hideCardPlayer_ = 0;
  hiddenCard_ = nullptr;
  hiddenShown_ = false;
  shownHidden_ = CardValue();
  answering_ = false;
  tricks_ = {};
  tens_ = {};
  playCount_ = 0;
}

void DealState::rebuild(const ExpertView& view, const std::array<std::span<const CardValue>, 8>& hands,
                        const CardValue* hidden) {
  deckCount_ = view.deckCount;
  n_ = view.N;
  hasJoker_ = view.hasJoker;
  mode_ = view.mode;
  dealer_ = view.dealer;
  poolUsed_ = 0;
  remaining_.clear();
  handSize_.fill(0);
  for (int s = 1; s <= n_; ++s) {
    const std::span<const CardValue> cards = s == view.seat ? std::span<const CardValue>(view.hand) : hands[std::size_t(s - 1)];
    for (const CardValue& v : cards) {
      if (handSize_[std::size_t(s - 1)] >= 13) break;
      hands_[std::size_t(s - 1)][std::size_t(handSize_[std::size_t(s - 1)]++)] = newCard(v);
    }
    sortHand(s);
  }
  hideCardPlayer_ = view.hideCardPlayer;
  hiddenCard_ = nullptr;
  // The hidden card enters the pool before sortRemaining, so it counts as remaining although it is
  // in no hand.
  if (view.hasOwnHidden)
    hiddenCard_ = newCard(view.ownHidden);
  else if (hideCardPlayer_ != 0 && !view.hiddenShown && hidden != nullptr)
    hiddenCard_ = newCard(*hidden);
  // Only unplayed cards in the pool so far: the trick's come after.
  sortRemaining();

  const int k = view.trickCards();
  trickSize_ = 0;
  // The current trick is the last k plays. With 10 plays and k = 2, entries 8 and 9 go back on the
  // table.
  for (int i = int(view.plays.size()) - k; i < int(view.plays.size()); ++i) {
    const ExpertPlay& p = view.plays[std::size_t(i)];
    trick_[std::size_t(trickSize_++)] = Move(newCard(p.card()), p.seat);
  }
  hakam_ = view.Hakam;
  // Needs hakam_ and the trick in place first, as the winner depends on both.
  trickWinner_ = TrickRules::winnerIndex(trick(), hakam_, hasJoker_);

  helper_.setUp(n_);
  for (int s = 1; s <= n_; ++s) {
    for (int suit = 1; suit <= 4; ++suit)
      if (view.isVoid(s, suit)) helper_.noCards[std::size_t(s - 1)].add(suit);
    helper_.MangeliUtter[std::size_t(s - 1)] = view.askedSuit[std::size_t(s - 1)];
  }
  helper_.firstPid = view.leader;
  currentTurn_ = view.leader;
  // The turn is found by stepping once from the leader for each card already on the trick.
  for (int i = 0; i < k; ++i) currentTurn_ = helper_.nextPlayerId(currentTurn_);

  handsPlayed_ = view.handsPlayed;
  hakamSeat_ = view.hakamSeat;
  hakamTrick_ = view.hakamTrick;
  hiddenShown_ = view.hiddenShown;
  shownHidden_ = view.shownHidden;
  bool played = false;
  for (int i = 0; i < trickSize_; ++i) played = played || trick_[std::size_t(i)].playerID == view.seat;
  // The seat is still answering if it fixed the trump in this very trick and has no card on it
  // yet; legal and classicChoice then take the trump-answer path.
  answering_ = mode_ == Enums::GameMode::Hide && hakamSeat_ == view.seat && hakamTrick_ == handsPlayed_ &&
               !played && trickSize_ > 0;
  tricks_ = view.tricks;
  tens_ = view.tens;
  playCount_ = int(std::min<std::size_t>(view.plays.size(), plays_.size()));
  std::copy_n(view.plays.begin(), playCount_, plays_.begin());
}

int DealState::winnerTeam() const {
  // Tens decide first. Only when they are level do tricks count, and 7 of 13 is a majority: level
  // tens with tricks 6 to 7 give team 1.
  if (tens_[0] != tens_[1]) return tens_[0] > tens_[1] ? 0 : 1;
  return tricks_[0] >= 7 ? 0 : 1;
}

ExpertView DealState::view(int seat) const {
  ExpertView v;
  v.seat = seat;
  v.N = n_;
  v.deckCount = deckCount_;
  v.hasJoker = hasJoker_;
  v.mode = mode_;
  v.dealer = dealer_;
  for (const CardValue* c : hand(seat)) v.hand.push_back(*c);
  // Only the hider gets to see a card that is still face down.
  if (hiddenCard_ != nullptr && seat == hideCardPlayer_) {
    v.hasOwnHidden = true;
    v.ownHidden = *hiddenCard_;
  }
  v.plays.assign(plays_.begin(), plays_.begin() + playCount_);
  v.handsPlayed = handsPlayed_;
  v.Hakam = hakam_;
  v.hakamSeat = hakamSeat_;
  v.hakamTrick = hakamTrick_;
  v.hideCardPlayer = hideCardPlayer_;
  v.hiddenShown = hiddenShown_;
  v.shownHidden = shownHidden_;
  v.leader = helper_.firstPid;
  for (int s = 1; s <= n_; ++s) {
    // Bit number equals suit number, so bit 0 stays clear: a seat void in suits 2 and 4 gets 4 +
    // 16 = 20.
    uint8_t bits = 0;
    for (int suit = 1; suit <= 4; ++suit)
      if (helper_.noCards[std::size_t(s - 1)].contains(suit)) bits = uint8_t(bits | (1u << suit));
    v.voids[std::size_t(s - 1)] = bits;
    v.askedSuit[std::size_t(s - 1)] = int8_t(helper_.MangeliUtter[std::size_t(s - 1)]);
  }
  v.tricks = tricks_;
  v.tens = tens_;
  return v;
}

// Stable insertion sorts on (suit, rank) keys: hands are short.
void DealState::sortHand(int seat) {
  auto& h = hands_[std::size_t(seat - 1)];
  const int size = handSize_[std::size_t(seat - 1)];
  std::array<int, 13> key{};
  // Ranks below 16 cannot spill into the next suit: suit 2, rank 5 gives 37, and suit 3 starts at
  // 48.
  for (int i = 0; i < size; ++i) key[std::size_t(i)] = h[std::size_t(i)]->Suit * 16 + h[std::size_t(i)]->Rank;
  for (int i = 1; i < size; ++i) {
    CardValue* card = h[std::size_t(i)];
    const int k = key[std::size_t(i)];
    int j = i;
    // The strict comparison leaves equal cards in their order; keys move along with their cards.
    for (; j > 0 && k < key[std::size_t(j - 1)]; --j) {
      h[std::size_t(j)] = h[std::size_t(j - 1)];
      key[std::size_t(j)] = key[std::size_t(j - 1)];
    }
    h[std::size_t(j)] = card;
    key[std::size_t(j)] = k;
  }
}

// Every unplayed card into its suit's list, each list by rank (a counting
// sort that keeps the pool's order among equal cards).
void DealState::sortRemaining() {
  std::array<std::array<int, 16>, 5> count{};
  for (int i = 0; i < poolUsed_; ++i) {
    const CardValue& c = pool_[std::size_t(i)];
    // The same range test guards the filling pass below. If the two differed, lists would be sized
    // for cards never written, or written past their end.
    if (c.Suit >= 0 && c.Suit <= 4 && c.Rank >= 0 && c.Rank <= 15) ++count[std::size_t(c.Suit)][std::size_t(c.Rank)];
  }
  for (std::size_t s = 0; s < 5; ++s) {
    int total = 0;
    // Turns counts into start positions: two cards of rank 2 and one of rank 5 give starts 0 and
    // 2, and a total of 3. The filling pass then advances a start each time it places a card.
    for (int& c : count[s]) {
      const int k = c;
      c = total;
      total += k;
    }
    remaining_.lists[s].resize(std::size_t(total));
  }
  for (int i = 0; i < poolUsed_; ++i) {
    CardValue& c = pool_[std::size_t(i)];
    if (c.Suit >= 0 && c.Suit <= 4 && c.Rank >= 0 && c.Rank <= 15)
      remaining_.lists[std::size_t(c.Suit)][std::size_t(count[std::size_t(c.Suit)][std::size_t(c.Rank)]++)] = &c;
  }
}

// Walks down from the top, so the card lands after its equals. The hand must hold fewer than 13
// cards.
void DealState::addToHand(int seat, CardValue* card) {
  auto& h = hands_[std::size_t(seat - 1)];
  int& size = handSize_[std::size_t(seat - 1)];
  int i = size;
  while (i > 0 && card->CompareTo(*h[std::size_t(i - 1)]) < 0) {
    h[std::size_t(i)] = h[std::size_t(i - 1)];
    --i;
  }
  h[std::size_t(i)] = card;
  ++size;
}

// Closes the gap and keeps the order; indexes above the removed one drop by one, so an earlier
// handIndex may no longer fit.
void DealState::removeFromHand(int seat, int index) {
  auto& h = hands_[std::size_t(seat - 1)];
  int& size = handSize_[std::size_t(seat - 1)];
  for (int j = index + 1; j < size; ++j) h[std::size_t(j - 1)] = h[std::size_t(j)];
  --size;
}

void DealState::removeFromRemaining(CardValue* card) {
  if (card->Suit >= 0 && card->Suit <= 4) {
    auto& list = remaining_[card->Suit];
    // Searches by pointer, so with equal cards from several decks this exact copy goes. A card not
    // found that way is removed by value.
    auto it = std::find(list.begin(), list.end(), card);
    if (it != list.end()) {
      list.erase(it);
      return;
    }
  }
  remaining_.remove(*card);
}

// The view points at this object's live hands, lists and knowledge, so use it before the state
// changes and ask for a new one afterwards.
BotView DealState::botView(int seat) const {
  BotView v;
  v.playerId = seat;
  v.hand = hand(seat);
  v.Hakam = hakam_;
  v.hasJoker = hasJoker_;
  v.gameMode = mode_;
  v.trick = trick();
  v.trickWinner = trickWinner_;
  v.remaining = &remaining_;
  v.helper = &helper_;
  v.handsPlayed = handsPlayed_;
  v.hideCardPlayer = hideCardPlayer_;
  v.hiddenCard = seat == hideCardPlayer_ ? hiddenCard_ : nullptr;
  return v;
}

void DealState::hide(int index) {
  const int seat = dealer_;
  // A bad index changes nothing, so mustHide stays true. A hidden card leaves the hand but stays
  // in the remaining lists.
  if (index < 0 || index >= handSize_[std::size_t(seat - 1)]) return;
  hiddenCard_ = hands_[std::size_t(seat - 1)][std::size_t(index)];
  hideCardPlayer_ = seat;
  removeFromHand(seat, index);
}

void DealState::classicHide() {
  const BotDecision d = ChooseCardToHide(botView(dealer_));
  if (d.card != nullptr) hide(d.handIndex);
}

HumanRules::TurnCards DealState::legal() const {
  const int seat = currentTurn_;
  const std::span<CardValue* const> h = hand(seat);
  const HumanRules::Hand cards(h.data(), h.size());
  if (answering_) {
    HumanRules::TurnCards t;
    t.playable = HumanRules::afterHiddenCardOpened(cards, hakam_);
    return t;
  }
  return HumanRules::legalCards(cards, trick(), hakam_, mode_);
}

void DealState::fixHakam(int suit, int seat) {
  hakam_ = suit;
  hakamSeat_ = seat;
  // Completed tricks so far, which is also the current trick's index from 0.
  hakamTrick_ = handsPlayed_;
  if (hasJoker_) {
    TrickRules::ignoreJokers(std::span<Move>(trick_.data(), std::size_t(trickSize_)));
    // The log keeps its own copies, so jokers played in this trick before the trump are marked
    // -1/-1 here too. land logs a card before calling this, which keeps the last trickSize_
    // entries in step with the trick.
    for (int i = playCount_ - trickSize_; i < playCount_; ++i) {
      ExpertPlay& p = plays_[std::size_t(i)];
      if (p.suit == 0 && p.rank == 0) p.suit = p.rank = -1;
    }
  }
  // The new trump can change who is winning the cards already down.
  trickWinner_ = TrickRules::winnerIndex(trick(), hakam_, hasJoker_);
}

void DealState::openHidden() {
  if (hiddenCard_ == nullptr || hakam_ != 0) return;
  const int seat = currentTurn_;
  // Asking for the hidden card shows that the seat cannot follow the led suit.
  if (trickSize_ > 0) helper_.addInfo(trick_[0].CV->Suit, seat);
  fixHakam(hiddenCard_->Suit, seat);
  hiddenShown_ = true;
  shownHidden_ = *hiddenCard_;
  // The card returns to its hider, who need not be the seat that asked. The pointer is cleared
  // only after its last use.
  addToHand(hideCardPlayer_, hiddenCard_);
  hiddenCard_ = nullptr;
  answering_ = true;
}

void DealState::play(int index, int declare) {
  const int seat = currentTurn_;
  // An answering seat had its void recorded by openHidden already.
  if (!answering_ && trickSize_ > 0) {
    const HumanRules::TurnCards t = legal();
    if (t.missingSuit != 0) helper_.addInfo(t.missingSuit, seat);
  }
  const CardValue& card = *hands_[std::size_t(seat - 1)][std::size_t(index)];
  // Only the first suit a seat leads is recorded, and a joker, with suit 0, does not count.
  if (trickSize_ == 0 && helper_.GetMangeliUttr(seat) == 0 && card.Suit >= 1) helper_.addToMangeliUtter(card.Suit, seat);
  land(seat, index, declare);
}

void DealState::playClassic() {
  const int seat = currentTurn_;
  if (handSize_[std::size_t(seat - 1)] == 0) {
    // A hider whose only card lies hidden: it turns it over and plays it.
    if (hiddenCard_ != nullptr && seat == hideCardPlayer_) {
      if (hakam_ == 0) {
        openHidden();
      } else {
        addToHand(seat, hiddenCard_);
        hiddenCard_ = nullptr;
      }
    }
    if (handSize_[std::size_t(seat - 1)] == 0) return;
    land(seat, 0, 0);
    return;
  }
  BotDecision d = answering_ ? ThrowHakamCard(botView(seat)) : ChooseCard(botView(seat));
  ApplyKnowledge(helper_, d, seat);
  if (d.openHiddenCard && hiddenCard_ != nullptr) {
    openHidden();
    // Opening fixed the trump and may have changed this seat's own hand, so the first decision's
    // index is dropped and a new one is made.
    d = ThrowHakamCard(botView(seat));
    ApplyKnowledge(helper_, d, seat);
  }
  land(seat, d.card != nullptr ? d.handIndex : 0, d.declaredHakam);
}

BotDecision DealState::classicChoice() const {
  const int seat = currentTurn_;
  // Unlike playClassic, this neither applies knowledge nor opens the hidden card; a caller that
  // wants the answer with trumps must call openHidden first.
  return answering_ ? ThrowHakamCard(botView(seat)) : ChooseCard(botView(seat));
}

void DealState::land(int seat, int index, int declare) {
  // The pointer is taken before removeFromHand shifts the hand.
  CardValue* card = hands_[std::size_t(seat - 1)][std::size_t(index)];
  trick_[std::size_t(trickSize_++)] = Move(card, seat);
  trickWinner_ = TrickRules::winnerIndex(trick(), hakam_, hasJoker_);
  removeFromHand(seat, index);
  removeFromRemaining(card);
  // The log's 104 entries cover 8 seats times 13 tricks.
  if (playCount_ < int(plays_.size()))
    plays_[std::size_t(playCount_++)] = ExpertPlay{int8_t(seat), int8_t(card->Suit), int8_t(card->Rank)};
  answering_ = false;
  // Must come before endTrick: a trump named with the last card can still change the trick's
  // winner, and endTrick empties the trick.
  if (declare != 0 && hakam_ == 0 && mode_ == Enums::GameMode::Katte) fixHakam(declare, seat);
  currentTurn_ = helper_.nextPlayerId(seat);
  if (trickSize_ == n_) endTrick();
}

void DealState::endTrick() {
  // trickWinner_ is a position in the trick, not a seat: in a trick led by seat 3, position 0
  // means seat 3.
  const int winner = trick_[std::size_t(trickWinner_)].playerID;
  const std::size_t team = std::size_t(winner & 1);
  ++tricks_[team];
  for (int i = 0; i < trickSize_; ++i)
    if (trick_[std::size_t(i)].CV->isMindi()) ++tens_[team];
  helper_.firstPid = winner;
  // Replaces the turn land has just passed on, since the winner leads next.
  currentTurn_ = winner;
  ++handsPlayed_;
  trickSize_ = 0;
  trickWinner_ = -1;
}

}  // namespace bots
