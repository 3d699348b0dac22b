/*
 * Checks the rules that set up a table before a trick is played: seats per pack count, seat order,
 * teams, dealing, the draw for first dealer, and the bots' avatars and names. Most tests feed
 * small tables of inputs to TableRules and compare the answers. The random draws are repeated over
 * fixed seeds and judged by properties such as range and distinctness instead of exact cards. The
 * dealing test runs the computed order against a real Deck, so the two must agree on both the
 * number and the order of cards.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "engine/Random.h"
#include "table/rules/Deck.h"
#include "table/rules/TableRules.h"

namespace {

// One and two packs both seat four; three seat six and four seat eight.
TEST(TableShape, PackCountGivesSeatsAndOddCountsBecomeOnePack) {
  struct Case {
    int deckCount, storedCount, seats, trickArea;
  };
  // A count outside 1 to 4 is stored as 1, so 5 yields four seats, not the eight of the nearest
  // valid count.
  for (const Case& c : std::vector<Case>{{1, 1, 4, 0},
                                         {2, 2, 4, 0},
                                         {3, 3, 6, 1},
                                         {4, 4, 8, 2},
                                         {0, 1, 4, 0},
                                         {5, 1, 4, 0},
                                         {-3, 1, 4, 0}}) {
    const TableRules::TableShape shape = TableRules::tableShape(c.deckCount);
    EXPECT_EQ(shape.deckCount, c.storedCount) << c.deckCount;
    EXPECT_EQ(shape.noOfPlayer, c.seats) << c.deckCount;
    // The trick area follows the seats, not the packs: 4, 6 and 8 seats give 0, 1 and 2.
    EXPECT_EQ(TableRules::trickAreaTemplate(shape.noOfPlayer), c.trickArea) << c.deckCount;
  }
}

TEST(NextSeat, WrapsAtEveryTableSizeIncludingSeatsCarriedFromLargerTables) {
  struct Case {
    int current, seats, next;
  };
  // The expected seat is current % seats + 1. Seat 6 at a four-seat table gives 6 % 4 + 1 = 3,
  // whereas a plain "past the end means 1" would give 1.
  for (const Case& c : std::vector<Case>{{1, 4, 2},
                                         {3, 4, 4},
                                         {4, 4, 1},
                                         {5, 6, 6},
                                         {6, 6, 1},
                                         {7, 8, 8},
                                         {8, 8, 1},
                                         // a dealer from an eight- or six-seat table at a smaller one
                                         {8, 4, 1},
                                         {6, 4, 3},
                                         {7, 4, 4},
                                         {8, 6, 3},
                                         {7, 6, 2}}) {
    EXPECT_EQ(MathUtil::getNextPlayerId(c.current, c.seats), c.next) << c.current << " of " << c.seats;
    EXPECT_EQ(TableRules::nextDealer(c.current, c.seats), c.next) << c.current << " of " << c.seats;
  }
}

TEST(NextSeat, FullRoundVisitsEverySeatOnce) {
  for (int n : {4, 6, 8}) {
    std::vector<int> seen;
    // Starting from the last seat makes the first step wrap to 1, so the seats come out as 1 to n.
    int seat = n;
    for (int k = 0; k < n; ++k) seen.push_back(seat = MathUtil::getNextPlayerId(seat, n));
    std::vector<int> expected(static_cast<std::size_t>(n));
    for (int k = 0; k < n; ++k) expected[std::size_t(k)] = k + 1;
    EXPECT_EQ(seen, expected);
  }
}

TEST(Teams, EvenSeatsPlayWithTheHuman) {
  for (int seat = 1; seat <= 8; ++seat) {
    EXPECT_EQ(TableRules::teamOf(seat), seat % 2 == 0 ? 1 : 2) << seat;
    EXPECT_EQ(TableRules::isHumansTeam(seat), seat % 2 == 0) << seat;
  }
}

TEST(Dealing, DealerReceivesTheFirstCardOfEveryPassAndEverySeatThirteen) {
  for (int packs = 1; packs <= 4; ++packs) {
    const int n = TableRules::tableShape(packs).noOfPlayer;
    for (int dealer = 1; dealer <= n; ++dealer) {
      RemainingCards remaining;
      Deck deck(packs, true, remaining);
      // Taken before dealing, so the original card order can still be compared once the deck has
      // been emptied.
      const std::vector<CardValue*> stock = deck.cardValuesList();
      // One slot more than there are seats lets the 1-based seat number serve as index; slot 0
      // stays empty.
      std::vector<std::vector<CardValue*>> hands(std::size_t(n + 1));
      const std::vector<int> order = TableRules::dealingOrder(dealer, n);
      // The loop below deals one card per entry of the order, so a length mismatch has to stop the
      // test first. With two packs and four seats this means a stock of 52 cards, as each hand
      // must end at 13.
      ASSERT_EQ(order.size(), stock.size());
      for (std::size_t k = 0; k < order.size(); ++k) {
        EXPECT_EQ(order[k], TableRules::seatForCard(int(k), dealer, n));
        hands[std::size_t(order[k])].push_back(deck.dealCardValue());
      }
      EXPECT_FALSE(deck.hasCardValues());
      for (int seat = 1; seat <= n; ++seat) EXPECT_EQ(hands[std::size_t(seat)].size(), 13u) << seat;
      for (int pass = 0; pass < 13; ++pass) {
        // Each pass takes n consecutive cards from the stock. At four seats, pass 2 starts at
        // index 8: that card is the dealer's third, and index 9 goes to the seat after the dealer.
        EXPECT_EQ(hands[std::size_t(dealer)][std::size_t(pass)], stock[std::size_t(pass * n)]);
        // the seat after the dealer receives the second card of the pass
        const int next = MathUtil::getNextPlayerId(dealer, n);
        EXPECT_EQ(hands[std::size_t(next)][std::size_t(pass)], stock[std::size_t(pass * n + 1)]);
      }
    }
  }
}

TEST(FirstDealerDraw, EverySeatDrawsARealSuitAndADistinctRank) {
  for (int n : {4, 6, 8}) {
    for (uint64_t seed = 1; seed <= 50; ++seed) {
      engine::Random::seed(seed);
      const std::vector<CardValue> cards = TableRules::creatRandomCards(n);
      ASSERT_EQ(cards.size(), std::size_t(n));
      std::set<int> ranks;
      for (const CardValue& c : cards) {
        EXPECT_GE(c.Suit, 1);
        EXPECT_LE(c.Suit, 4);
        EXPECT_GE(c.Rank, 2);
        EXPECT_LE(c.Rank, 14);
        ranks.insert(c.Rank);
      }
      EXPECT_EQ(ranks.size(), std::size_t(n));
      const auto highest =
          std::max_element(cards.begin(), cards.end(), [](auto& a, auto& b) { return a.Rank < b.Rank; });
      // The position in the draw is the seat number less one. Ranks are distinct within a draw, so
      // no tie can make the two searches for the highest card disagree.
      EXPECT_EQ(TableRules::chooseFirstDealer(cards), int(highest - cards.begin()) + 1);
    }
  }
}

TEST(FirstDealerDraw, HighestRankWinsWhateverItsSuit) {
  struct Case {
    std::vector<CardValue> draw;
    int dealer;
  };
  // Cards are given as suit, then rank. In the first case the 14 of suit 1 beats the 13 of suit 4,
  // so seat 2 deals. An empty draw falls back to seat 1.
  const std::vector<Case> cases = {
      {{{4, 13}, {1, 14}, {4, 2}, {3, 5}}, 2},
      {{{1, 2}, {4, 3}, {4, 4}, {1, 12}, {2, 11}, {3, 10}}, 4},
      {{{4, 9}, {4, 8}, {4, 7}, {4, 6}, {4, 5}, {4, 4}, {4, 3}, {1, 10}}, 8},
      {{}, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(TableRules::chooseFirstDealer(c.draw), c.dealer);
}

TEST(BotAvatars, DrawnWithoutRepeatFromTheBotRange) {
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    engine::Random::seed(seed);
    // The second argument is an exclusive upper bound: 4 to 10 holds exactly seven numbers, so
    // seven distinct draws must use up the range.
    const std::vector<int> dp = TableRules::drawBotAvatars(7, 11);
    ASSERT_EQ(dp.size(), 7u);
    EXPECT_EQ(std::set<int>(dp.begin(), dp.end()).size(), 7u);
    for (int d : dp) {
      EXPECT_GE(d, 4);
      EXPECT_LE(d, 10);
    }
  }
  // Below 6 only 4 and 5 remain, so the result is shorter than asked for and a caller cannot count
  // on seven entries.
  EXPECT_EQ(TableRules::drawBotAvatars(7, 6).size(), 2u);
}

TEST(BotNames, NameTableSplitsAtEveryComma) {
  EXPECT_EQ(TableRules::splitPlayerNames("-,-,-,-,Asha,Ravi"),
            (std::vector<std::string>{"-", "-", "-", "-", "Asha", "Ravi"}));
  // Empty fields are kept, also after a trailing comma, so three commas give four names and later
  // names keep their positions.
  EXPECT_EQ(TableRules::splitPlayerNames("a,,b,"), (std::vector<std::string>{"a", "", "b", ""}));
}

TEST(TableInfo, LabelsReadAsTheTableShowsThem) {
  EXPECT_EQ(TableRules::deckCountText(3), "3");
  EXPECT_EQ(TableRules::gameModeKey(Enums::GameMode::Katte), "info_katte");
  EXPECT_EQ(TableRules::gameModeKey(Enums::GameMode::Hide), "info_hide");
  EXPECT_EQ(TableRules::jokerKey(true), "info_joker");
  EXPECT_EQ(TableRules::jokerKey(false), "") << "no label without jokers";
}

}  // namespace
