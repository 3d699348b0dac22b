/*
 * Writes a deal as lines of JSON and, independently, checks a played deal for consistency. The
 * dealtrace functions append to the caller's string, one object a line. Some write only part of a
 * line, so their order matters: dealHead, the coins value, then stockTail; resultHead, the coins
 * value, then resultTail. DealChecks gathers counts between begin and end, and records problems as
 * text instead of stopping. Its state covers one deal, so begin must come first for each.
 */
#include "scenes/DealCheck.h"

#include <algorithm>
#include <charconv>

#include "table/rules/TableRules.h"

namespace dealtrace {
namespace {

// Writes a quoted JSON string. Quotes, backslashes and control characters are escaped; other bytes
// pass unchanged, so UTF-8 text stays as it is.
void text(std::string& out, std::string_view s) {
  out += '"';
  for (const char c : s) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\b':
        out += "\\b";
        break;
      case '\f':
        out += "\\f";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        // Without the cast, a UTF-8 byte above 0x7f would be negative where char is signed, and
        // would be escaped as a control character.
        if (static_cast<unsigned char>(c) < 0x20) {
          static constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[(c >> 4) & 0xf];
          out += kHex[c & 0xf];
        } else {
          out += c;
        }
    }
  }
  out += '"';
}

// The seed uses all 64 bits; passed through `number`, a value above the int64_t maximum would come
// out negative.
void unsignedNumber(std::string& out, uint64_t value) {
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.append(buffer, end);
}

void card(std::string& out, const CardValue& cv) {
  out += '[';
  number(out, cv.Suit);
  out += ',';
  number(out, cv.Rank);
  out += ']';
}

// The leading comma means a member must already stand in the object, which is why each line opens
// with its type. The name is not escaped, so it must hold no quotes or backslashes.
void member(std::string& out, std::string_view name, int64_t value) {
  out += ",\"";
  out += name;
  out += "\":";
  number(out, value);
}

void flag(std::string& out, std::string_view name, bool value) {
  out += ",\"";
  out += name;
  out += value ? "\":true" : "\":false";
}

void cardMember(std::string& out, const CardValue& cv) {
  out += ",\"card\":";
  card(out, cv);
}

void pair(std::string& out, std::string_view name, std::array<int, 2> values) {
  out += ",\"";
  out += name;
  out += "\":[";
  number(out, values[0]);
  out += ',';
  number(out, values[1]);
  out += ']';
}

// A line of a seat and one card: the card hidden, or back in the hand.
void seatCard(std::string& out, std::string_view type, int seat, const CardValue& cv) {
  out += "{\"type\":\"";
  out += type;
  out += '"';
  member(out, "seat", seat);
  cardMember(out, cv);
  out += "}\n";
}

// The start of a line up to its first card: type, trick and seat.
void playHead(std::string& out, int trick, int seat, const CardValue& cv, std::string_view strategy) {
  // The line is left inside the open "log" array; both forms of `play` add the entries and close
  // it.
  out += "{\"type\":\"play\"";
  member(out, "trick", trick);
  member(out, "seat", seat);
  cardMember(out, cv);
  out += ",\"strategy\":";
  text(out, strategy);
  out += ",\"log\":[";
}

}  // namespace

void number(std::string& out, int64_t value) {
  // An int64_t takes at most 20 characters with its sign, so to_chars has room and its error code
  // needs no check.
  char buffer[24];
  const auto end = std::to_chars(buffer, buffer + sizeof buffer, value).ptr;
  out.append(buffer, end);
}

void dealHead(std::string& out, int deal, uint64_t seed, int packs, bool joker, Enums::GameMode mode,
              int seats, int dealer, bool draw, int32_t stake) {
  out += "{\"type\":\"deal\"";
  member(out, "deal", deal);
  out += ",\"seed\":";
  unsignedNumber(out, seed);
  member(out, "packs", packs);
  flag(out, "joker", joker);
  out += mode == Enums::GameMode::Hide ? ",\"mode\":\"hide\"" : ",\"mode\":\"katte\"";
  member(out, "seats", seats);
  member(out, "dealer", dealer);
  flag(out, "draw", draw);
  member(out, "stake", stake);
  // The line stops where the coins value belongs. The caller must append valid JSON there before
  // stockTail closes the object.
  out += ",\"coins\":";
}

void stockTail(std::string& out, std::span<const CardValue* const> stock) {
  out += ",\"stock\":[";
  for (std::size_t i = 0; i < stock.size(); ++i) {
    if (i > 0) out += ',';
    card(out, *stock[i]);
  }
  out += "]}\n";
}

