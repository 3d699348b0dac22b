/*
 * Writes a deal as one line of text and reads it back. In Writer, start() lays down the table and
 * the moves, add() puts one more move behind them, and seal() closes the line with the count and
 * the check sum. Between calls body_ and sum_ describe the text without that closing part, so
 * add() can cut it off and carry on, but only once start() has run. decode() checks the marker,
 * the version and the check sum, reads the words in the order they were written, and passes the
 * result through checkRules() before returning it.
 */
#include "table/rules/DealRecord.h"

#include <algorithm>
#include <charconv>

#include "table/rules/TableRules.h"

namespace {

constexpr std::string_view kMagic = "deal";

// FNV-1a over the text before the check sum, which can be carried on over
// text appended later: `extend(extend(basis, a), b)` is the sum of a + b.
constexpr uint64_t kSumBasis = 0xcbf29ce484222325ull;
// Taking bytes as unsigned keeps one above 127 from being sign-extended before the xor. The
// product wraps modulo 2^64, and h carries the whole state, so a sum can stop and resume at any
// byte.
uint64_t extend(uint64_t h, std::string_view text) {
  for (unsigned char c : text) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  return h;
}
uint64_t checksum(std::string_view text) { return extend(kSumBasis, text); }

// Room for the text of a whole deal at eight seats, so that the moves added
// one at a time never move it.
constexpr std::size_t kWholeDealChars = 128 + (13 * 8 + 2) * 12 + 32;

// Sixteen lower-case hex digits, leading zeros included.
void appendHex(std::string& s, uint64_t v) {
  constexpr char kDigits[] = "0123456789abcdef";
  char buf[16];
  // Fills from the right, lowest four bits first: 0x1f gives fourteen zeros, then 1 and f.
  for (int i = 15; i >= 0; --i, v >>= 4) buf[i] = kDigits[v & 0xf];
  s.append(buf, sizeof buf);
}

std::string hex(uint64_t v) {
  std::string s;
  appendHex(s, v);
  return s;
}

// `before` (a space unless given) and `v` in decimal.
template <class T>
void appendNumber(std::string& s, T v, char before = ' ') {
  // One byte for the prefix and at most 20 for a 64-bit number, sign included, so to_chars has
  // room.
  char buf[24];
  buf[0] = before;
  const auto [end, ec] = std::to_chars(buf + 1, buf + sizeof buf, v);
  s.append(buf, std::size_t(end - buf));
}

// Reads the words of a record one at a time.
class Words {
 public:
  explicit Words(std::string_view text) : text_(text) {}

