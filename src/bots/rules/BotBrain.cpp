/*
 * Answers a strategy's questions about one seat's turn: who still plays after it, which suit suits
 * a purpose, which card of that suit to take. The constructor cuts the sorted hand into one index
 * range per suit, and the hand lookups work on those ranges instead of searching the whole hand.
 * Seat walks run from a seat up to the trick leader, and the suit choices combine them with what
 * the helper knows. A suit choice that fails gives 0 and a card choice that fails gives null, so
 * callers must test both.
 */
#include "bots/rules/BotBrain.h"

#include "engine/Random.h"

namespace bots {

BotBrain::BotBrain(const BotView& view, BotDecision& out)
    : view_(view), helper_(*view.helper), out_(out), hakam_(view.Hakam), led_(0) {
  out.keepLog = view.keepLog;
  if (!view.trick.empty()) led_ = view.trick.front().CV->Suit;
  // Suit ranges of the sorted hand: the cards of one suit are contiguous and
  // the suits come in increasing order, so the counts give the ranges. The
  // counts are packed one byte per suit (a hand holds at most 13 cards), which
  // keeps the loop free of branches that depend on the hand. A card of no suit
  // a hand can hold would sort first; it is skipped.
  uint64_t counts = view.suitCounts;
  // Counts the cards with a negative suit, which sort first; the ranges start after them. It stays
  // 0 when the view brings its own counts.
  int at = 0;
  if (counts == 0) {
    for (const CardValue* c : view.hand) {
      const int suit = c->Suit;
      const bool isSuit = unsigned(suit) <= 4u;
      counts += isSuit ? uint64_t(1) << (8 * suit) : 0;
      at += suit < 0;
    }
  }
  // Byte s of the product is the count of suits 0 to s: where suit s ends.
  const uint64_t ends = counts * 0x0101010101ULL;
  const auto byte = [](uint64_t v, int i) { return int((v >> (8 * i)) & 0xff); };
  end_ = {at + byte(ends, 0), at + byte(ends, 1), at + byte(ends, 2), at + byte(ends, 3), at + byte(ends, 4)};
  begin_ = {at, end_[0], end_[1], end_[2], end_[3]};
}

// Compares pointers, so another card object of equal suit and rank does not match; -1 means not
// held.
int BotBrain::indexOf(const CardValue* card) const {
  const int suit = card->Suit;
  for (int i = first(suit); i < last(suit); ++i)
    if (at(i) == card) return i;
  return -1;
}

// --- seats and what they have shown -------------------------------------------

// One lap at most, so a leader id outside the table cannot make it endless.
template <class Visit>
static void walkAfter(const BotKnowledge& helper, int pid, Visit visit) {
  if (helper.validSeat(pid)) {
    // From a seat of the table the walk is back at pid after N - 1 seats.
    const int n = helper.N;
    for (int step = 1, cur = pid; step < n; ++step) {
      cur = cur == n ? 1 : cur + 1;
      // Seats from the leader on have already played. With four seats, pid 3 and leader 2, the
      // walk visits 4 and 1, then stops; from the leader itself it visits all the others.
      if (cur == helper.firstPid) return;
      visit(cur);
    }
    return;
  }
  // For a pid outside the table, nextPlayerId picks the way in, and the step limit ends the walk
  // if neither stop is met.
  int cur = pid;
  for (int step = 0; step < helper.N; ++step) {
    cur = helper.nextPlayerId(cur);
    if (cur == helper.firstPid || cur == pid) break;
    visit(cur);
  }
}

// Sides are judged by isMyPartner(seat) without regard to pid, so "partners" are this seat's even
// when the walk starts elsewhere.
SeatList BotBrain::remainingIds(int pid, bool partners) const {
  SeatList ids;
  walkAfter(helper_, pid, [&](int seat) {
    if (isMyPartner(seat) == partners) ids.push_back(seat);
  });
  return ids;
}

// Fills both lists in a single walk and marks them ready. They hold only while the trick leader
// stays the same, since the walk ends there.
void BotBrain::walkFromMeOnce() const {
  partnersAfterMe_.clear();
  enemiesAfterMe_.clear();
  walkAfter(helper_, view_.playerId,
            [&](int seat) { (isMyPartner(seat) ? partnersAfterMe_ : enemiesAfterMe_).push_back(seat); });
  walked_ = true;
}

SeatList BotBrain::GetRemainingPartnerIds(int pid) const {
  return pid == view_.playerId ? walkFromMe(true) : remainingIds(pid, true);
}
SeatList BotBrain::GetRemainingEnemyIds(int pid) const {
  return pid == view_.playerId ? walkFromMe(false) : remainingIds(pid, false);
}

// Gives the first such seat in playing order, or 0, which is no seat. A walk begun at another seat
// can pass this one, hence the test against the own id.
int BotBrain::EnemyKape(int suit, int PID) const {
  SeatList scratch;
  for (int id : walk(PID, false, scratch))
    if (id != view_.playerId && isKape(suit, id)) return id;
  return 0;
}

int BotBrain::PartnerKape(int suit, int PID) const {
  SeatList scratch;
  for (int id : walk(PID, true, scratch))
    if (id != view_.playerId && isKape(suit, id)) return id;
  return 0;
}

bool BotBrain::PartnerMangeliContaints(int s, int playerId) const {
  SeatList scratch;
  for (int id : walk(playerId, true, scratch))
    if (helper_.GetMangeliUttr(id) == s) return true;
  return false;
}

bool BotBrain::isEnemyMageliUttr(int i) const {
  for (int id : walkFromMe(false))
    if (helper_.GetMangeliUttr(id) == i) return true;
  return false;
}

// --- the hand -------------------------------------------------------------------

bool BotBrain::isAllMindiIn(int suit) const {
  // An empty suit counts as all tens, so callers that need a card must check the count as well.
  for (int i = first(suit); i < last(suit); ++i)
    if (!at(i)->isMindi()) return false;
  return true;
}

// --- suit choices ---------------------------------------------------------------

template <class Accept>
int BotBrain::shortestSuit(Accept accept) const {
  int best = 0;
  // One above the largest count accepted, so the first held suit that passes wins. The strict
  // comparison then leaves ties with the lower suit: two cards each in suits 2 and 4 give 2.
  int bestCount = 14;
  for (int s = 1; s <= 4; ++s) {
    const int c = countOf(s);
    if (c >= 1 && c <= 13 && c < bestCount && accept(s)) {
      best = s;
      bestCount = c;
    }
  }
  return best;
}

int BotBrain::GetMinCardWithMindiSuit() const {
  return shortestSuit([](int) { return true; });
}

// Prefers a plain suit with a card other than a ten, then lets the trump in, and takes a suit of
// tens only last.
int BotBrain::GetMinCardSuitNotMindi() const {
  int s = shortestSuit([&](int x) { return x != hakam_ && !isAllMindiIn(x); });
  if (s == 0) s = shortestSuit([&](int x) { return !isAllMindiIn(x); });
  if (s == 0) s = GetMinCardWithMindiSuit();
  return s;
}

// Here keeping the trump outranks keeping a ten. With a lone ten in suit 1 and a low card in trump
// suit 3, this gives 1 where GetMinCardSuitNotMindi gives 3.
int BotBrain::GetMinCardSuit() const {
  int s = shortestSuit([&](int x) { return x != hakam_ && !isAllMindiIn(x); });
  if (s == 0) s = shortestSuit([&](int x) { return x != hakam_; });
  if (s == 0) s = GetMinCardWithMindiSuit();
  return s;
}

// Has no fallback: 0 also means that each held suit was asked for by an enemy yet to play. The
// trump is not excluded.
int BotBrain::GetMinCardSuitNotEnemyMageliUttr() const {
  return shortestSuit([&](int x) { return !isEnemyMageliUttr(x); });
}

// Higher suits are tried first, the trump included, and only partners who play after this seat
// count.
int BotBrain::GetPartersMangeliUtterSuit(int /*notThisSuit: not consulted*/) const {
  for (int s = 4; s >= 1; --s)
    if (hasThisSuitCard(s) && PartnerMangeliContaints(s, view_.playerId)) return s;
  return 0;
}

int BotBrain::GetEnemyNotKapeSuit() const {
  for (int s = 1; s <= 4; ++s)
    if (s != hakam_ && hasThisSuitCard(s) && EnemyKape(s, view_.playerId) == 0) return s;
  return 0;
}

int BotBrain::GetPartnerKapeSuit() const {
  if (N() == 4) return GetPartnerKapeSuit4Player();
  if (N() == 6) return GetPartnerKapeSuit6Player();
  return 0;
}

// The seat walks are the leader's, so they cover the whole table; at() gives 0
// (a seat that can trump nothing) should a list be shorter.
int BotBrain::GetPartnerKapeSuit4Player() const {
  const SeatList& p = walkFromMe(true);
  const SeatList& e = walkFromMe(false);
  for (int s = 4; s >= 1; --s) {
    if (s == hakam_ || !hasThisSuitCard(s)) continue;
    // The first partner after this seat must be kape in the suit and the second enemy must not be.
    if (isKape(s, p.at(0)) && !isKape(s, e.at(1))) return s;
  }
  return 0;
}

int BotBrain::GetPartnerKapeSuit6Player() const {
  const SeatList& p = walkFromMe(true);
  const SeatList& e = walkFromMe(false);
  for (int s = 4; s >= 1; --s) {
    if (s == hakam_ || !hasThisSuitCard(s)) continue;
    // EnemyKape walks on from the first partner, so it sees only enemies who play after him. If
    // one is kape, the suit still passes when the second and third enemies and the second partner
    // all are.
    if (isKape(s, p.at(0)) &&
        (EnemyKape(s, p.at(0)) == 0 || (isKape(s, e.at(1)) && isKape(s, p.at(1)) && isKape(s, e.at(2)))))
      return s;
  }
  // Runs only after the first test has failed for all suits, so a low suit found there beats a
  // high one found here.
  for (int s = 4; s >= 1; --s) {
    if (s == hakam_ || !hasThisSuitCard(s)) continue;
    if (isKape(s, p.at(1)) && !isKape(s, e.at(2))) return s;
  }
  return 0;
}

// --- card choices -----------------------------------------------------------------

CardValue* BotBrain::noCardOf(int suit, bool max) {
  // The flag changes only the wording of the message; the result is null either way.
  out_.write(max ? "Trying To Choose Card Of Suit Than Does Not Exist : "
                 : "Trying To Choose Card Of Suit Than Does Not Exist : at GetMinCardOf ",
             suit);
  return nullptr;
}

CardValue* BotBrain::GetMinCardNotMindiOf(int suit) {
  if (!hasThisSuitCard(suit)) {
    out_.write("Trying To Choose Card Of Suit Than Does Not Exist : at GetMinCardOf ", suit);
    return nullptr;
  }
  for (int i = first(suit); i < last(suit); ++i)
    if (!at(i)->isMindi()) return at(i);
  // Only tens are held, so a ten is returned despite the name. Callers who must not play one have
  // to test the result, as GetLowestCardNotMindi does.
  return at(last(suit) - 1);
}

// An equal rank is enough: from 6, 10 and 13, asking for 10 gives the 10 and asking for 11 gives
// the 13.
CardValue* BotBrain::cheapestAtLeast(int suit, int rank) const {
  for (int i = first(suit); i < last(suit); ++i)
    if (at(i)->Rank >= rank) return at(i);
  return nullptr;
}

CardValue* BotBrain::GetMaxCardThan(const CardValue& cv) {
  if (!hasThisSuitCard(cv.Suit)) {
    out_.write("Trying To Choose Card Of Suit Than Does Not Exist : at GetMaxCardThan ", cv.Suit);
    return nullptr;
  }
  if (CardValue* c = cheapestAtLeast(cv.Suit, cv.Rank)) return c;
  out_.write("No Max Card Found Than ", cv.Rank, " of ", cv.Suit);
  return nullptr;
}

CardValue* BotBrain::GetMindiOf(int suit) {
  if (!hasThisSuitCard(suit)) {
    out_.write("Don't have this suit: ", suit);
    return nullptr;
  }
  for (int i = first(suit); i < last(suit); ++i)
    if (at(i)->isMindi()) return at(i);
  out_.write("Don't have mindi of this suit: ", suit);
  return nullptr;
}

// Takes the ten of the lowest suit that has one; suit 0 is not searched, and finding none writes
// no message.
CardValue* BotBrain::GetAnyMindi() {
  for (int s = 1; s <= 4; ++s)
    for (int i = first(s); i < last(s); ++i)
      if (at(i)->isMindi()) return at(i);
  return nullptr;
}

// The suit is ignored when it need not be followed.
CardValue* BotBrain::GetMindi(int suit, bool mustFollowSuit) {
  return mustFollowSuit ? GetMindiOf(suit) : GetAnyMindi();
}

CardValue* BotBrain::GetAnyCardOfSuit(int suit) {
  if (!hasThisSuitCard(suit)) {
    out_.write("Trying To Choose Card Of Suit Than Does Not Exist : ", suit);
    return nullptr;
  }
  // The index stays within the suit only if Range leaves out its upper bound.
  return at(first(suit) + engine::Random::Range(0, countOf(suit)));
}

CardValue* BotBrain::GetAnyCard() {
  std::array<int, 5> suits{};
  int k = 0;
  for (int s = 0; s <= 4; ++s)
    if (hasThisSuitCard(s)) suits[std::size_t(k++)] = s;
  if (k == 0) return nullptr;
  // The suit is drawn first and the card second, so with even draws a lone card beside a suit of
  // four comes up half the time, not one time in five.
  const int s = suits[std::size_t(engine::Random::Range(0, k))];
  return at(first(s) + engine::Random::Range(0, countOf(s)));
}

CardValue* BotBrain::GetAnyCardThanJoker() {
  std::array<int, 4> suits{};
  int k = 0;
  for (int s = 1; s <= 4; ++s)
    if (hasThisSuitCard(s)) suits[std::size_t(k++)] = s;
  // A hand of suit 0 cards alone ends here too, so null does not mean an empty hand.
  if (k == 0) {
    out_.write("No Cards Found at GetAnyCardThanJoker");
    return nullptr;
  }
  const int s = suits[std::size_t(engine::Random::Range(0, k))];
  return at(first(s) + engine::Random::Range(0, countOf(s)));
}

CardValue* BotBrain::GetLowestCardNotMindi() {
  // The candidate of a held suit: its lowest card that is not a ten; a ten
  // (the suit holds tens only) does not count.
  auto candidate = [&](int s) -> CardValue* {
    if (!hasThisSuitCard(s)) return nullptr;
    CardValue* c = GetMinCardNotMindiOf(s);
    return c != nullptr && !c->isMindi() ? c : nullptr;
  };
  CardValue* best = nullptr;
  for (int s = 1; s <= 4; ++s) {
    if (s == hakam_) continue;
    CardValue* c = candidate(s);
    // Ranks of 14 and up wait for the next pass, so a 13 goes before them; equal ranks stay with
    // the lower suit.
    if (c != nullptr && c->Rank < 14 && (best == nullptr || c->Rank < best->Rank)) best = c;
  }
  if (best != nullptr) return best;
  // Reached when the plain suits offer nothing below rank 14; the highest suit goes first, and the
  // trump follows only in the loop after this one.
  for (int s = 4; s >= 1; --s)
    if (s != hakam_)
      if (CardValue* c = candidate(s)) return c;
  for (int s = 4; s >= 1; --s)
    if (CardValue* c = candidate(s)) return c;
  // Suits 1 to 4 hold tens at most, so a ten is given up, from a plain suit if possible. With none
  // of those suits held the suit is 0, and that range is tried.
  return GetMinCardNotMindiOf(GetMinCardSuit());
}

}  // namespace bots
