// The shop's plain rules: bought lists as stored (and as a corrupt store may
// hold them), choice bounds and the purchase decision.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "progress/rules/ThemeRules.h"

namespace {

using ThemeRules::Refusal;

TEST(ThemeRulesTest, BoughtListsReadEveryIdAndSkipWhatIsNoId) {
  struct Case {
    const char* stored;
    std::vector<int32_t> ids;
    bool wellFormed;
  };
  // A damaged list still yields its readable ids, so one bad piece does not cost the player the
  // other items. Blanks are not trimmed: " 2,5 ," gives neither 2 nor 5, and "1.5" is not read as
  // 1.
  const Case cases[] = {
      {"", {}, true},           {"2,5,", {2, 5}, true},
      {"2,5", {2, 5}, false},  // the last id counts without its comma
      {"0,", {0}, true},        {"2,x,5,", {2, 5}, false},
      {"2,,5,", {2, 5}, false}, {",,,", {}, false},
      {"-1,3,", {3}, false},    {"99999999999,4,", {4}, false},  // beyond 32 bits
      {" 2,5 ,", {}, false},    {"1.5,", {}, false},
  };
  for (const Case& c : cases) {
    const ThemeRules::BoughtList list = ThemeRules::ParseBoughtList(c.stored);
    EXPECT_EQ(list.ids, c.ids) << '"' << c.stored << '"';
    // The problem text is judged apart from the ids: "2,5" gives both ids and a problem at once.
    EXPECT_EQ(list.problem.empty(), c.wellFormed) << '"' << c.stored << "\": " << list.problem;
  }
}

TEST(ThemeRulesTest, TwoIdsEachWithACommaAreBoughtAndNoOther) {
  for (int32_t id = 0; id < 60; ++id) EXPECT_EQ(ThemeRules::IsBought("2,5,", id), id == 2 || id == 5) << id;
  EXPECT_TRUE(ThemeRules::IsBought("12,", 12));
  EXPECT_FALSE(ThemeRules::IsBought("12,", 1)) << "an id is a whole number, not a digit of one";
  // Item 0 is not owned by default: an empty list must not read as the id 0.
  EXPECT_FALSE(ThemeRules::IsBought("", 0));
}

TEST(ThemeRulesTest, APurchaseTakesThePriceAndAppendsTheIdWithItsComma) {
  // The arguments are balance, bought list, item id, whether the item can be bought, and price:
  // 800 - 500 leaves 300.
  const ThemeRules::Purchase p = ThemeRules::DecidePurchase(800, "", 3, true, 500);
  ASSERT_TRUE(p.accepted());
  EXPECT_EQ(p.balanceAfter, 300);
  EXPECT_EQ(p.boughtAfter, "3,");

  // The exact balance is enough.
  const ThemeRules::Purchase exact = ThemeRules::DecidePurchase(500, "1,", 3, true, 500);
  ASSERT_TRUE(exact.accepted());
  EXPECT_EQ(exact.balanceAfter, 0);
  EXPECT_EQ(exact.boughtAfter, "1,3,");
}

TEST(ThemeRulesTest, AListWithoutItsLastCommaIsWrittenBackWhole) {
  // Appending "3," to "2,5" as it stands would store "2,53,": items 2 and 53.
  const ThemeRules::Purchase p = ThemeRules::DecidePurchase(1000, "2,5", 3, true, 100);
  ASSERT_TRUE(p.accepted());
  EXPECT_EQ(p.boughtAfter, "2,5,3,");
  // The new list is written from the ids that could be read, so "junk" is gone after the purchase.
  EXPECT_EQ(ThemeRules::DecidePurchase(1000, "2,junk,", 4, true, 100).boughtAfter, "2,4,");
}

TEST(ThemeRulesTest, RefusedPurchasesKeepBalanceAndList) {
  struct Case {
    int64_t balance;
    const char* bought;
    int32_t id;
    bool buyable;
    Refusal refusal;
  };
  // The price is 500 in these cases. Ownership is found in "1,3" although its last comma is
  // missing, so a damaged list does not let the player pay twice for item 3. An item that is not
  // for sale is refused as Free even with enough coins.
  const Case cases[] = {
      {400, "", 3, true, Refusal::TooFewCoins},     {0, "", 3, true, Refusal::TooFewCoins},
      {800, "3,", 3, true, Refusal::AlreadyOwned},  // the second click on "Buy"
      {800, "1,3", 3, true, Refusal::AlreadyOwned}, {800, "", 0, false, Refusal::Free},
  };
  for (const Case& c : cases) {
    const ThemeRules::Purchase p = ThemeRules::DecidePurchase(c.balance, c.bought, c.id, c.buyable, 500);
    EXPECT_EQ(p.refusal, c.refusal) << c.balance << " \"" << c.bought << "\" " << c.id;
    EXPECT_EQ(p.balanceAfter, c.balance);
    // Ownership is compared and not the text, so a refusal fails here only if it hands over the
    // item.
    EXPECT_FALSE(ThemeRules::IsBought(p.boughtAfter, c.id) && !ThemeRules::IsBought(c.bought, c.id));
  }
}

TEST(ThemeRulesTest, AChoiceOutsideItsListIsTheFirstItem) {
  // With seven items the last valid choice is 6, so 7 already falls back to 0. The stored value
  // has 64 bits and must be checked at that width: 1 << 40 does not fit the 32-bit result.
  const struct {
    int64_t stored;
    int32_t shown;
  } cases[] = {{0, 0}, {6, 6}, {7, 0}, {9, 0}, {-1, 0}, {int64_t(1) << 40, 0}};
  for (const auto& c : cases) EXPECT_EQ(ThemeRules::ChoiceOrDefault(c.stored, 7), c.shown) << c.stored;
  // An empty list has no valid choice. ChoiceOrDefault still answers 0, while CheckedChoice
  // returns nothing, so a caller that needs a real item has to use the latter.
  EXPECT_EQ(ThemeRules::ChoiceOrDefault(0, 0), 0);
  EXPECT_FALSE(ThemeRules::CheckedChoice(0, 0));
}

TEST(ThemeRulesTest, FaceChoicesAreTheArtSetsOneToSixThenZero) {
  // The choice is an index and not the set number: choices 0 to 5 give sets 1 to 6, and choice 6
  // gives set 0.
  const int32_t sets[] = {1, 2, 3, 4, 5, 6, 0};
  for (int choice = 0; choice < 7; ++choice)
    EXPECT_EQ(ThemeRules::FaceArtSet(choice), sets[choice]) << choice;
  // The fallback is choice 0, which means set 1; returning 0 here would select the art of the
  // seventh choice.
  EXPECT_EQ(ThemeRules::FaceArtSet(9), 1) << "a stored face 9 is the first set";
  EXPECT_EQ(ThemeRules::FaceArtSet(-1), 1);
}

}  // namespace