  // A run of spaces counts as one separator. The word returned points into the text given to the
  // constructor, so that text must outlive it.
  std::optional<std::string_view> next() {
    while (at_ < text_.size() && text_[at_] == ' ') ++at_;
    if (at_ >= text_.size()) return std::nullopt;
    const std::size_t start = at_;
    while (at_ < text_.size() && text_[at_] != ' ') ++at_;
    return text_.substr(start, at_ - start);
  }
  template <class T>
  bool number(T& out, int base = 10) {
    const std::optional<std::string_view> w = next();
    if (!w) return false;
    const auto [end, ec] = std::from_chars(w->data(), w->data() + w->size(), out, base);
    // The whole word must be used up: 12x is refused, not read as 12.
    return ec == std::errc() && end == w->data() + w->size();
  }
  bool done() { return !next(); }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

// A null `why` drops the reason. checkRules() returns the false directly; decode() discards it
// through the comma operator and returns nothing.
bool fail(std::string* why, std::string text) {
  if (why) *why = std::move(text);
  return false;
}

bool validCard(const CardValue& c, bool hasJoker) {
  // A joker, live or neutralised by the trump.
  if ((c.Suit == 0 && c.Rank == 0) || (c.Suit == -1 && c.Rank == -1)) return hasJoker;
  return c.Suit >= 1 && c.Suit <= 4 && c.Rank >= 2 && c.Rank <= 14;
}

bool checkRules(const DealRecord& r, std::string* why) {
  // The pack count is checked first because the number of seats is worked out from it.
  if (r.deckCount < 1 || r.deckCount > 4) return fail(why, "packs " + std::to_string(r.deckCount));
  if (r.gameMode != 0 && r.gameMode != 1) return fail(why, "mode " + std::to_string(r.gameMode));
  if (r.stake <= 0) return fail(why, "stake " + std::to_string(r.stake));
  if (r.botLevel != 0 && r.botLevel != 1) return fail(why, "computer players " + std::to_string(r.botLevel));
  const int32_t n = r.seats();
  if (r.dealer < 0 || r.dealer > 8) return fail(why, "dealer " + std::to_string(r.dealer));
  // 13 cards a seat, and a hidden card (its hide and its return) at most.
  if (r.moves.size() > std::size_t(13 * n + 3)) return fail(why, std::to_string(r.moves.size()) + " moves");
  for (const DealRecord::Entry& e : r.moves) {
    if (e.seat < 1 || e.seat > n) return fail(why, "a move of seat " + std::to_string(e.seat));
    if (!validCard(e.card, r.hasJoker))
      return fail(why,
                  "a move of the card " + std::to_string(e.card.Suit) + "/" + std::to_string(e.card.Rank));
    // Seat n, the last one, is the human's: it hides by a click, the other seats by a Hide entry.
    if (e.kind == DealRecord::Kind::HideClick && e.seat != n)
      return fail(why, "a hide click of a computer seat");
    if (e.kind == DealRecord::Kind::Hide && e.seat == n)
      return fail(why, "a computer hide of the human's seat");
    if (e.kind == DealRecord::Kind::Return && !r.returnsRecorded)
      return fail(why, "a return in a record of version 1, 2 or 3");
  }
  return true;
}

}  // namespace

int32_t DealRecord::seats() const { return TableRules::tableShape(deckCount).noOfPlayer; }

namespace DealRecordText {
namespace {

void appendMove(std::string& s, const DealRecord::Entry& e) {
  // The kind's letter takes the place of a separator before the seat: seat 3 playing the Spade Ace
  // gives p3:4:14, and a neutralised joker ends in :-1:-1.
  s += ' ';
  appendNumber(s, e.seat, char(e.kind));
  appendNumber(s, e.card.Suit, ':');
  appendNumber(s, e.card.Rank, ':');
}

}  // namespace

std::string encode(const DealRecord& r) {
  Writer w;
  w.start(r);
  return std::string(w.text());
}

void Writer::start(const DealRecord& r) {
  text_.clear();
  text_.reserve(kWholeDealChars);
  text_ += kMagic;
  appendNumber(text_, DealRecord::kVersion);
  appendNumber(text_, r.deckCount);
  text_ += r.hasJoker ? " 1" : " 0";
  appendNumber(text_, r.gameMode);
  appendNumber(text_, r.stake);
  appendNumber(text_, r.dealer);
  appendNumber(text_, r.botLevel);
  for (uint64_t w : r.random) {
    text_ += ' ';
    appendHex(text_, w);
  }
  for (const DealRecord::Entry& e : r.moves) appendMove(text_, e);
  moves_ = r.moves.size();
  body_ = text_.size();
  sum_ = checksum(text_);
  seal();
}

void Writer::add(const DealRecord::Entry& move) {
  // Drops the old count and check sum so the new word follows the last move. body_ must move only
  // after the sum has taken in that word, since it marks where the word starts.
  text_.resize(body_);
  appendMove(text_, move);
  sum_ = extend(sum_, std::string_view(text_).substr(body_));
  body_ = text_.size();
  ++moves_;
  seal();
}

void Writer::seal() {
  appendNumber(text_, moves_);
  // The stored sum covers the count too, but it is kept in a local: sum_ and body_ stay at the end
  // of the moves for the next add().
  const uint64_t sum = extend(sum_, std::string_view(text_).substr(body_));
  text_ += " #";
  appendHex(text_, sum);
}

std::optional<DealRecord> decode(std::string_view text, std::string* why) {
  const std::size_t mark = text.rfind(" #");
  if (text.substr(0, kMagic.size() + 1) != std::string(kMagic) + ' ')
    return fail(why, "damaged: not a deal record"), std::nullopt;
  Words head(text);
  head.next();
  int version = 0;
  if (!head.number(version)) return fail(why, "damaged: no version"), std::nullopt;
  // Judged before the check sum, so a record of a later version is reported as that and not as
  // damaged.
  if (version < 1 || version > DealRecord::kVersion)
    return fail(why, "another version " + std::to_string(version)), std::nullopt;
  if (mark == std::string_view::npos || text.substr(mark + 2) != hex(checksum(text.substr(0, mark))))
    return fail(why, "damaged: the check sum does not match"), std::nullopt;
  DealRecord r;
  int joker = 0;
  std::size_t count = 0;
  std::string_view body = text.substr(0, mark);
  // Versions 1 and 2 count the moves ahead of them, version 3 after them.
  const bool countAhead = version < 3;
  bool ok = true;
  if (!countAhead) {
    const std::size_t last = body.rfind(' ');
    // The count is the last word before the check sum here. Cutting it off the body leaves nothing
    // behind the last move, which done() relies on below.
    ok = Words(body.substr(last + 1)).number(count);
    body = body.substr(0, last);
  }
  Words w(body);
  w.next();
  w.next();
  // The order must match start(). The first bad word ends the chain, and a version 1 record,
  // having no level word, keeps the default level 0.
  ok = ok && w.number(r.deckCount) && w.number(joker) && w.number(r.gameMode) && w.number(r.stake) &&
       w.number(r.dealer) && (version == 1 || w.number(r.botLevel));
  for (uint64_t& v : r.random) ok = ok && w.number(v, 16);
  // The limit bounds the loop before the rules are checked; the largest table allows 13 * 8 + 3 =
  // 107 moves.
  ok = ok && (!countAhead || w.number(count)) && count <= 128;
  if (!ok || (joker != 0 && joker != 1)) return fail(why, "damaged: the table"), std::nullopt;
  r.hasJoker = joker == 1;
  r.returnsRecorded = version >= 4;
  for (std::size_t i = 0; i < count; ++i) {
    const std::optional<std::string_view> word = w.next();
    DealRecord::Entry e;
    // The shortest move has six characters, as in p1:2:9: a letter, three one-digit numbers and
    // two colons.
    if (!word || word->size() < 6) return fail(why, "damaged: move " + std::to_string(i + 1)), std::nullopt;
    const char kind = (*word)[0];
    if (kind != 'p' && kind != 'h' && kind != 'c' && kind != 'r')
      return fail(why, "damaged: move " + std::to_string(i + 1)), std::nullopt;
    e.kind = DealRecord::Kind(kind);
    const char* p = word->data() + 1;
    const char* end = word->data() + word->size();
    for (int32_t* field : {&e.seat, &e.card.Suit, &e.card.Rank}) {
      const auto [next, ec] = std::from_chars(p, end, *field);
      if (ec != std::errc() || (next != end && *next != ':'))
        return fail(why, "damaged: move " + std::to_string(i + 1)), std::nullopt;
      // Steps over the colon. At the end of the word p stays there, so a field still to come finds
      // no digits and the move is refused.
      p = next == end ? end : next + 1;
    }
    r.moves.push_back(e);
  }
  if (!w.done()) return fail(why, "damaged: words after the moves"), std::nullopt;
  if (!checkRules(r, why)) return std::nullopt;
  return r;
}

}  // namespace DealRecordText
