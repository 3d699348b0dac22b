#pragma once
// The player's statistics: deals played and won by table and mode, mindikots
// for and against, the tens the player's team took, the winning runs and the
// coins won and lost at the tables. A finished deal's outcome updates them;
// they are stored as one line of numbers. Values in, values out; the standard
// library only.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace StatsRules {

// Tables of 4, 6 and 8 seats; the modes as `Enums::GameMode` numbers them.
inline constexpr int kTables = 3;
inline constexpr int kModes = 2;
inline constexpr int kHide = 0;
inline constexpr int kKatte = 1;

struct TableRecord {
  int64_t played = 0;
  int64_t won = 0;
  friend bool operator==(const TableRecord&, const TableRecord&) = default;
};

struct Statistics {
  // [table][mode]: table 0, 1, 2 for 4, 6, 8 seats.
  std::array<std::array<TableRecord, kModes>, kTables> tables{};
  int64_t mindikotsFor = 0;
  int64_t mindikotsAgainst = 0;
  // The tens the player's team took, over every deal counted.
  int64_t tensTaken = 0;
  int64_t currentRun = 0;
  int64_t longestRun = 0;
  // The stake won on a won deal (paid back twice: the stake and the win) and
  // the stake lost on a lost one.
  int64_t coinsWon = 0;
  int64_t coinsLost = 0;

  int64_t played() const;
  int64_t won() const;
  friend bool operator==(const Statistics&, const Statistics&) = default;
};

// The position of a table of `seats` seats (4, 6, 8), or none.
std::optional<int> TableIndex(int seats);

// A finished deal as the statistics see it.
struct DealOutcome {
  int seats = 4;
  int mode = kHide;
  // 1: the player's team won; 2: the other team.
  int winnerTeam = 0;
  bool mindikot = false;
  // The tens the player's team took in the deal.
  int32_t tensTaken = 0;
  int64_t stake = 0;
};

// The statistics after one more deal. An outcome that is no finished deal of
// a known table (seats other than 4, 6, 8; a mode other than 0, 1; no winner;
// a negative stake or count of tens) leaves them as they are.
Statistics Recorded(Statistics stats, const DealOutcome& deal);
bool IsCountable(const DealOutcome& deal);

// The stored line: "1:" and the 19 numbers in the order of the fields
// (the table records row by row, played before won), joined by ",".
std::string Encode(const Statistics& stats);
// A stored line read back strictly; "" is a player with no deals yet. A line
// that is not the stored form reads as no deals, and `problem` says why.
struct Read {
  Statistics stats;
  std::string problem;
};
Read Decode(std::string_view line);

// The tens taken per deal with one decimal ("2.5"), rounded half up; "0.0"
// before the first deal. The decimal point stays "." in every language.
std::string TensPerDealText(const Statistics& stats);

}  // namespace StatsRules
