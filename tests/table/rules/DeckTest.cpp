/*
 * Checks the stock a Deck builds for each pack count, the per-suit lists it registers the cards
 * in, dealing, and the shuffle. Deck and RemainingCards share the same card objects by pointer, so
 * many checks compare addresses and not values. The constructor both fills the lists and leaves
 * the stock in an order drawn from engine::Random, which must be seeded first where that order
 * matters. The shuffle is held to a strong rule: the whole stock forms one cycle, so no card keeps
 * its place.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

#include "engine/Random.h"
#include "table/rules/Deck.h"

namespace {

using SuitRank = std::pair<int, int>;

// Counting by suit and rank drops both order and identity, so the result is the same however the
// stock was shuffled.
std::map<SuitRank, int> countCards(const std::vector<CardValue*>& cards) {
  std::map<SuitRank, int> counts;
  for (const CardValue* cv : cards) ++counts[{cv->Suit, cv->Rank}];
  return counts;
}

// Ranks a list of one suit holds, in the order they were registered.
std::vector<int> ranksOf(const std::vector<CardValue*>& list) {
  std::vector<int> ranks;
  for (const CardValue* cv : list) ranks.push_back(cv->Rank);
  return ranks;
}

// Ranks from..14, one pack's worth of one suit.
std::vector<int> run(int from) {
  // Rank 14 is included, hence 15 - from: run(9) has 6 ranks and run(2) has 13.
  std::vector<int> r(std::size_t(15 - from));
  std::iota(r.begin(), r.end(), from);
  return r;
}

// Joins runs in the order given, without sorting, because the tests compare registration order.
// Two packs with both 8 and 9 runs read 8 to 14, then 9 to 14.
std::vector<int> concat(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
  return all;
}

// The total counts the jokers, since they replace 8s and are not added to the stock. With two
// packs and a joker, 4 suits * 6 ranks * 2 copies is 48, and three 8s and one joker bring it to
// 52.
struct DeckCase {
  const char* name;
  int deckCount;
  bool hasJoker;
  int total;
  int jokers;
  // How many 8s of Clubs, Diamonds, Hearts, Spades; how many copies of each
  // rank 9 to Ace (2 to Ace for one pack) per suit.
  std::array<int, 4> eights;
  int copiesPerRank;
  // Registration order of the four suit lists.
  std::array<std::vector<int>, 4> listRanks;
};

const std::vector<DeckCase>& deckCases() {
  // Each expected list is written out by hand, pack by pack. The extra Heart and Spade 8 of three
  // packs come last in their lists, and with jokers on they are the two cards that disappear.
  static const std::vector<DeckCase> cases = {
      {"OnePack", 1, false, 52, 0, {1, 1, 1, 1}, 1, {run(2), run(2), run(2), run(2)}},
      {"OnePackJokerFlagIgnored", 1, true, 52, 0, {1, 1, 1, 1}, 1, {run(2), run(2), run(2), run(2)}},
      {"TwoPacks",
       2,
       false,
       52,
       0,
       {1, 1, 1, 1},
       2,
       {concat({run(8), run(9)}), concat({run(8), run(9)}), concat({run(8), run(9)}),
        concat({run(8), run(9)})}},
      {"TwoPacksJokerReplacesClubEight",
       2,
       true,
       52,
       1,
       {0, 1, 1, 1},
       2,
       {concat({run(9), run(9)}), concat({run(8), run(9)}), concat({run(8), run(9)}),
        concat({run(8), run(9)})}},
      {"ThreePacksExtraHeartAndSpadeEight",
       3,
       false,
       78,
       0,
       {1, 1, 2, 2},
       3,
       {concat({run(8), run(9), run(9)}), concat({run(8), run(9), run(9)}),
        concat({run(8), run(9), run(9), {8}}), concat({run(8), run(9), run(9), {8}})}},
      {"ThreePacksTwoJokers",
       3,
       true,
       78,
       2,
       {1, 1, 1, 1},
       3,
       {concat({run(8), run(9), run(9)}), concat({run(8), run(9), run(9)}), concat({run(8), run(9), run(9)}),
        concat({run(8), run(9), run(9)})}},
      {"FourPacks",
       4,
       false,
       104,
       0,
       {2, 2, 2, 2},
       4,
       {concat({run(8), run(8), run(9), run(9)}), concat({run(8), run(8), run(9), run(9)}),
        concat({run(8), run(8), run(9), run(9)}), concat({run(8), run(8), run(9), run(9)})}},
      // Pack A's Club, Diamond and Heart 8 give way; both Spade 8s and pack B's 8s stay.
      {"FourPacksThreeJokers",
       4,
       true,
       104,
       3,
       {1, 1, 1, 2},
       4,
       {concat({run(9), run(8), run(9), run(9)}), concat({run(9), run(8), run(9), run(9)}),
        concat({run(9), run(8), run(9), run(9)}), concat({run(8), run(8), run(9), run(9)})}},
      {"OutOfRangeCountIsOnePack", 5, true, 52, 0, {1, 1, 1, 1}, 1, {run(2), run(2), run(2), run(2)}},
      {"ZeroCountIsOnePack", 0, false, 52, 0, {1, 1, 1, 1}, 1, {run(2), run(2), run(2), run(2)}},
  };
  return cases;
}

TEST(DeckComposition, EveryPackCountBuildsItsStockAndRegistersItInOrder) {
  for (const DeckCase& c : deckCases()) {
    SCOPED_TRACE(c.name);
    // The build draws random numbers, so a fixed seed makes a failing case repeat with the same
    // stock.
    engine::Random::seed(7);
    RemainingCards remaining;
    // Declared before the deck, which takes it by reference and fills it while being built. The
    // lists start empty in each case, so counts never carry over.
    Deck deck(c.deckCount, c.hasJoker, remaining);

    EXPECT_EQ(deck.getDeckCount(), c.total);
    const auto counts = countCards(deck.cardValuesList());
    // Counts outside 2 to 4 are held to the one-pack stock, where every rank from 2 up has one
    // copy. Larger tables have no card below 8, and their 8s are checked apart because suits
    // differ there.
    const int lowRank = c.deckCount >= 2 && c.deckCount <= 4 ? 9 : 2;
    int cards = 0;
    for (int suit = 1; suit <= 4; ++suit) {
      if (lowRank == 9) {
        const auto eight = counts.find({suit, 8});
        // An absent key means no such card, which is a valid result: the only Club 8 of two packs
        // gives way to the joker.
        EXPECT_EQ(eight == counts.end() ? 0 : eight->second, c.eights[std::size_t(suit - 1)])
            << "suit " << suit;
      }
      for (int rank = lowRank; rank <= 14; ++rank) {
        const auto it = counts.find({suit, rank});
        EXPECT_EQ(it == counts.end() ? 0 : it->second, c.copiesPerRank)
            << "suit " << suit << " rank " << rank;
      }
    }
    // Summing every key, not just those looked up above, exposes a stray card: a 7 in a two-pack
    // stock would pass the rank checks but raise this sum.
    for (const auto& [key, n] : counts) cards += n;
    EXPECT_EQ(cards, c.total);
    const auto jokers = counts.find({0, 0});
    EXPECT_EQ(jokers == counts.end() ? 0 : jokers->second, c.jokers);

    // Lists in registration order (nothing sorts them before the dealing ends).
    EXPECT_EQ(remaining[0].size(), std::size_t(c.jokers));
    for (int suit = 1; suit <= 4; ++suit) {
      EXPECT_EQ(ranksOf(remaining[suit]), c.listRanks[std::size_t(suit - 1)]) << "list " << suit;
      for (const CardValue* cv : remaining[suit]) EXPECT_EQ(cv->Suit, suit);
    }
    for (const CardValue* cv : remaining[0]) EXPECT_TRUE(cv->isJoker());

    // The lists hold exactly the stock's objects, each once.
    std::vector<CardValue*> listed;
    for (const auto& l : remaining.lists) listed.insert(listed.end(), l.begin(), l.end());
    std::vector<CardValue*> stock = deck.cardValuesList();
    // Sorted by address, the two vectors are equal only if they hold the same objects the same
    // number of times. A copy of a card with equal suit and rank would not match.
    std::sort(listed.begin(), listed.end());
    std::sort(stock.begin(), stock.end());
    EXPECT_EQ(listed, stock);
  }
}

// Jokers only take the place of 8s, so the tens that decide a deal stay at one per suit and pack,
// with or without jokers.
TEST(DeckComposition, TensAreFourPerPack) {
  for (int packs = 1; packs <= 4; ++packs) {
    for (bool joker : {false, true}) {
      RemainingCards remaining;
      Deck deck(packs, joker, remaining);
      for (int suit = 1; suit <= 4; ++suit) {
        const auto n =
            std::count_if(deck.cardValuesList().begin(), deck.cardValuesList().end(),
                          [suit](const CardValue* cv) { return cv->isMindi() && cv->Suit == suit; });
        EXPECT_EQ(n, packs) << packs << " packs, joker " << joker << ", suit " << suit;
      }
    }
  }
}

TEST(DeckDealing, DealsFromTheTopUntilEmptyThenReturnsNull) {
  RemainingCards remaining;
  Deck deck(2, true, remaining);
  // A copy is needed because dealing empties the deck's own list. The front of the list is the top
  // of the stock.
  const std::vector<CardValue*> stock = deck.cardValuesList();
  for (std::size_t i = 0; i < stock.size(); ++i) {
    ASSERT_TRUE(deck.hasCardValues());
    EXPECT_EQ(deck.dealCardValue(), stock[i]);
  }
  EXPECT_FALSE(deck.hasCardValues());
  EXPECT_EQ(deck.getDeckCount(), 0);
  // Dealing from an empty deck is allowed and yields null, so a caller must check either
  // hasCardValues or the result.
  EXPECT_EQ(deck.dealCardValue(), nullptr);
}

TEST(DeckDealing, CardObjectsStayPutWhenTheDeckIsMovedAndChangesAreShared) {
  RemainingCards remaining;
  Deck built(3, true, remaining);
  // Holds the addresses, not the values, so the comparison after the move proves that the card
  // objects were not relocated. The pointers in the lists depend on this.
  const std::vector<CardValue*> before = built.cardValuesList();
  Deck deck = std::move(built);
  EXPECT_EQ(deck.cardValuesList(), before);
  // A joker neutralised through the stock is seen through its list.
  CardValue* joker = remaining[0].front();
  *joker = CardValue(-1, -1);
  // The joker is found by address, since its suit and rank have just been overwritten and no
  // longer identify it.
  EXPECT_NE(std::find(deck.cardValuesList().begin(), deck.cardValuesList().end(), joker),
            deck.cardValuesList().end());
  EXPECT_EQ(remaining[0].front()->Suit, -1);
}

// Follows the permutation from position 0 and counts the cycle's length.
int cycleLength(const std::vector<CardValue*>& original, const std::vector<CardValue*>& shuffled) {
  std::map<CardValue*, std::size_t> posOf;
  for (std::size_t i = 0; i < original.size(); ++i) posOf[original[i]] = i;
  std::size_t at = 0;
  int length = 0;
  do {
    // The card now at this place tells which original position to visit next. For a, b, c shuffled
    // to b, c, a the walk goes 0, 1, 2, 0 and gives 3; for b, a, c it returns to 0 after 2, so c
    // is not in the cycle.
    at = posOf[shuffled[at]];
    ++length;
  } while (at != 0 && length <= int(shuffled.size()));
  return length;
}

// One cycle over all n cards already implies that none stays in place when n is at least 2. The
// separate check per position is there to say where a failure lies.
TEST(DeckShuffle, EveryCardMovesAndThePermutationIsOneCycle) {
  for (int n : {2, 3, 5, 13, 52, 104}) {
    for (uint64_t seed : {1u, 2u, 3u, 99u}) {
      engine::Random::seed(seed);
      std::vector<CardValue> cards(std::size_t(n), CardValue(1, 9));  // equal values, distinct objects
      std::vector<CardValue*> original;
      // The vector of cards is not resized after this, so the addresses taken here stay valid
      // through the shuffle.
      for (auto& c : cards) original.push_back(&c);
      std::vector<CardValue*> shuffled = original;
      Deck::shuffle(shuffled);
      for (int i = 0; i < n; ++i)
        EXPECT_NE(shuffled[std::size_t(i)], original[std::size_t(i)]) << "n " << n << " at " << i;
      EXPECT_EQ(cycleLength(original, shuffled), n) << "n " << n << " seed " << seed;
    }
  }
}

// With fewer than two cards nothing can move, so the rule that every card moves starts at two.
// Both lengths must pass through without touching an element that is not there.
TEST(DeckShuffle, ShortListsAreLeftAsTheyAre) {
  std::vector<CardValue*> none;
  Deck::shuffle(none);
  EXPECT_TRUE(none.empty());
  CardValue only(4, 14);
  std::vector<CardValue*> one{&only};
  Deck::shuffle(one);
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0], &only);
}

TEST(DeckShuffle, ShuffleDeckMovesEveryCardOfTheBuiltStock) {
  RemainingCards remaining;
  Deck deck(4, true, remaining);
  // This has to be a copy: cardValuesList gives access to the deck's own vector, which shuffleDeck
  // reorders.
  const std::vector<CardValue*> before = deck.cardValuesList();
  deck.shuffleDeck();
  const std::vector<CardValue*>& after = deck.cardValuesList();
  for (std::size_t i = 0; i < before.size(); ++i) EXPECT_NE(after[i], before[i]) << i;
  EXPECT_EQ(cycleLength(before, after), int(before.size()));
}

// The same seed gives the same stock forever; a change here is deliberate.
TEST(DeckShuffle, GoldenSeedPinsTheOnePackStock) {
  // The seed must come before the Deck is built, because the order is drawn in the constructor.
  // Any change in how many random numbers the build uses, or in what order, shifts these cards.
  engine::Random::seed(2024);
  RemainingCards remaining;
  Deck deck(1, false, remaining);
  std::vector<SuitRank> top;
  for (int i = 0; i < 6; ++i)
    top.emplace_back(deck.cardValuesList()[std::size_t(i)]->Suit,
                     deck.cardValuesList()[std::size_t(i)]->Rank);
  // Only the top six cards are pinned, which is enough to notice a different order without listing
  // all 52.
  const std::vector<SuitRank> golden = {{1, 6}, {4, 8}, {2, 4}, {4, 10}, {4, 13}, {2, 5}};
  EXPECT_EQ(top, golden);
}

}  // namespace
