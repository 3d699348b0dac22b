#pragma once
// What the table tells, as a deal goes, the record of what every seat has
// shown: the seat that leads each trick, the suits a seat could not follow
// and the suit each seat asked for with its first lead. The computer seats
// keep the record and read it when they choose; the table tells it, and
// reads back only a seat's asked suit.
//
// The record in the scene registers itself (`instance`), so that
// tablelinks::need finds it; it is cleared when that record goes.
class SeatRecord {
 public:
  static inline SeatRecord* instance = nullptr;

  // The seat that leads the trick now in play: the dealer, then each trick's winner.
  virtual void trickLeader(int seat) = 0;
  // Seat `seat` could not follow `suit`.
  virtual void suitMissing(int seat, int suit) = 0;
  // The suit seat `seat` asked for with its first lead; 0 while none.
  virtual int askedSuit(int seat) const = 0;
  virtual void suitAsked(int seat, int suit) = 0;

 protected:
  SeatRecord() = default;
  SeatRecord(const SeatRecord&) = default;
  SeatRecord& operator=(const SeatRecord&) = delete;
  virtual ~SeatRecord() {
    if (instance == this) instance = nullptr;
  }
  // Makes this the record the table tells.
  void listen() { instance = this; }
};