void hide(std::string& out, int seat, const CardValue& cv) { seatCard(out, "hide", seat, cv); }

void play(std::string& out, int trick, int seat, const CardValue& cv, std::string_view strategy,
          std::span<const std::string> log) {
  playHead(out, trick, seat, cv, strategy);
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (i > 0) out += ',';
    text(out, log[i]);
  }
  out += "]}\n";
}

void play(std::string& out, int trick, int seat, const CardValue& cv, std::string_view strategy,
          std::span<const bots::LogLine> log) {
  playHead(out, trick, seat, cv, strategy);
  std::string line;
  for (std::size_t i = 0; i < log.size(); ++i) {
    if (i > 0) out += ',';
    const bots::LogLine& l = log[i];
    // Each entry is assembled before it is escaped, so it comes out as one JSON string. `numbers`
    // says how many values follow: 0 gives the head alone, 1 adds `first`, and 2 adds `middle` and
    // `second` too.
    line = l.head;
    if (l.numbers >= 1) number(line, l.first);
    if (l.numbers >= 2) {
      line += l.middle;
      number(line, l.second);
    }
    text(out, line);
  }
  out += "]}\n";
}

void trump(std::string& out, int trick, int seat, int suit, bool reveal, int hider) {
  out += "{\"type\":\"trump\"";
  member(out, "trick", trick);
  member(out, "seat", seat);
  member(out, "suit", suit);
  out += reveal ? ",\"how\":\"reveal\"" : ",\"how\":\"declare\"";
  // A hider is written for a reveal only; a declared trump has no such member.
  if (reveal) member(out, "hider", hider);
  out += "}\n";
}

void returned(std::string& out, int seat, const CardValue& cv) { seatCard(out, "return", seat, cv); }

void trick(std::string& out, int trickNumber, int winner, std::span<const Move> moves) {
  out += "{\"type\":\"trick\"";
  member(out, "trick", trickNumber);
  member(out, "winner", winner);
  out += ",\"moves\":[";
  for (std::size_t i = 0; i < moves.size(); ++i) {
    if (i > 0) out += ',';
    out += '[';
    // Each move becomes a nested pair, such as [2,[1,10]] for player 2 with suit 1 and rank 10.
    number(out, moves[i].playerID);
    out += ',';
    card(out, *moves[i].CV);
    out += ']';
  }
  out += "]}\n";
}

void resultHead(std::string& out, int deal, int winnerTeam, bool mindikot, std::array<int, 2> hands,
                std::array<int, 2> tens) {
  out += "{\"type\":\"result\"";
  member(out, "deal", deal);
  member(out, "winnerTeam", winnerTeam);
  flag(out, "mindikot", mindikot);
  pair(out, "hands", hands);
  pair(out, "mindi", tens);
  out += ",\"coins\":";
}

void resultTail(std::string& out) { out += "}\n"; }

}  // namespace dealtrace

namespace {

std::string cardText(const CardValue& cv) {
  return "[" + std::to_string(cv.Suit) + "," + std::to_string(cv.Rank) + "]";
}

}  // namespace

// Resets the state for a new deal. `base_` keeps its old value, which does no harm because `stock`
// sets it before it fills `slots_`.
void DealChecks::begin() {
  stock_.clear();
  played_.clear();
  plays_ = 0;
  slots_.clear();
  playedTwice_ = false;
  playedOther_ = false;
  tricks_ = 0;
  hands_ = {};
  tens_ = {};
  trumps_ = 0;
  problems_.clear();
  problemCount_ = 0;
}

void DealChecks::problem(std::string text) {
  // The count covers every problem, while the texts stop at kMaxProblems, so the two can differ.
  ++problemCount_;
  if (problems_.size() < kMaxProblems) problems_.push_back(std::move(text));
}

