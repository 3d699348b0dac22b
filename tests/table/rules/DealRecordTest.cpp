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
             {DealRecord::Kind::Play, 6, {-1, -1}}};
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

  DealRecord expert = sample();
  expert.botLevel = 1;
  EXPECT_EQ(DealRecordText::decode(DealRecordText::encode(expert), &why)->botLevel, 1) << why;
}

// A record of the first version has no level of the computer players: its
// deal was one of classic players.
TEST(DealRecordTest, AFirstVersionRecordIsOneOfClassicPlayers) {
  std::string text = DealRecordText::encode(sample());
  text = text.substr(0, text.rfind(" #"));
  // "deal 2 3 1 0 750 6 0 ..." -> "deal 1 3 1 0 750 6 ...": no level word.
  const std::string head = "deal 2 3 1 0 750 6 0 ";
  ASSERT_EQ(text.substr(0, head.size()), head);
  text = "deal 1 3 1 0 750 6 " + text.substr(head.size());
  uint64_t h = 0xcbf29ce484222325ull;
  for (unsigned char c : text) {
    h ^= c;
    h *= 0x100000001b3ull;
  }
  char sum[17];
  std::snprintf(sum, sizeof sum, "%016llx", static_cast<unsigned long long>(h));
  std::string why;
  const std::optional<DealRecord> back = DealRecordText::decode(text + " #" + sum, &why);
  ASSERT_TRUE(back.has_value()) << why;
  EXPECT_EQ(back->botLevel, 0);
  EXPECT_EQ(back->moves, sample().moves);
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
  version.replace(0, 6, "deal 3");
  std::string flipped = good;
  flipped[20] = flipped[20] == 'a' ? 'b' : 'a';
  const struct {
    std::string text;
    std::string why;
  } cases[] = {
      {version, "another version 3"},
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
