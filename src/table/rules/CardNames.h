#pragma once
// Names of suits and ranks, and the position of a card's face in the
// 53-face list of a card-face theme (Clubs 2..Ace, Diamonds, Hearts, Spades,
// then the joker).
#include <cstdint>
#include <string>

namespace CardNames {

inline constexpr int kCardFaceCount = 53;
inline constexpr int kJokerFace = 52;

// "Joker", "Club", "Diamond", "Heart", "Spade" for 0 to 4; any other suit as
// its decimal digits.
std::string getStringSuit(int32_t suit);
// "Joker", "Jack", "Queen", "King", "Ace" for 0, 11, 12, 13, 14; any other
// rank as its decimal digits.
std::string getStringRank(int32_t rank);

// Index of the face to draw: 52 for suit 0 whatever the rank, rank - 2 for
// Clubs, rank + 11 for Diamonds, rank + 24 for Hearts, rank + 37 for Spades.
// -1 (no face) for any other suit, and for a rank that points outside the
// list (the rank-0 answer for an exhausted suit is never drawn).
int getCardFace(int32_t suite, int32_t rank);

}  // namespace CardNames
