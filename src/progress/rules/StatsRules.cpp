/*
 * Adds finished deals to the running statistics and converts these to and from one stored line.
 * Recorded filters each deal through IsCountable before touching a counter. Encode and Decode both
 * walk the pointer list from fields, so writing and reading share one order.
 */
#include "progress/rules/StatsRules.h"

#include <charconv>
#include <vector>

namespace StatsRules {

namespace {

constexpr std::string_view kVersion = "1:";
// 3 tables, 2 modes and 2 counters make 12, and the seven totals bring it to 19.
constexpr std::size_t kFields = kTables * kModes * 2 + 7;

// The fields in their stored order.
std::vector<int64_t*> fields(Statistics& s) {
  // The pointers lead into `s`, so they hold only while that object lives. Reordering them changes
  // the meaning of lines already stored, unless kVersion changes too.
  std::vector<int64_t*> out;
  for (auto& table : s.tables)
    for (TableRecord& r : table) {
      out.push_back(&r.played);
      out.push_back(&r.won);
    }
  for (int64_t* f : {&s.mindikotsFor, &s.mindikotsAgainst, &s.tensTaken, &s.currentRun, &s.longestRun,
                     &s.coinsWon, &s.coinsLost})
    out.push_back(f);
  return out;
}

}  // namespace

int64_t Statistics::played() const {
  int64_t n = 0;
  for (const auto& table : tables)
    for (const TableRecord& r : table) n += r.played;
  return n;
}

int64_t Statistics::won() const {
  int64_t n = 0;
  for (const auto& table : tables)
    for (const TableRecord& r : table) n += r.won;
  return n;
}

std::optional<int> TableIndex(int seats) {
  switch (seats) {
    case 4: return 0;
    case 6: return 1;
    case 8: return 2;
    default: return std::nullopt;
  }
}

bool IsCountable(const DealOutcome& deal) {
  return TableIndex(deal.seats) && (deal.mode == kHide || deal.mode == kKatte) &&
         (deal.winnerTeam == 1 || deal.winnerTeam == 2) && deal.stake >= 0 && deal.tensTaken >= 0;
}

Statistics Recorded(Statistics stats, const DealOutcome& deal) {
  if (!IsCountable(deal)) return stats;
  const bool won = deal.winnerTeam == 1;
  // IsCountable has already proved the seats and mode, so the optional holds a value and both
  // indexes are in range.
  TableRecord& record = stats.tables[*TableIndex(deal.seats)][deal.mode];
  ++record.played;
  stats.tensTaken += deal.tensTaken;
  if (won) {
    ++record.won;
    ++stats.currentRun;
    if (stats.currentRun > stats.longestRun) stats.longestRun = stats.currentRun;
    stats.coinsWon += deal.stake;
    if (deal.mindikot) ++stats.mindikotsFor;
  } else {
    stats.currentRun = 0;
    stats.coinsLost += deal.stake;
    if (deal.mindikot) ++stats.mindikotsAgainst;
  }
  return stats;
}

std::string Encode(const Statistics& stats) {
  // fields hands out pointers to non-const members, so a copy stands in for the const argument.
  Statistics copy = stats;
  std::string line(kVersion);
  bool first = true;
  for (const int64_t* f : fields(copy)) {
    if (!first) line += ',';
    first = false;
    line += std::to_string(*f);
  }
  return line;
}

Read Decode(std::string_view line) {
  if (line.empty()) return {};
  if (!line.starts_with(kVersion)) return {{}, "statistics of an unknown form: counted from no deals"};
  line.remove_prefix(kVersion.size());
  Statistics stats;
  std::vector<int64_t*> out = fields(stats);
  std::size_t i = 0;
  const char* p = line.data();
  const char* end = line.data() + line.size();
  while (true) {
    int64_t value = 0;
    const auto [next, ec] = std::from_chars(p, end, value);
    // The count is tested before the write below, so a twentieth number can't be stored past the
    // list. A trailing comma fails here too, since from_chars finds nothing to read.
    if (ec != std::errc() || value < 0 || i >= kFields)
      return {{}, "statistics with a bad number: counted from no deals"};
    *out[i++] = value;
    p = next;
    if (p == end) break;
    if (*p != ',') return {{}, "statistics with a bad number: counted from no deals"};
    ++p;
  }
  if (i != kFields) return {{}, "statistics with too few numbers: counted from no deals"};
  return {stats, ""};
}

std::string TensPerDealText(const Statistics& stats) {
  const int64_t deals = stats.played();
  if (deals <= 0) return "0.0";
  // Tenths, rounded half up.
  const int64_t tenths = (stats.tensTaken * 20 + deals) / (2 * deals);
  // 1 ten in 4 deals is 0.25: (20 + 4) / 8 = 3 tenths, shown as "0.3".
  return std::to_string(tenths / 10) + "." + std::to_string(tenths % 10);
}

}  // namespace StatsRules
