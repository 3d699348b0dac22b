#pragma once
// What the table remembers about every seat for the computer players: the suit
// each seat asked for, the suits each seat has shown it lacks, the two teams
// and the leader of the trick in progress. This is the plain record behind the
// BotHelper component; it lives for one deal.
//
// Seat ids run from 1 to N (N = 4, 6 or 8); entries are indexed by seat id - 1.
// Suit values: 0 joker, 1 Club, 2 Diamond, 3 Heart, 4 Spade.
#include <array>
#include <cstdint>

namespace bots {

inline constexpr int kMaxSeats = 8;

// A short list of seat ids (at most one table), kept in insertion order.
class SeatList {
 public:
  void push_back(int32_t id) {
    if (count_ < kMaxSeats) ids_[std::size_t(count_++)] = id;
  }
  int size() const { return count_; }
  bool empty() const { return count_ == 0; }
  int32_t operator[](int i) const { return ids_[std::size_t(i)]; }
  // The entry at i, or 0 (no seat) past the end.
  int32_t at(int i) const { return i >= 0 && i < count_ ? ids_[std::size_t(i)] : 0; }
  bool contains(int32_t id) const {
    for (int i = 0; i < count_; ++i)
      if (ids_[std::size_t(i)] == id) return true;
    return false;
  }
  const int32_t* begin() const { return ids_.data(); }
  const int32_t* end() const { return ids_.data() + count_; }
  void clear() { count_ = 0; }

 private:
  // Entries past count_ are never read, so they are left unset.
  std::array<int32_t, kMaxSeats> ids_;
  int count_ = 0;
};

// The suits one seat has failed to follow, each at most once. Only suit values
// 0 to 4 are kept: the suit of a joker that lost its power (-1) is no suit a
// seat could hold, so recording it would say nothing.
class SuitSet {
 public:
  void add(int suit) {
    if (suit >= 0 && suit <= 4) bits_ = uint8_t(bits_ | (1u << suit));
  }
  bool contains(int suit) const { return suit >= 0 && suit <= 4 && (bits_ >> suit) & 1u; }
  bool empty() const { return bits_ == 0; }
  int size() const { return __builtin_popcount(bits_); }
  void clear() { bits_ = 0; }

 private:
  uint8_t bits_ = 0;
};

class BotKnowledge {
 public:
  // Number of seats at the table.
  int N = 0;
  // Asked suit per seat (index seat id - 1): 1 to 4, 0 while nothing is recorded.
  std::array<int32_t, kMaxSeats> MangeliUtter{};
  // Teams[1] the odd seat ids, Teams[0] the even ones (the human's team).
  std::array<SeatList, 2> Teams;
  // The seat that leads the trick in progress.
  int32_t firstPid = 0;
  // Suits each seat has failed to follow (index seat id - 1).
  std::array<SuitSet, kMaxSeats> noCards;

  // Start of a deal at a table of noOfPlayer seats: nothing asked, no voids,
  // teams by parity. firstPid is set by the dealer afterwards.
  void setUp(int noOfPlayer);

  // MangeliUtter[pId - 1]; 0 for a seat id outside the table.
  int32_t GetMangeliUttr(int pId) const { return validSeat(pId) ? MangeliUtter[std::size_t(pId - 1)] : 0; }
  // Sets MangeliUtter[pId - 1] to suit. Callers record only a seat's first ask.
  void addToMangeliUtter(int suit, int pId);
  // Records that seat pId failed to follow suit (the seats' addInfo).
  void addInfo(int suit, int pId);
  // Seat pId has shown a void in suit and none in the trump hakam, so it can
  // trump suit; false when suit is the trump and for a seat outside the table.
  // A dead joker's suit (-1) is held by nobody, so every seat is void in it and
  // the answer is whether the seat has not shown a void in trump.
  bool isKape(int suit, int pId, int hakam) const {
    if (!validSeat(pId) || suit == hakam) return false;
    const SuitSet& voids = noCards[std::size_t(pId - 1)];
    if (suit < 0) return !voids.contains(hakam);
    return voids.contains(suit) && !voids.contains(hakam);
  }

  // The team list of a seat id (by parity).
  const SeatList& teamOf(int pId) const { return Teams[std::size_t(pId & 1)]; }
  // The seat after `current` in playing order: (current + 1) mod N, 0 read as N.
  int nextPlayerId(int current) const {
    if (current >= 0 && current < N) return current + 1;
    return current == N ? 1 : nextPlayerIdWrapped(current);
  }
  bool validSeat(int pId) const { return pId >= 1 && pId <= N; }

 private:
  int nextPlayerIdWrapped(int current) const;
};

}  // namespace bots
