#pragma once
// The record of the deal in progress, kept in the store as it goes so that a
// deal cut short (a crash, a kill, the window closed) can be finished at the
// next start: the table, the generator's state when the table was built (the
// seed of every draw of the deal), the dealer it started from, and every card
// that left a hand so far. Replayed from its start with the same state, the
// table deals the same cards and the computer seats make the same choices;
// the human's moves come from the record.
//
// The text is one line of words with a check sum at its end; a record of
// another version, a damaged one or one that breaks a rule of the table is
// refused with the reason. The moves' count follows the moves, so the text
// and its check sum grow by one word per move (`DealRecordText::Writer`).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "table/rules/CardValue.h"

struct DealRecord {
  // Version 2 adds the computer players' level; a version 1 record (without
  // it) is read as one of classic players. Version 3 puts the moves' count
  // after the moves (versions 1 and 2 have it before them). Version 4
  // records the moment the hidden card came back to its hider's hand.
  static constexpr int kVersion = 4;

  enum class Kind : char {
    Play = 'p',       // a seat played the card
    Hide = 'h',       // a computer seat laid the card face down
    HideClick = 'c',  // the human clicked the card to hide (a joker clicked hides another card)
    Return = 'r',     // the hidden card, turned over, came back to its hider's hand
  };
  struct Entry {
    Kind kind = Kind::Play;
    int32_t seat = 0;
    CardValue card;
    friend bool operator==(const Entry&, const Entry&) = default;
  };

  int32_t deckCount = 2;
  bool hasJoker = true;
  int32_t gameMode = 1;  // Enums::GameMode: 0 hide, 1 katte
  int32_t stake = 0;
  // The dealer before the table chose this deal's (0: the high-card draw).
  int32_t dealer = 0;
  // Enums::BotLevel: 0 classic, 1 expert computer players.
  int32_t botLevel = 0;
  std::array<uint64_t, 4> random{};
  std::vector<Entry> moves;
  // The record has the hidden card's return among its moves (version 4 on).
  bool returnsRecorded = true;

  // Seats at this table: 4, 6 or 8.
  int32_t seats() const;
};

namespace DealRecordText {

std::string encode(const DealRecord& record);

// The text of a record that grows by one move at a time, kept ready to store:
// adding a move appends its word and extends the check sum, whatever the
// number of moves before it.
class Writer {
 public:
  // Begins with the text of `record`, its moves included.
  void start(const DealRecord& record);
  void add(const DealRecord::Entry& move);
  // The whole text of the record so far, as encode() writes it.
  std::string_view text() const { return text_; }

 private:
  // Writes the count and the check sum after the moves.
  void seal();

  std::string text_;
  // The head and the moves: text_ up to the count.
  std::size_t body_ = 0;
  // The check sum's state over the body.
  uint64_t sum_ = 0;
  std::size_t moves_ = 0;
};
// The record in `text`, or nothing with `why` saying what is wrong with it
// ("another version 7", "damaged: ...", "...").
std::optional<DealRecord> decode(std::string_view text, std::string* why);

}  // namespace DealRecordText
