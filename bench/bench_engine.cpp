// Engine costs: objects with components, resumed sequences, frames.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Sequence.h"

using namespace engine;

namespace {

struct Marker : Component {
  int value = 0;
};
struct Ticker : Component {
  int ticks = 0;
  void Update() override { ++ticks; }
};

// Creates and destroys 1,000 objects carrying two components each.
void BM_CreateDestroy1000Objects(benchmark::State& state) {
  Engine engine;
  std::vector<GameObject*> objs(1000);
  for (auto _ : state) {
    for (auto& g : objs) {
      g = GameObject::Create("card");
      g->AddComponent<Marker>();
      g->AddComponent<Ticker>();
    }
    for (auto* g : objs) GameObject::Destroy(g);
    engine.frame(0.016);  // destruction happens at the end of the frame
  }
  state.SetItemsProcessed(state.iterations() * 1000);
  state.counters["ns_per_object"] = benchmark::Counter(
      double(state.iterations()) * 1000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_CreateDestroy1000Objects)->Unit(benchmark::kMicrosecond);

Sequence everyFrame(int* counter) {
  for (;;) {
    co_await WaitForFrame();
    ++*counter;
  }
}

// One frame in which 10,000 sequences waiting a frame resume.
void BM_FrameResuming10000Sequences(benchmark::State& state) {
  Engine engine;
  auto* host = GameObject::Create("host")->AddComponent<Marker>();
  int counter = 0;
  for (int i = 0; i < 10000; ++i) host->StartSequence(everyFrame(&counter));
  engine.frame(0.016);
  for (auto _ : state) engine.frame(0.016);
  state.SetItemsProcessed(state.iterations() * 10000);
  state.counters["ns_per_sequence"] = benchmark::Counter(
      double(state.iterations()) * 10000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameResuming10000Sequences)->Unit(benchmark::kMicrosecond);

Sequence timed(int* counter) {
  for (;;) {
    co_await WaitForSeconds(0.5f);
    ++*counter;
  }
}

// Game-time waits through the timer heap: 10,000 sequences, each due every 0.5 s.
void BM_TimedWaits10000Sequences(benchmark::State& state) {
  Engine engine;
  auto* host = GameObject::Create("host")->AddComponent<Marker>();
  int counter = 0;
  for (int i = 0; i < 10000; ++i) host->StartSequence(timed(&counter));
  for (auto _ : state) engine.frame(0.5);
  state.counters["ns_per_sequence"] = benchmark::Counter(
      double(state.iterations()) * 10000, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_TimedWaits10000Sequences)->Unit(benchmark::kMicrosecond);

// An idle frame of a scene with 200 objects and 20 per-frame components.
void BM_IdleFrame(benchmark::State& state) {
  Engine engine;
  for (int i = 0; i < 200; ++i) {
    auto* g = GameObject::Create("obj");
    g->AddComponent<Marker>();
    if (i % 10 == 0) g->AddComponent<Ticker>();
  }
  engine.frame(0.016);
  for (auto _ : state) engine.frame(0.016);
}
BENCHMARK(BM_IdleFrame);

}  // namespace

BENCHMARK_MAIN();
