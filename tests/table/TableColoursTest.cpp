// The colours the table's components draw with: the look of a hand card and
// the coins of a seat's line on the result.
#include <gtest/gtest.h>

#include "engine/Math.h"
#include "table/Card.h"
#include "table/ScoreBoardPlayer.h"

namespace {

TEST(TableColours, PlayableCardsAreWhiteAndLockedOnesGrey) {
  EXPECT_EQ(Card::cardColour(true), (engine::Color{1, 1, 1, 1}));
  EXPECT_EQ(Card::cardColour(false), (engine::Color{180.0f / 255.0f, 180.0f / 255.0f, 180.0f / 255.0f, 1}));
}

TEST(TableColours, CoinsWonAreGreenAndCoinsLostRed) {
  EXPECT_EQ(ScoreBoardPlayer::coinColour(0), (engine::Color{0, 1, 0, 1}));
  EXPECT_EQ(ScoreBoardPlayer::coinColour(-1), (engine::Color{1, 0, 0, 1}));
}

}  // namespace
