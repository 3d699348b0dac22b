// Cost of one stored-settings write on the SQLite store (a committed,
// fully synced transaction), of the deal record's write after a card, and of
// a read served from its memory cache.
// The file lives in a fresh folder under $LR_BENCH_DIR, else the system temp
// folder: point LR_BENCH_DIR at the disk you want to measure.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/core/SqliteSettingsStore.h"
#include "table/DealJournal.h"
#include "table/rules/DealRecord.h"

namespace {

namespace fs = std::filesystem;

// A store in a folder of its own, removed afterwards.
class BenchStore {
 public:
  BenchStore() {
    const char* base = getenv("LR_BENCH_DIR");
    std::string pattern = ((base && *base) ? fs::path(base) : fs::temp_directory_path()) / "lr-bench-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot create a folder for the benchmark");
    dir_ = pattern;
    store_ = std::make_unique<platform::SqliteSettingsStore>((dir_ / "settings.db").string());
  }
  ~BenchStore() {
    store_.reset();
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  platform::SqliteSettingsStore& operator*() { return *store_; }

 private:
  fs::path dir_;
  std::unique_ptr<platform::SqliteSettingsStore> store_;
};

void BM_WriteInt(benchmark::State& state) {
  BenchStore store;
  int32_t value = 0;
  for (auto _ : state) (*store).set("games_played", ++value);
}
BENCHMARK(BM_WriteInt)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_WriteString(benchmark::State& state) {
  BenchStore store;
  std::string value = "{\"progress\":\"0\",\"isClaimed\":\"False\"}";
  char digit = '0';
  for (auto _ : state) {
    value[13] = digit = digit == '9' ? '0' : char(digit + 1);
    (*store).set("PlayDeals", value);
  }
}
BENCHMARK(BM_WriteString)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The write a card played at the table makes: the deal's record, here at
// its longest (13 tricks at eight seats and a hidden card), unsynced.
void BM_WriteDealRecord(benchmark::State& state) {
  BenchStore store;
  DealRecord record;
  record.deckCount = 4;
  record.stake = 500;
  record.random = {1, 2, 3, 4};
  for (int i = 0; i < 105; ++i)
    record.moves.push_back({DealRecord::Kind::Play, 1 + i % 8, CardValue(1 + i % 4, 2 + i % 13)});
  const std::string text = DealRecordText::encode(record);
  state.counters["bytes"] = double(text.size());
  // Each write differs from the last, as at the table (writing the same
  // text again costs far less).
  int32_t rank = 2;
  for (auto _ : state) {
    record.moves.back().card.Rank = rank = rank == 14 ? 2 : rank + 1;
    (*store).setUnsynced(DealJournal::kRecordKey, DealRecordText::encode(record));
  }
}
BENCHMARK(BM_WriteDealRecord)->Unit(benchmark::kMicrosecond)->UseRealTime();

void BM_ReadCached(benchmark::State& state) {
  BenchStore store;
  (*store).set("coin", 10000.0f);
  for (int i = 0; i < 40; ++i) (*store).set("key-" + std::to_string(i), int32_t(i));
  for (auto _ : state) benchmark::DoNotOptimize((*store).get("coin"));
}
BENCHMARK(BM_ReadCached)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
