#pragma once
// One computer seat thinking about one choice: the card queries the strategies
// are written with, and the six strategies themselves (with the katte call, the
// answer after the hide-mode reveal and the choice of the card to hide).
//
// A BotBrain is made for one decision over a BotView and writes into one
// BotDecision: the lines the queries and strategies log, and the effects they
// ask of the table. It never changes the view. The katte call fixes the trump
// for the rest of the decision only (hakam()), as the table will when it
// applies the decision.
//
// Hand order is ascending, suit by suit (jokers first): within a suit the
// lowest card comes first. Queries that pick a card return an entry of the
// hand, or null when nothing qualifies.
#include "bots/rules/BotDecision.h"
#include "table/rules/TrickRules.h"

namespace bots {

class BotBrain {
 public:
  // The view is read where it lies: it must outlive the brain.
  BotBrain(const BotView& view, BotDecision& out);
  BotBrain(BotView&& view, BotDecision& out) = delete;

  // --- seats and what they have shown ---------------------------------------
  // The team lists hold the seats of one parity (BotKnowledge::setUp).
  bool isMyPartner(int pid) const { return helper_.validSeat(pid) && ((pid ^ view_.playerId) & 1) == 0; }
  // Seats after pid in playing order, up to and not including the trick's
  // leader, that are (not) partners of this seat. pid 0 starts at seat 1.
  SeatList GetRemainingPartnerIds(int pid) const;
  SeatList GetRemainingEnemyIds(int pid) const;
  bool isKape(int suit, int pId) const { return helper_.isKape(suit, pId, hakam_); }
  // First seat of the walk after PID, other than this seat, that can trump suit; 0 if none.
  int EnemyKape(int suit, int PID) const;
  int PartnerKape(int suit, int PID) const;
  bool PartnerMangeliContaints(int s, int playerId) const;
  bool isEnemyMageliUttr(int i) const;

  // --- the hand ---------------------------------------------------------------
  bool hasThisSuitCard(int suit) const { return last(suit) > first(suit); }
  bool hasJoker() const { return hasThisSuitCard(0); }
  bool isAllMindiIn(int suit) const;
  int countOf(int suit) const { return last(suit) - first(suit); }

  // --- suit choices (1 to 4, or 0) --------------------------------------------
  int GetMinCardWithMindiSuit() const;
  int GetMinCardSuitNotMindi() const;
  int GetMinCardSuit() const;
  int GetMinCardSuitNotEnemyMageliUttr() const;
  int GetPartersMangeliUtterSuit(int notThisSuit = 0) const;
  int GetEnemyNotKapeSuit() const;
  int GetPartnerKapeSuit() const;
  int GetPartnerKapeSuit4Player() const;
  int GetPartnerKapeSuit6Player() const;

  // --- card choices -------------------------------------------------------------
  CardValue* GetMinCardOf(int suit) {
    return hasThisSuitCard(suit) ? at(first(suit)) : noCardOf(suit, false);
  }
  CardValue* GetMaxCardOf(int suit) {
    return hasThisSuitCard(suit) ? at(last(suit) - 1) : noCardOf(suit, true);
  }
  CardValue* GetMinCardNotMindiOf(int suit);
  CardValue* GetMaxCardThan(const CardValue& cv);
  CardValue* GetMindiOf(int suit);
  CardValue* GetAnyMindi();
  CardValue* GetMindi(int suit, bool mustFollowSuit);
  CardValue* GetAnyCardOfSuit(int suit);
  CardValue* GetAnyCard();
  CardValue* GetAnyCardThanJoker();
  CardValue* GetLowestCardNotMindi();

  // --- strategies ---------------------------------------------------------------
  CardValue* FirstTurnBeforeHakam();
  CardValue* MiddleTurnBeforeHakam();
  CardValue* LastTurnBeforeHakam();
  CardValue* FirstTurnAfterHakam();
  CardValue* MiddleTurnAfterHakam();
  CardValue* LastTurnAfterHakam();
  CardValue* ChooseHakamCard();
  CardValue* ThrowHakamCard();

  // Position of a card object in the hand, -1 when the hand does not hold it.
  int indexOf(const CardValue* card) const;

  // The trump as this decision sees it (the table's, or the one just declared).
  int hakam() const { return hakam_; }
  int N() const { return helper_.N; }

 private:
  // The hand's cards of one suit, [first, last) in the hand; empty for any
  // value that is not a suit a hand can hold (0 to 4).
  int first(int suit) const { return suit >= 0 && suit <= 4 ? begin_[suit] : 0; }
  int last(int suit) const { return suit >= 0 && suit <= 4 ? end_[suit] : 0; }
  CardValue* at(int i) const { return view_.hand[std::size_t(i)]; }
  // Shortest suit (1 to 13 cards; lower suit value on ties) among those accepted.
  template <class Accept>
  int shortestSuit(Accept accept) const;
  SeatList remainingIds(int pid, bool partners) const;
  // The cheapest card of cv's suit ranked cv.Rank or higher, with no log line.
  CardValue* cheapestAtLeast(int suit, int rank) const;
  // Ends a before-trump strategy when this seat cannot follow: chat, void,
  // then the hide-mode reveal or the katte call.
  CardValue* cannotFollowBeforeHakam();
  // Rank of the highest card of suit not yet played anywhere, 0 when none is
  // left or for a value that is no suit (GetMaxCardFromRemainingCards).
  int maxUnplayedRank(int suit) const {
    if (unsigned(suit) > 4u) return 0;
    const auto& list = view_.remaining->lists[std::size_t(suit)];
    return list.empty() ? 0 : list.back()->Rank;
  }
  // Shared shorthands of the after-trump strategies.
  CardValue* randomJoker() { return hasJoker() ? GetAnyCardOfSuit(0) : nullptr; }
  CardValue* gift(bool follow) { return GetMindi(led_, follow); }

  // The walks from this seat, asked by most suit queries; made on first use.
  const SeatList& walkFromMe(bool partners) const {
    if (!walked_) walkFromMeOnce();
    return partners ? partnersAfterMe_ : enemiesAfterMe_;
  }
  void walkFromMeOnce() const;
  // The walk after pid: the cached one from this seat, else made in `scratch`.
  const SeatList& walk(int pid, bool partners, SeatList& scratch) const {
    if (pid == view_.playerId) return walkFromMe(partners);
    scratch = remainingIds(pid, partners);
    return scratch;
  }
  // GetMinCardOf (max: GetMaxCardOf) asked for a suit the hand lacks: the
  // log line, and no card.
  CardValue* noCardOf(int suit, bool max);

  // The trick's move that wins it so far: the table's count when it keeps
  // one for this trump, else worked out from the trick.
  const Move& winningMove() const {
    const int at = view_.trickWinner >= 0 && hakam_ == view_.Hakam
                       ? view_.trickWinner
                       : TrickRules::winnerIndex(view_.trick, hakam_, view_.hasJoker);
    return view_.trick[std::size_t(at)];
  }

  const BotView& view_;
  const BotKnowledge& helper_;
  BotDecision& out_;
  int hakam_;
  int led_;  // suit of the trick's first card; 0 for an empty trick
  std::array<int, 5> begin_{};
  std::array<int, 5> end_{};
  mutable SeatList partnersAfterMe_;
  mutable SeatList enemiesAfterMe_;
  mutable bool walked_ = false;
};

}  // namespace bots
