// The stored text of a deal in progress: read back as written; refused, with
// the reason, when it is of another version, damaged or against the table.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "table/rules/DealRecord.h"

namespace {

DealRecord sample() {
  DealRecord r;
  r.deckCount = 3;
  r.hasJoker = true;
  r.gameMode = 0;
  r.stake = 750;
  r.dealer = 6;
  r.random = {1, 0xffffffffffffffffull, 42, 0x8000000000000000ull};
  r.moves = {{DealRecord::Kind::Hide, 1, {2, 10}},
             {DealRecord::Kind::Play, 2, {0, 0}},
             {DealRecord::Kind::HideClick, 6, {0, 0}},
             {DealRecord::Kind::Play, 6, {-1, -1}},
             {DealRecord::Kind::Return, 1, {2, 10}}};
  return r;
}

// The sample's moves but its hidden card's return (records before version 3
// have none).
DealRecord withoutReturn() {
  DealRecord r = sample();
  r.moves.pop_back();
  return r;
}

TEST(DealRecordTest, TheTextReadsBackAsWritten) {
  const DealRecord r = sample();
  std::string why;
  const std::optional<DealRecord> back = DealRecordText::decode(DealRecordText::encode(r), &why);
  ASSERT_TRUE(back.has_value()) << why;
  EXPECT_EQ(back->deckCount, 3);
  EXPECT_TRUE(back->hasJoker);
  EXPECT_EQ(back->gameMode, 0);
  EXPECT_EQ(back->stake, 750);
  EXPECT_EQ(back->dealer, 6);
  EXPECT_EQ(back->random, r.random);
  EXPECT_EQ(back->moves, r.moves);
  EXPECT_EQ(back->seats(), 6);
  EXPECT_EQ(back->botLevel, 0);
  EXPECT_TRUE(back->returnsRecorded);

  DealRecord expert = sample();
  expert.botLevel = 1;
  EXPECT_EQ(DealRecordText::decode(DealRecordText::encode(expert), &why)->botLevel, 1) << why;
}

// `text` with the check sum its writer puts after it.
std::string sealed(const std::string& text) {
  uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  char sum[17];
  std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(h));
  return text + " #" + sum;
}

constexpr const char* kRandomWords =
    "0000000000000001 ffffffffffffffff 000000000000002a 8000000000000000";

// Records stored by older versions still read: the moves' count comes ahead
// of the moves before version 3, a first-version record has no level of the
// computer players (its deal was one of classic players), and none before
// version 4 has the hidden card's return among its moves.
TEST(DealRecordTest, OlderVersionsStillRead) {
  const std::string moves = " 4 h1:2:10 p2:0:0 c6:0:0 p6:-1:-1";
  const struct {
    std::string text;
    int32_t botLevel;
  } cases[] = {
      {"deal 1 3 1 0 750 6 " + std::string(kRandomWords) + moves, 0},
      {"deal 2 3 1 0 750 6 0 " + std::string(kRandomWords) + moves, 0},
      {"deal 2 3 1 0 750 6 1 " + std::string(kRandomWords) + moves, 1},
      {"deal 3 3 1 0 750 6 0 " + std::string(kRandomWords) + " h1:2:10 p2:0:0 c6:0:0 p6:-1:-1 4", 0},
  };
  for (const auto& c : cases) {
    std::string why;
    const std::optional<DealRecord> back = DealRecordText::decode(sealed(c.text), &why);
    ASSERT_TRUE(back.has_value()) << c.text << ": " << why;
    DealRecord expected = withoutReturn();
    expected.botLevel = c.botLevel;
    EXPECT_EQ(DealRecordText::encode(*back), DealRecordText::encode(expected)) << c.text;
    EXPECT_FALSE(back->returnsRecorded) << c.text;
  }
}