// Registers the deal's cards by address, so equal cards from two packs stay distinct. When the
// cards lie close together in memory, each gets a slot numbered by its distance from the lowest
// one. Otherwise `slots_` stays empty, which tells `end` to compare sorted lists.
void DealChecks::stock(std::span<CardValue* const> stock) {
  stock_.assign(stock.begin(), stock.end());
  played_.reserve(stock_.size());
  slots_.clear();
  if (stock.empty()) return;
  // The lowest and highest addresses, without a branch per card (a
  // shuffled stock's order is random).
  uintptr_t lo = UINTPTR_MAX;
  uintptr_t hi = 0;
  for (const CardValue* c : stock) {
    lo = std::min(lo, reinterpret_cast<uintptr_t>(c));
    hi = std::max(hi, reinterpret_cast<uintptr_t>(c));
  }
  base_ = lo;
  const uintptr_t span = hi - base_;
  // A stock not in one pool is checked by sorting at the end instead.
  if (span % sizeof(CardValue) != 0 || span / sizeof(CardValue) >= 4 * stock.size()) return;
  // The span runs from the first card to the last, so 52 adjacent cards span 51 and need one slot
  // more. For 52 cards, a span of 208 or more has already returned above, which bounds the table's
  // size.
  slots_.assign(span / sizeof(CardValue) + 1, 0);
  for (const CardValue* c : stock) {
    const uintptr_t at = (reinterpret_cast<uintptr_t>(c) - base_) / sizeof(CardValue);
    // The span check proved only that the highest address lies on a card boundary, so each card is
    // tested again. A filled slot means the same pointer came twice.
    if ((reinterpret_cast<uintptr_t>(c) - base_) % sizeof(CardValue) != 0 || slots_[at] != 0) {
      slots_.clear();  // not one card a slot: sort instead
      return;
    }
    slots_[at] = 1;
  }
}

// Words a fault the caller has already found. The causes are tried in order, and the joker text is
// what remains when the card is held and mayPlay allows it, so a call for a correct play would
// report that fault.
void DealChecks::playProblem(int trick, int seat, const CardValue& card, bool held,
                             std::span<const CardValue* const> hand, std::span<const Move> trickNow,
                             int hakam, bool answersReveal) {
  const std::string where =
      "trick " + std::to_string(trick) + ": seat " + std::to_string(seat) + " played " + cardText(card);
  if (!held)
    problem(where + ", a card not in its hand");
  else if (!mayPlay(card, hand, trickNow, hakam, answersReveal))
    problem(where + ", which may not be played now");
  else
    problem(where + " on a joker lead while holding a joker");
}

void DealChecks::trumpFixed(int trick) {
  if (++trumps_ > 1) problem("the trump was fixed a second time in trick " + std::to_string(trick));
}

std::size_t DealChecks::trick(int trick, int winner, std::span<const Move> moves, int seats) {
  ++tricks_;
  // `tricks_` was raised first, so numbering starts at 1. After a skipped number, the following
  // tricks are reported too, as the count stays behind.
  if (trick != tricks_)
    problem("trick " + std::to_string(trick) + " evaluated as trick " + std::to_string(tricks_));
  if (int(moves.size()) != seats)
    problem("trick " + std::to_string(trick) + " holds " + std::to_string(moves.size()) + " cards");
  // Team 1 uses index 0 and any other result index 1; the caller gets this index back, not the
  // team number.
  const std::size_t team = TableRules::teamOf(winner) == 1 ? 0 : 1;
  ++hands_[team];
  // Without a branch per card: whether a card is a ten is as good as random.
  int tens = 0;
  for (const Move& m : moves) tens += m.CV->isMindi() ? 1 : 0;
  tens_[team] += tens;
  return team;
}

void DealChecks::end(int seats, int packs) {
  if (tricks_ != TableRules::kTricksPerDeal) problem(std::to_string(tricks_) + " tricks evaluated, not 13");
  if (plays_ != std::size_t(TableRules::kCardsPerSeat * seats))
    problem(std::to_string(plays_) + " cards played, not " + std::to_string(13 * seats));
  // With slots, no sorting is needed: if no card was played twice, none came from elsewhere and
  // the count equals the stock's, the two sets must be the same.
  if (!slots_.empty()) {
    if (playedTwice_)
      problem("a card was played twice");
    else if (playedOther_ || plays_ != stock_.size())
      problem("the cards played are not the cards of the stock");
  } else {
    // Copies are sorted, so the members keep their order. Repeats are looked for first, because a
    // repeated card would also make the lists differ and hide the more exact message.
    std::vector<const CardValue*> stock(stock_);
    std::vector<const CardValue*> played(played_);
    std::sort(stock.begin(), stock.end());
    std::sort(played.begin(), played.end());
    if (std::adjacent_find(played.begin(), played.end()) != played.end())
      problem("a card was played twice");
    else if (played != stock)
      problem("the cards played are not the cards of the stock");
  }
  // A pack holds four tens, so two packs must yield 8 over both teams. A lost or doubled trick can
  // show up here even when the card counts look right.
  if (tens_[0] + tens_[1] != 4 * packs)
    problem(std::to_string(tens_[0] + tens_[1]) + " tens in the tricks, not " + std::to_string(4 * packs));
}
