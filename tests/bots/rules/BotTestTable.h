#pragma once
// A small table for one bot decision, written in short card notation:
//   "C2 D10 HJ SA"  Club 2, Diamond 10, Heart Jack, Spade Ace
//   "X"             a joker; "Z" a joker that lost its power (-1/-1)
// Suit letters for voids and asked suits: C D H S, and X for the joker suit.
#include <algorithm>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "bots/rules/BotDecision.h"

namespace bots::test {

inline int suitOf(char c) {
  switch (c) {
    case 'C':
      return 1;
    case 'D':
      return 2;
    case 'H':
      return 3;
    case 'S':
      return 4;
    case 'X':
      return 0;
    default:
      return -9;
  }
}

inline CardValue parseCard(std::string_view s) {
  if (s == "X") return CardValue(0, 0);
  if (s == "Z") return CardValue(-1, -1);
  const int suit = suitOf(s[0]);
  const std::string_view r = s.substr(1);
  int rank = 0;
  if (r == "J")
    rank = 11;
  else if (r == "Q")
    rank = 12;
  else if (r == "K")
    rank = 13;
  else if (r == "A")
    rank = 14;
  else
    rank = std::stoi(std::string(r));
  return CardValue(suit, rank);
}

inline std::string cardName(const CardValue* c) {
  if (c == nullptr) return "-";
  if (c->isJoker()) return "X";
  if (c->Suit == -1) return "Z";
  static const char* suits = "?CDHS";
  std::string s(1, suits[c->Suit]);
  switch (c->Rank) {
    case 11:
      return s + "J";
    case 12:
      return s + "Q";
    case 13:
      return s + "K";
    case 14:
      return s + "A";
    default:
      return s + std::to_string(c->Rank);
  }
}

inline std::vector<std::string> words(std::string_view s) {
  std::vector<std::string> out;
  std::size_t i = 0;
  while (i < s.size()) {
    while (i < s.size() && s[i] == ' ') ++i;
    std::size_t j = i;
    while (j < s.size() && s[j] != ' ') ++j;
    if (j > i) out.emplace_back(s.substr(i, j - i));
    i = j;
  }
  return out;
}

struct BotTestTable {
  explicit BotTestTable(int n = 4, int seat = 1) : seat(seat) { helper.setUp(n); }

  int seat;
  int hakam = 0;
  bool hasJoker = true;
  Enums::GameMode mode = Enums::GameMode::Katte;
  int handsPlayed = 1;
  int hideCardPlayer = 0;
  const CardValue* hiddenCard = nullptr;

  BotKnowledge helper;
  std::deque<CardValue> pool;
  std::vector<CardValue*> handCards;
  std::vector<Move> trickMoves;
  RemainingCards remaining;

  CardValue* make(std::string_view s) {
    pool.push_back(parseCard(s));
    return &pool.back();
  }
  // The bot's hand (sorted as the seat keeps it); its cards count as unplayed.
  BotTestTable& hand(std::string_view cards) {
    for (const auto& w : words(cards)) {
      CardValue* c = make(w);
      handCards.push_back(c);
      remaining.add(c);
    }
    std::stable_sort(handCards.begin(), handCards.end(), ArrangeCardValues{});
    remaining.sort();
    return *this;
  }
  // The trick so far, led by `leader`, the next seats in playing order.
  BotTestTable& trick(int leader, std::string_view cards) {
    helper.firstPid = leader;
    int s = leader;
    for (const auto& w : words(cards)) {
      trickMoves.emplace_back(make(w), s);
      s = helper.nextPlayerId(s);
    }
    return *this;
  }
  // Cards still unplayed in other hands.
  BotTestTable& unplayed(std::string_view cards) {
    for (const auto& w : words(cards)) remaining.add(make(w));
    remaining.sort();
    return *this;
  }
  // Suits a seat has failed to follow, e.g. voids(2, "HS").
  BotTestTable& voids(int pid, std::string_view suits) {
    for (char c : suits) helper.addInfo(suitOf(c), pid);
    return *this;
  }
  BotTestTable& asked(int pid, char suit) {
    helper.addToMangeliUtter(suitOf(suit), pid);
    return *this;
  }
  BotTestTable& trump(char suit) {
    hakam = suitOf(suit);
    return *this;
  }
  // When the bot leads, firstPid is its own seat.
  BotTestTable& leads() {
    helper.firstPid = seat;
    return *this;
  }

  BotView view() const {
    BotView v;
    v.playerId = seat;
    v.hand = std::span<CardValue* const>(handCards.data(), handCards.size());
    v.Hakam = hakam;
    v.hasJoker = hasJoker;
    v.gameMode = mode;
    v.trick = std::span<const Move>(trickMoves.data(), trickMoves.size());
    v.remaining = &remaining;
    v.helper = &helper;
    v.handsPlayed = handsPlayed;
    v.hideCardPlayer = hideCardPlayer;
    v.hiddenCard = hiddenCard;
    return v;
  }
};

// Hand of a suit's cards as names, in hand order ("H9 HQ").
inline std::string names(std::span<CardValue* const> cards) {
  std::string s;
  for (const CardValue* c : cards) s += (s.empty() ? "" : " ") + cardName(c);
  return s;
}

}  // namespace bots::test