// The text kept as moves are added one at a time is the text of the whole
// record at every move, from an empty deal and from a resumed one.
TEST(DealRecordTest, TheGrowingTextIsTheWholeRecordsText) {
  const DealRecord whole = sample();
  for (std::size_t resumedAt : {std::size_t(0), std::size_t(2)}) {
    DealRecord r = whole;
    r.moves.resize(resumedAt);
    DealRecordText::Writer writer;
    writer.start(r);
    EXPECT_EQ(writer.text(), DealRecordText::encode(r));
    for (std::size_t i = resumedAt; i < whole.moves.size(); ++i) {
      r.moves.push_back(whole.moves[i]);
      writer.add(whole.moves[i]);
      ASSERT_EQ(writer.text(), DealRecordText::encode(r)) << "move " << i + 1;
      std::string why;
      const std::optional<DealRecord> back = DealRecordText::decode(writer.text(), &why);
      ASSERT_TRUE(back.has_value()) << why;
      EXPECT_EQ(back->moves, r.moves);
    }
  }
}

// Any one character changed, and any cut, is refused.
TEST(DealRecordTest, DamageAnywhereIsRefused) {
  const std::string good = DealRecordText::encode(sample());
  for (std::size_t at = 0; at < good.size(); ++at) {
    for (const char other : {'0', '9', 'p', ' ', '#'}) {
      if (good[at] == other) continue;
      std::string bad = good;
      bad[at] = other;
      std::string why;
      EXPECT_FALSE(DealRecordText::decode(bad, &why).has_value()) << bad;
      EXPECT_FALSE(why.empty()) << bad;
    }
    std::string why;
    EXPECT_FALSE(DealRecordText::decode(good.substr(0, at), &why).has_value()) << good.substr(0, at);
  }
}

TEST(DealRecordTest, RefusesOtherVersionsDamageAndRecordsAgainstTheTable) {
  const std::string good = DealRecordText::encode(sample());
  auto resealed = [](DealRecord r) { return DealRecordText::encode(r); };
  DealRecord seat = sample();
  seat.moves[1].seat = 7;  // six seats at three packs
  DealRecord card = sample();
  card.moves[1].card = {3, 15};
  DealRecord jokers = sample();
  jokers.hasJoker = false;
  DealRecord hideClick = sample();
  hideClick.moves[2].seat = 3;
  DealRecord stake = sample();
  stake.stake = 0;
  std::string version = good;
  version.replace(0, 6, "deal 5");
  // The count after the moves, one more or one less than the moves.
  std::string body = good.substr(0, good.rfind(" #"));
  body = body.substr(0, body.rfind(' '));
  std::string flipped = good;
  flipped[20] = flipped[20] == 'a' ? 'b' : 'a';
  const struct {
    std::string text;
    std::string why;
  } cases[] = {
      {version, "another version 5"},
      {sealed("deal 0" + good.substr(6, good.rfind(" #") - 6)), "another version 0"},
      {sealed(body + " 6"), "damaged: move 6"},
      {sealed(body + " 4"), "damaged: words after the moves"},
      {sealed(body + " x"), "damaged: the table"},
      {sealed("deal 2 3 1 0 750 6 0 " + std::string(kRandomWords) + " 1 p2:0:0 p3:0:0"),
       "damaged: words after the moves"},
      {sealed("deal 3 3 1 0 750 6 0 " + std::string(kRandomWords) + " r1:2:10 1"),
       "a return in a record of version 1, 2 or 3"},
      {flipped, "damaged: the check sum does not match"},
      {good.substr(0, good.size() - 3), "damaged: the check sum does not match"},
      {"", "damaged: not a deal record"},
      {"deal", "damaged: not a deal record"},
      {resealed(seat), "a move of seat 7"},
      {resealed(card), "a move of the card 3/15"},
      {resealed(jokers), "a move of the card 0/0"},
      {resealed(hideClick), "a hide click of a computer seat"},
      {resealed(stake), "stake 0"},
  };
  for (const auto& c : cases) {
    std::string why;
    EXPECT_FALSE(DealRecordText::decode(c.text, &why).has_value()) << c.text;
    EXPECT_EQ(why, c.why) << c.text;
  }
}

}  // namespace
