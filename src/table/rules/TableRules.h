#pragma once
// Seating and dealing: the seat count from the packs, the next-seat rule and
// the teams, the bots' avatars, the first-dealer draw, the dealer rotation,
// which seat receives which card, and the table-info labels.
//
// Seats are numbered 1 to N (N = 4, 6 or 8); seats 1 to N - 1 are bots and
// seat N is the human. Team 1 (the human's) is the even seats, team 2 the odd.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "table/rules/CardValue.h"
#include "table/rules/GameMode.h"

namespace MathUtil {

// The seat after `current` at a table of `noOfPlayer` seats:
// (current + 1) mod N with 0 read as N, so 1 -> 2 -> ... -> N -> 1. A seat
// number above N (a dealer carried over from a larger table) wraps the same
// way: seat 8 is followed by seat 1 at four seats, seat 6 by seat 3.
int getNextPlayerId(int current, int noOfPlayer);

}  // namespace MathUtil

namespace TableRules {

inline constexpr int kCardsPerSeat = 13;
inline constexpr int kTricksPerDeal = 13;
inline constexpr int kTeamHuman = 1;
inline constexpr int kTeamOpponents = 2;

// The packs and the seats of a table.
struct TableShape {
  int32_t deckCount = 1;
  int32_t noOfPlayer = 4;
};

// 1 or 2 packs seat four, 3 packs six, 4 packs eight. Any other pack count is
// rewritten to 1 (four seats).
TableShape tableShape(int deckCount);

// Team of a seat: 1 for an even id, 2 for an odd one.
int teamOf(int seatId);
// Whether a seat sits with the human (even id); its ring shows the
// partners' colour.
bool isHumansTeam(int seatId);

// Which trick-area layout the table uses: 2 for eight seats, 1 for six,
// 0 otherwise.
int trickAreaTemplate(int noOfPlayer);

// The avatar (and name) index of each of `botCount` bots: drawn without
// repetition from 4 to avatarCount - 1 (0 to 3 belong to the human). Draws
// stop early when the pool runs dry.
std::vector<int> drawBotAvatars(int botCount, int avatarCount);
// The name table split at commas, empty entries kept.
std::vector<std::string> splitPlayerNames(std::string_view playerNamesString);

// The high-card draw: for each of the N seats (seat k at index k - 1) a suit
// drawn from 1 to 4, then a rank drawn from the ranks 2 to 14 not yet drawn.
// All ranks differ; at most 13 cards are drawn.
std::vector<CardValue> creatRandomCards(int noOfPlayer);
// The seat that deals first: scanning seats 1, 2, ... in turn, a card whose
// rank is at least the best so far makes its seat the chosen one (seat 1 when
// the list is empty). With distinct ranks this is the highest rank.
int chooseFirstDealer(std::span<const CardValue> drawCards);
// The dealer of the next deal: the seat after the last dealer, at the
// current table size.
int nextDealer(int dealerPlyayerId, int noOfPlayer);

// The seat that receives card `cardIndex` (0 = the top card) of the stock:
// the dealer receives the first card of every pass, then play order.
int seatForCard(int cardIndex, int dealerPlyayerId, int noOfPlayer);
// The receiving seat of every card of the dealing, in dealing order:
// thirteen passes of N seats, each pass starting at the dealer.
std::vector<int> dealingOrder(int dealerPlyayerId, int noOfPlayer);

// Table-info labels: the pack count in digits; the translation-table rows of
// the mode, "info_katte" / "info_hide" ("Katte Mode" / "Hide Mode"), and of
// the jokers, "info_joker" ("Joker") or none (an empty label).
std::string deckCountText(int deckCount);
std::string_view gameModeKey(Enums::GameMode mode);
std::string_view jokerKey(bool hasJoker);

}  // namespace TableRules
