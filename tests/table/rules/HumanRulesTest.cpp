/*
 * Covers the decisions behind a human seat's turn: which cards may be played, what a click means,
 * what playing a card brings about, and which card is hidden. The rules take the hand, the trick
 * and the table's state as arguments and hand back masks or small result structs, so no game scene
 * is needed. A mask has one bit per card in hand order. A hakam of 0 means no trump is fixed yet,
 * and that is when a seat unable to follow gets a further duty, which depends on the game mode.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <set>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "table/rules/HumanRules.h"

namespace {

using Enums::GameMode;
constexpr int C = 1, D = 2, H = 3, S = 4;
// Suit 0 with rank 0 is a live joker; a neutralised one is -1/-1 and is not treated as a joker.
const CardValue J(0, 0);

// A hand over card objects it owns, in display order.
struct HandOf {
  std::vector<CardValue> cards;
  std::vector<const CardValue*> ptrs;
  HandOf(std::initializer_list<CardValue> cs) : cards(cs) {
    // The pointers lead into this object's own vector, which must not grow or be replaced
    // afterwards.
    for (const CardValue& c : cards) ptrs.push_back(&c);
  }
  // A copied HandOf would have pointers into the source's cards, left dangling once the source is
  // gone, so copying is ruled out.
  HandOf(const HandOf&) = delete;
  HumanRules::Hand hand() const { return ptrs; }
};

// "1" for a playable card, "0" for a locked one, in hand order.
std::string maskText(const HumanRules::CardMask& mask, std::size_t n) {
  std::string s;
  for (std::size_t i = 0; i < n; ++i) s += mask.test(i) ? '1' : '0';
  return s;
}

// The mask text has one character per card of the hand. A missing suit of 0 means the seat has
// shown no gap, either because it can follow or because no suit was asked for.
struct TurnCase {
  const char* name;
  std::vector<CardValue> hand;
  std::vector<CardValue> trick;  // played before this seat, in order
  int hakam;
  GameMode mode;
  const char* playable;
  int missingSuit;
  bool owesHakam;
  bool openHiddenCard;
};

// The order of the checks shows in the cases. Leading locks jokers unless the hand has nothing
// else, and a led joker frees everything. Otherwise the led suit binds, with jokers allowed beside
// it. Only a seat without the led suit gets a missing suit, and it owes the declaration in Katte
// or opens the hidden card in Hide, provided hakam is still 0.
TEST(HumanLegalCards, FollowSuitJokersAndWhatTheSeatMustDo) {
  const std::vector<TurnCase> cases = {
      {"LeadingGreysTheJoker", {J, {C, 9}, {H, 12}}, {}, 0, GameMode::Katte, "011", 0, false, false},
      {"LeadingWithOnlyJokersPlaysThem", {J, J}, {}, H, GameMode::Hide, "11", 0, false, false},
      {"JokerLedOpensTheWholeHand",
       {J, {C, 9}, {H, 12}, {S, 14}},
       {J},
       0,
       GameMode::Katte,
       "1111",
       0,
       false,
       false},
      {"FollowingAllowsLedSuitAndJokers",
       {J, {C, 9}, {D, 10}, {D, 13}, {S, 14}},
       {{D, 9}},
       0,
       GameMode::Katte,
       "10110",
       0,
       false,
       false},
      {"FollowingIgnoresTheTrump",
       {{C, 9}, {D, 10}, {H, 2}},
       {{D, 9}, {H, 14}},
       H,
       GameMode::Katte,
       "010",
       0,
       false,
       false},
      {"VoidWithTrumpFixedPlaysAnythingQuietly",
       {{C, 9}, {H, 2}, {S, 14}},
       {{D, 9}},
       S,
       GameMode::Katte,
       "111",
       D,
       false,
       false},
      {"VoidInKatteBeforeTrumpOwesTheDeclaration",
       {{C, 9}, {H, 2}, {S, 14}},
       {{D, 9}},
       0,
       GameMode::Katte,
       "111",
       D,
       true,
       false},
      {"VoidInHideBeforeTrumpOpensTheHiddenCard",
       {{C, 9}, {H, 2}, {S, 14}},
       {{D, 9}},
       0,
       GameMode::Hide,
       "111",
       D,
       false,
       true},
      {"JokerDoesNotCountAsFollowing", {J, {C, 9}}, {{D, 9}}, 0, GameMode::Katte, "11", D, true, false},
      {"VoidInHideAfterTrumpIsQuiet", {{C, 9}, {H, 2}}, {{D, 9}}, C, GameMode::Hide, "11", D, false, false},
      // A neutralised joker led leaves no suit to follow.
      {"DeadJokerLedLeavesNoSuitToFollow",
       {{C, 9}, {H, 2}},
       {{-1, -1}, {H, 5}},
       H,
       GameMode::Katte,
       "11",
       -1,
       false,
       false},
      {"EmptyHandHasNothingToPlay", {}, {}, 0, GameMode::Katte, "", 0, false, false},
  };
  for (const TurnCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<const CardValue*> hand;
    for (const CardValue& cv : c.hand) hand.push_back(&cv);
    // All trick cards are in place before any address is taken, and the container outlives the
    // moves that refer to them.
    std::deque<CardValue> played(c.trick.begin(), c.trick.end());
    std::vector<Move> trick;
    for (std::size_t i = 0; i < played.size(); ++i) trick.emplace_back(&played[i], int(i) + 1);

    const HumanRules::TurnCards turn = HumanRules::legalCards(hand, trick, c.hakam, c.mode);
    EXPECT_EQ(maskText(turn.playable, hand.size()), c.playable);
    EXPECT_EQ(turn.missingSuit, c.missingSuit);
    EXPECT_EQ(turn.owesHakam, c.owesHakam);
    EXPECT_EQ(turn.openHiddenCard, c.openHiddenCard);
    // The text check reads only as many bits as the hand has cards. Counting the whole mask
    // catches a bit set past the end: "011" must give exactly 2.
    EXPECT_EQ(int(turn.playable.count()),
              int(std::count(c.playable, c.playable + std::strlen(c.playable), '1')))
        << "no bit beyond the hand";
  }
}

// A joker in the hand does not count as holding trump. With Hearts as trump, joker, C9 and S14
// contain no Heart, so all three stay playable and the seat is never left without a card.
TEST(HumanLegalCards, AfterTheHiddenCardOpensOnlyTrumpsAndJokers) {
  const HandOf withTrump{J, {C, 9}, {H, 2}, {H, 11}, {S, 14}};
  EXPECT_EQ(maskText(HumanRules::afterHiddenCardOpened(withTrump.hand(), H), 5), "10110");
  const HandOf withoutTrump{J, {C, 9}, {S, 14}};
  EXPECT_EQ(maskText(HumanRules::afterHiddenCardOpened(withoutTrump.hand(), H), 3), "111");
}

TEST(HumanHandMasks, EnableDisableAndEnableOnlyThis) {
  const HandOf mixed{J, {C, 9}, J, {D, 14}};
  const HandOf jokers{J, J};
  // The flag says whether jokers are enabled too. A hand of nothing but jokers is enabled even
  // when it is false, as otherwise the seat could not play at all.
  EXPECT_EQ(maskText(HumanRules::enableCards(mixed.hand(), false), 4), "0101");
  EXPECT_EQ(maskText(HumanRules::enableCards(mixed.hand(), true), 4), "1111");
  EXPECT_EQ(maskText(HumanRules::enableCards(jokers.hand(), false), 2), "11");
  EXPECT_EQ(maskText(HumanRules::disableCards(mixed.hand()), 4), "0000");
  EXPECT_EQ(maskText(HumanRules::enableOnlyThis(mixed.hand(), D), 4), "1011");
  // When the wanted suit is not in the hand, the restriction is dropped and every card is enabled.
  EXPECT_EQ(maskText(HumanRules::enableOnlyThis(mixed.hand(), S), 4), "1111");
  EXPECT_TRUE(HumanRules::hasThisSuitCard(mixed.hand(), D));
  EXPECT_FALSE(HumanRules::hasThisSuitCard(mixed.hand(), H));
}

// The return value tells whether the suit was new. A repeat returns false and leaves the list as
// it was, so each suit appears once, in the order found.
TEST(HumanMissingSuits, RecordedOnce) {
  std::vector<int32_t> noCards;
  EXPECT_TRUE(HumanRules::addInfo(noCards, D));
  EXPECT_FALSE(HumanRules::addInfo(noCards, D));
  EXPECT_TRUE(HumanRules::addInfo(noCards, S));
  EXPECT_EQ(noCards, (std::vector<int32_t>{D, S}));
}

// Both actions need the seat's turn. While no card has been played, a click plays, even if hiding
// is also possible; only after that does the hide flag have an effect.
TEST(HumanClick, PlayingComesBeforeHidingAndOutOfTurnIsIgnored) {
  using HumanRules::ClickAction;
  struct Case {
    bool myTurn, isPlayed, hideCard;
    ClickAction action;
  };
  for (const Case& c : std::vector<Case>{{true, false, false, ClickAction::Play},
                                         {true, false, true, ClickAction::Play},
                                         {true, true, true, ClickAction::Hide},
                                         {true, true, false, ClickAction::Ignore},
                                         {false, false, true, ClickAction::Ignore},
                                         {false, false, false, ClickAction::Ignore}})
    EXPECT_EQ(HumanRules::classifyClick(c.myTurn, c.isPlayed, c.hideCard), c.action)
        << c.myTurn << c.isPlayed << c.hideCard;
}

TEST(HumanPlay, AskedSuitOnFirstLeadAndDeclarationByTheFirstNonJoker) {
  struct Case {
    const char* name;
    CardValue card;
    bool leads;
    int mangeliUtter, hakam;
    bool owed;
    bool recordMangeli, declares;
    int hakamAfter;
    bool owedAfter;
  };
  const std::vector<Case> cases = {
      {"FirstLeadRecordsAskedSuit", {D, 9}, true, 0, 0, false, true, false, 0, false},
      {"LaterLeadKeepsFirstAskedSuit", {S, 9}, true, D, 0, false, false, false, 0, false},
      {"FollowingRecordsNothing", {S, 9}, false, 0, 0, false, false, false, 0, false},
      {"OwedNonJokerDeclaresItsSuit", {S, 9}, false, 0, 0, true, false, true, S, false},
      {"OwedJokerLeavesItOwed", J, false, 0, 0, true, false, false, 0, true},
      {"TrumpFixedElsewhereLapsesTheDebt", {S, 9}, false, 0, H, true, false, false, H, false},
      {"NotOwedNeverDeclares", {S, 9}, false, 0, 0, false, false, false, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The call gets plain values and reports the effects, leaving it to the caller to store them.
    // The asked suit is taken only from a lead made while it is still 0. A debt ends when a
    // non-joker declares its suit, or lapses without a declaration if hakam is already set; a
    // joker has no suit to declare and so leaves it open.
    const HumanRules::PlayEffects e =
        HumanRules::onCardPlayed(c.card, c.leads, c.mangeliUtter, c.hakam, c.owed);
    EXPECT_EQ(e.recordMangeliUtter, c.recordMangeli);
    EXPECT_EQ(e.declaresHakam, c.declares);
    EXPECT_EQ(e.hakam, c.hakamAfter);
    EXPECT_EQ(e.hakamPadvani, c.owedAfter);
  }
}

TEST(HumanHiddenCard, ClickedJokerIsReplacedByARandomNonJoker) {
  const HandOf hand{J, {C, 9}, J, {D, 14}, {S, 2}, J};
  std::set<int> drawn;
  // Only places 1, 3 and 4 hold non-jokers. Two hundred fixed seeds are ample to hit all three,
  // and the outcome is the same on each run.
  for (uint64_t seed = 1; seed <= 200; ++seed) {
    engine::Random::seed(seed);
    const int at = HumanRules::cardToHide(hand.hand(), 0);
    ASSERT_GE(at, 0);
    EXPECT_FALSE(hand.ptrs[std::size_t(at)]->isJoker());
    drawn.insert(at);
  }
  EXPECT_EQ(drawn, (std::set<int>{1, 3, 4}));
  // A clicked card that is not a joker is kept, with no draw.
  EXPECT_EQ(HumanRules::cardToHide(hand.hand(), 3), 3);
}

TEST(HumanHiddenCard, HandWithoutNonJokersHasNoCardToDraw) {
  const HandOf jokers{J, J};
  EXPECT_EQ(HumanRules::GetAnyCardThanJoker(jokers.hand()), -1);
  // With nothing to draw, the answer is -1 even though a real card was clicked, so the result has
  // to be checked before it is used as an index.
  EXPECT_EQ(HumanRules::cardToHide(jokers.hand(), 1), -1);
  EXPECT_EQ(HumanRules::GetAnyCardThanJoker({}), -1);
}

}  // namespace
