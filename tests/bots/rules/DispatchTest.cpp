// Which strategy runs when, the hide-mode protocol, what a decision asks of the
// knowledge, and the situations the strategies themselves leave open.
#include <gtest/gtest.h>

#include "bots/rules/StrategyCase.h"
#include "engine/Log.h"

namespace bots::test {
namespace {

using Enums::GameMode;

// Each row runs twice, once with no trump fixed (0) and once with spades as trump (4), because
// position picks the pair of strategies and the trump picks one of the two.
TEST(ChooseCard, DispatchesByPositionAndTrump) {
  struct Row {
    int n;
    // Cards already on the trick when the bot is asked: 0 means it leads, n - 1 means it closes
    // the trick, and anything between is a middle turn. With 8 seats, 6 is still middle and 7 is
    // last.
    int played;
    const char* before;
    const char* after;
  };
  const Row rows[] = {
      {4, 0, "FirstTurnBeforeHakam", "FirstTurnAfterHakam"},
      {4, 1, "MiddleTurnBeforeHakam", "MiddleTurnAfterHakam"},
      {4, 2, "MiddleTurnBeforeHakam", "MiddleTurnAfterHakam"},
      {4, 3, "LastTurnBeforeHakam", "LastTurnAfterHakam"},
      {6, 4, "MiddleTurnBeforeHakam", "MiddleTurnAfterHakam"},
      {6, 5, "LastTurnBeforeHakam", "LastTurnAfterHakam"},
      {8, 6, "MiddleTurnBeforeHakam", "MiddleTurnAfterHakam"},
      {8, 7, "LastTurnBeforeHakam", "LastTurnAfterHakam"},
  };
  for (const Row& r : rows) {
    for (const int hakam : {0, 4}) {
      BotTestTable t(r.n, r.n - 1);
      // Two hearts let the bot follow the heart tricks built below, so the turn is not passed on
      // to a strategy for a void suit.
      t.hand("H2 HK");
      std::string trick;
      for (int i = 0; i < r.played; ++i) trick += " H5";
      // The leader must sit r.played seats before the bot, counted round the table. With 4 seats
      // and 3 cards played the bot is seat 3 and the argument is 3 + 4 - 3 - 1 = 3, so seat 4
      // leads and seats 4, 1 and 2 have played. Adding r.n keeps the argument from going negative.
      if (r.played == 0)
        t.leads();
      else
        t.trick(t.helper.nextPlayerId(t.seat + r.n - r.played - 1), trick);
      t.hakam = hakam;
      const BotDecision d = ChooseCard(t.view());
      SCOPED_TRACE(std::to_string(r.n) + " seats, " + std::to_string(r.played) + " played");
      EXPECT_STREQ(d.dispatched, hakam == 0 ? r.before : r.after);
      // The two names can differ: dispatched is the strategy entered first, strategy the one that
      // settled the card. Here they must agree.
      EXPECT_STREQ(d.strategy, d.dispatched);
      ASSERT_NE(d.card, nullptr);
      // The index and the pointer have to name the same card of the hand, since a caller may use
      // either one.
      EXPECT_EQ(t.handCards[std::size_t(d.handIndex)], d.card);
    }
  }
}

TEST(HideMode, RevealThenAnswerWithThrowHakamCard) {
  // Middle seat 1 cannot follow clubs; seat 3 hid the Spade 10.
  BotTestTable t(4, 1);
  t.mode = GameMode::Hide;
  t.hideCardPlayer = 3;
  t.hand("D4 H2 S3 S9").trick(4, "C9");
  // A reveal takes two calls. The first decision carries no card, just the request to open the
  // hidden one and the suit that could not be followed.
  const BotDecision first = ChooseCard(t.view());
  EXPECT_TRUE(first.openHiddenCard);
  EXPECT_EQ(first.card, nullptr);
  EXPECT_EQ(first.handIndex, -1);
  EXPECT_EQ(first.missingSuit, 1);
  ASSERT_NE(first.chat, nullptr);
  EXPECT_STREQ(first.chat, "It's Time For Hakam");

  // The table fixes the trump from the hidden card, then asks again.
  t.hakam = 4;
  const BotDecision second = ThrowHakamCard(t.view());
  EXPECT_STREQ(second.dispatched, "ThrowHakamCard");
  // S3 and S9 are both trumps now, and the lower one is enough over a plain club.
  EXPECT_EQ(cardName(second.card), "S3");
  EXPECT_FALSE(second.openHiddenCard);
  // The void in clubs was reported by the first decision, so the answer does not report it again.
  EXPECT_EQ(second.missingSuit, BotDecision::kNoSuit);
}

TEST(HideMode, HiderAnswersWithItsOwnReturnedCard) {
  // Seat 1 hid the Heart 10 and cannot follow clubs: its own card comes back
  // as a trump and is the ten it plays.
  BotTestTable t(4, 1);
  t.mode = GameMode::Hide;
  t.hideCardPlayer = 1;
  // The same pointer is hidden, returned to the hand and compared at the end, so the test checks
  // for this very card and not merely an equal one.
  CardValue* hidden = t.make("H10");
  t.hiddenCard = hidden;
  t.remaining.add(hidden);
  t.hand("D4 D9").trick(4, "C9");
  EXPECT_TRUE(ChooseCard(t.view()).openHiddenCard);
  // Stands in for the table handing the card back: it joins the hand, the hand is sorted again,
  // nothing is left hidden, and the card's suit, hearts (3), becomes trump.
  t.handCards.push_back(hidden);
  std::stable_sort(t.handCards.begin(), t.handCards.end(), ArrangeCardValues{});
  t.hiddenCard = nullptr;
  t.hakam = 3;
  EXPECT_EQ(ThrowHakamCard(t.view()).card, hidden);
}

TEST(ApplyKnowledge, RecordsTheFirstAskedSuitAndTheVoid) {
  BotKnowledge k;
  k.setUp(4);
  BotDecision d;
  d.askedSuit = 2;
  d.missingSuit = 3;
  ApplyKnowledge(k, d, 1);
  EXPECT_EQ(k.GetMangeliUttr(1), 2);
  // Seats count from 1 but noCards counts from 0, so seat 1 is found at index 0.
  EXPECT_TRUE(k.noCards[0].contains(3));
  d.askedSuit = 4;
  // kNoSuit means there is no void to record. If it were stored like a suit, the set would grow to
  // 2.
  d.missingSuit = BotDecision::kNoSuit;
  ApplyKnowledge(k, d, 1);
  EXPECT_EQ(k.GetMangeliUttr(1), 2);  // once set, it stays
  EXPECT_EQ(k.noCards[0].size(), 1);
}

TEST(WriteLog, WritesTheDecisionsLinesInOrder) {
  BotTestTable t(4, 1);
  t.hand("H4 H10").trick(2, "H8 H5 H3");
  // The logging switch is shared by the whole process, so its state is saved here and put back
  // before the check. The capture receives the lines even while the switch is off.
  const bool console = engine::Log::Enabled();
  engine::Log::SetEnabled(false);
  engine::LogCapture capture;
  // The capture is already open when ChooseCard runs, so the exact match below also shows that
  // choosing a card writes nothing by itself.
  WriteLog(ChooseCard(t.view()));
  engine::Log::SetEnabled(console);
  EXPECT_EQ(capture.lines(),
            (std::vector<std::string>{"Last Turn before Hakam Bot: 1", "bhare panu partner nu nathi"}));
}

// --- situations the strategies leave open -----------------------------------------

TEST(LeftOpen, KatteCallWithJokersOnlyNamesClubsAndPlaysAJoker) {
  // No suit is longer than another, so the lowest suit value is named.
  const StrategyCase cases[] = {
      {.name = "last seat, clubs led, only jokers",
       .hand = "X X",
       .leader = 2,
       .trick = "C5 C6 C7",
       .card = "X",
       .strategy = "ChooseHakamCard",
       .log = {"Last Turn before Hakam Bot: 1"},
       .missingSuit = 1,
       .declaredHakam = 1,
       .chat = true},
      {.name = "middle seat, clubs led, only a joker",
       .hand = "X",
       .leader = 4,
       .trick = "C5",
       .card = "X",
       .strategy = "ChooseHakamCard",
       .log = {"Middle Turn Before Hakam Bot :1"},
       .missingSuit = 1,
       .declaredHakam = 1,
       .chat = true},
      {.name = "middle seat, hearts led, only a joker",
       .hand = "X",
       .leader = 4,
       .trick = "H5",
       .card = "X",
       .strategy = "ChooseHakamCard",
       .log = {"Middle Turn Before Hakam Bot :1"},
       .missingSuit = 3,
       .declaredHakam = 1,
       .chat = true},
  };
  // The third case tells the two suit fields apart: hearts (3) are missing while clubs (1) are
  // declared. In the first two cases both happen to be 1.
  runCases(cases);
}

TEST(LeftOpen, TrickLedByADeadJoker) {
  // Seat 2 led a joker that died when spades became trump: nobody can follow.
  const StrategyCase cases[] = {
      {.name = "middle: an enemy after us can trump, a partner after it too: the gift",
       .seat = 3,
       .trump = 'S',
       .hand = "C2 H10 S4 SK",
       .leader = 2,
       .trick = "Z",
       .card = "H10",
       .strategy = "MiddleTurnAfterHakam",
       .log = {"Middle Turn After Hakam Bot :3", "Koie Kapelu nathi", "Ani karta Bhare pana bar 6 ",
               "Enemy Kape 6", "upr partner kape 6 etle mindi"}},
      {.name = "middle: our partner has shown a void in trump: trump from the jack up",
       .seat = 3,
       .trump = 'S',
       .hand = "C2 H10 S4 SK",
       .leader = 2,
       .trick = "Z",
       .voids = "1:S",
       .card = "SK",
       .strategy = "MiddleTurnAfterHakam",
       .log = {"Middle Turn After Hakam Bot :3", "Koie Kapelu nathi", "Ani karta Bhare pana bar 6 ",
               "Enemy Kape 6", "Partner nathi kapto", "Apde mindi karta bhare panathi kapi levanu 6"}},
      {.name = "last: the dead joker wins unless cut, so the cheapest trump cuts it",
       .trump = 'S',
       .hand = "C2 S3 S9",
       .leader = 2,
       .trick = "Z C5 C6",
       .card = "S3",
       .strategy = "LastTurnAfterHakam",
       .log = {"Last Turn After Hakam Bot: 1", "Koi e kapelu nathi", "Bhare Panu partner nu nathi",
               "Trick Max card 10 karta nanu 6", "Apde Mindi thi kapi levanu 6",
               "Don't have mindi of this suit: 4"}},
      {.name = "last: no trump in hand, the default discard",
       .trump = 'S',
       .hand = "C2 D5",
       .leader = 2,
       .trick = "Z C5 C6",
       .card = "C2",
       .strategy = "LastTurnAfterHakam",
       .log = {"Last Turn After Hakam Bot: 1", "Koi e kapelu nathi", "Bhare Panu partner nu nathi",
               "Trick Max card 10 karta nanu 6", "Apde Mindi thi kapi levanu 6", "Bhare Panu hoy to nakhvu",
               "Koi condition ma na gyu!"}},
  };
  // The first two cases differ just in the void shown by partner seat 1. While that partner may
  // still trump, the bot gives it H10; once it cannot, the bot cuts with SK itself.
  runCases(cases);

  // The answer after a reveal whose trick was led by the joker it killed.
  const StrategyCase reveal[] = {
      {.name = "enemy 4 still to play can trump a suit nobody holds: lowest trump",
       .seat = 3,
       .trump = 'S',
       .hand = "H4 S3 S10",
       .leader = 2,
       .trick = "Z",
       .card = "S3",
       .strategy = "ThrowHakamCard"},
  };
  // The second argument replaces the function under test, because this position arises after the
  // hidden card has been opened.
  runCases(reveal, ThrowHakamCard);
}

TEST(LeftOpen, HiderWithOnlyItsHiddenCardLeadsIt) {
  BotTestTable t(4, 1);
  t.mode = GameMode::Hide;
  t.hideCardPlayer = 1;
  // Twelve tricks are done, so the hider's thirteenth card is the hidden one and its hand is
  // empty.
  t.handsPlayed = 12;
  CardValue* hidden = t.make("D7");
  t.remaining.add(hidden);
  t.hiddenCard = hidden;
  t.leads();
  const BotDecision first = ChooseCard(t.view());
  EXPECT_STREQ(first.dispatched, "FirstTurnBeforeHakam");
  EXPECT_TRUE(first.openHiddenCard);
  EXPECT_EQ(first.card, nullptr);
  EXPECT_EQ(first.chat, nullptr);
  // A leader has no suit to follow, so opening the card here shows no void and names no suit.
  EXPECT_EQ(first.missingSuit, BotDecision::kNoSuit);
  EXPECT_EQ(first.askedSuit, 0);

  t.handCards.push_back(hidden);
  t.hiddenCard = nullptr;
  t.hakam = 2;
  const BotDecision second = ThrowHakamCard(t.view());
  EXPECT_EQ(second.card, hidden);
  // With no trick to answer, ThrowHakamCard hands the turn to the leading strategy, which plays
  // the returned card.
  EXPECT_STREQ(second.strategy, "FirstTurnAfterHakam");
  EXPECT_EQ(second.logText(), std::vector<std::string>{"khali karvanu panu"});
}

TEST(LeftOpen, HiderWithOnlyItsHiddenCardCannotFollowAndReveals) {
  BotTestTable t(4, 1);
  t.mode = GameMode::Hide;
  t.hideCardPlayer = 1;
  t.handsPlayed = 12;
  CardValue* hidden = t.make("D7");
  t.hiddenCard = hidden;
  t.trick(2, "C5 C6 C7");
  const BotDecision d = ChooseCard(t.view());
  EXPECT_STREQ(d.dispatched, "LastTurnBeforeHakam");
  EXPECT_TRUE(d.openHiddenCard);
  // Unlike the leading case above, clubs were led here, so the void is reported along with the
  // request even though the hand is empty.
  EXPECT_EQ(d.missingSuit, 1);
}

TEST(LeftOpen, HideModeWithNothingHiddenDeclaresInstead) {
  BotTestTable t(4, 1);
  t.mode = GameMode::Hide;
  // Hide mode alone does not lead to a reveal. With 0 here no seat has hidden a card, so a seat
  // that cannot follow declares a trump as in katte mode.
  t.hideCardPlayer = 0;
  t.hand("D4 D8 H2").trick(4, "C9");
  const BotDecision d = ChooseCard(t.view());
  EXPECT_FALSE(d.openHiddenCard);
  // Diamonds are the longest suit, two cards against one heart, so 2 is declared and the lower
  // diamond, D4, is played.
  EXPECT_EQ(d.declaredHakam, 2);
  EXPECT_EQ(cardName(d.card), "D4");
}

TEST(LeftOpen, AnEmptyHandGivesNoCardAndNoCrash) {
  for (const int hakam : {0, 4}) {
    // Leading, middle and last turn, with and without trump, cover all six strategies. The leader
    // is seat 4 for one card and seat 2 for three, which brings the turn to seat 1.
    for (const int played : {0, 1, 3}) {
      BotTestTable t(4, 1);
      t.hakam = hakam;
      if (played == 0)
        t.leads();
      else
        t.trick(played == 1 ? 4 : 2, played == 1 ? "H5" : "H5 H6 H7");
      const BotDecision d = ChooseCard(t.view());
      EXPECT_EQ(d.card, nullptr);
      EXPECT_EQ(d.handIndex, -1);
      // An empty hand asks for a reveal when the seat's own card lies hidden, as in the hider
      // tests above. Nothing is hidden here, so no request may come.
      EXPECT_FALSE(d.openHiddenCard);
    }
  }
}

}  // namespace
}  // namespace bots::test
