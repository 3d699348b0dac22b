/*
 * Turns suit and rank numbers into display words and into a position among the card faces; the
 * functions keep no state and do not call one another.
 */
#include "table/rules/CardNames.h"

namespace CardNames {

std::string getStringSuit(int32_t suit) {
  switch (suit) {
    case 0:
      return "Joker";
    case 1:
      return "Club";
    case 2:
      return "Diamond";
    case 3:
      return "Heart";
    case 4:
      return "Spade";
    default:
      return std::to_string(suit);
  }
}

std::string getStringRank(int32_t rank) {
  switch (rank) {
    case 0:
      return "Joker";
    case 11:
      return "Jack";
    case 12:
      return "Queen";
    case 13:
      return "King";
    case 14:
      return "Ace";
    default:
      return std::to_string(rank);
  }
}

int getCardFace(int32_t suite, int32_t rank) {
  int index = -1;
  switch (suite) {
    case 0:
      return kJokerFace;
    case 1:
      index = rank - 2;
      break;
    case 2:
      // The Diamond 2 gives 13, the place after the Club Ace at 12; by the same steps the Spade
      // Ace gives 51, one short of the joker.
      index = rank + 11;
      break;
    case 3:
      index = rank + 24;
      break;
    case 4:
      index = rank + 37;
      break;
    default:
      return -1;
  }
  // Each suit owns 13 faces; a rank outside 2..14 must not reach a
  // neighbouring suit's face.
  return (rank >= 2 && rank <= 14) ? index : -1;
}

}  // namespace CardNames
