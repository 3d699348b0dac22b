/*
 * Pins how a suit and rank pair is turned into a name, a face number and an order. Suits run 1 to
 * 4 with 0 for the joker, and ranks 2 to 14 with the ace highest. Pairs outside these ranges must
 * still give a defined answer, digits for a name and -1 for a face.
 */
#include <gtest/gtest.h>

#include "table/rules/CardNames.h"
#include "table/rules/CardValue.h"

namespace {

TEST(CardNames, SuitAndRankNamesWithDigitsForAnythingElse) {
  const std::vector<std::pair<int, const char*>> suits = {
      {0, "Joker"}, {1, "Club"}, {2, "Diamond"}, {3, "Heart"}, {4, "Spade"}, {-1, "-1"}, {5, "5"}};
  for (const auto& [suit, name] : suits) EXPECT_EQ(CardNames::getStringSuit(suit), name);
  const std::vector<std::pair<int, const char*>> ranks = {
      {0, "Joker"}, {2, "2"}, {10, "10"}, {11, "Jack"}, {12, "Queen"}, {13, "King"}, {14, "Ace"}, {-1, "-1"}};
  for (const auto& [rank, name] : ranks) EXPECT_EQ(CardNames::getStringRank(rank), name);
}

TEST(CardFaces, FiftyTwoCardsInSuitOrderThenTheJoker) {
  // The count runs on across suits, 13 faces to each, so the face is (suit - 1) * 13 + rank - 2.
  // Heart 5 gives 26 + 3 = 29, and the Spade ace gives 51.
  int expected = 0;
  for (int suit = 1; suit <= 4; ++suit)
    for (int rank = 2; rank <= 14; ++rank)
      EXPECT_EQ(CardNames::getCardFace(suit, rank), expected++) << suit << "/" << rank;
  EXPECT_EQ(CardNames::getCardFace(0, 0), 52);
  // Suit 0 alone makes the joker's face; the rank is ignored.
  EXPECT_EQ(CardNames::getCardFace(0, 7), 52);
  EXPECT_EQ(CardNames::getCardFace(-1, -1), -1);
  EXPECT_EQ(CardNames::getCardFace(5, 9), -1);
  // the rank-0 answer for a suit with nothing left must not show a face
  EXPECT_EQ(CardNames::getCardFace(2, 0), -1);
}

TEST(CardValues, RankOnlyOrderingValueEqualityAndSortOrder) {
  EXPECT_TRUE(CardValue(1, 9) < CardValue(4, 10));
  // Equality needs suit and rank, while < and >= look at rank alone. Two tens of different suits
  // are therefore >= each other without being equal.
  EXPECT_FALSE(CardValue(1, 10) == CardValue(4, 10));
  EXPECT_TRUE(CardValue(1, 10) >= CardValue(4, 10));
  // Sorting goes by suit first, so the Club ace comes before the Diamond 2, and the joker's suit 0
  // puts it ahead of both.
  EXPECT_LT(CardValue(1, 14).CompareTo(CardValue(2, 2)), 0);
  EXPECT_LT(CardValue(0, 0).CompareTo(CardValue(1, 2)), 0);
  // The joker's suit 0 matches a hakam of 0, so isHakam is true for it until a real suit is set.
  EXPECT_TRUE(CardValue(0, 0).isHakam(0));
  EXPECT_FALSE(CardValue(0, 0).isHakam(3));
  EXPECT_FALSE(CardValue(-1, -1).isJoker());
}

}  // namespace
