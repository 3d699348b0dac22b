// Painting speed of the art and synthesis speed of the sounds: a card face
// must paint in well under a millisecond at its native size.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/art/Art.h"
#include "platform/audio/Synth.h"

namespace {

void BM_PaintCardFace(benchmark::State& state) {
  const int set = static_cast<int>(state.range(0));
  platform::art::Bitmap out;
  int face = 0;
  for (auto _ : state) {
    // Cycles through pips, courts, aces and the joker of the set.
    platform::art::Paint("face/" + std::to_string(set) + "/" + std::to_string(face), 126, 193, out);
    benchmark::DoNotOptimize(out.pixels.data());
    face = (face + 1) % 53;
  }
}
BENCHMARK(BM_PaintCardFace)->DenseRange(0, 6)->Unit(benchmark::kMicrosecond);

void BM_PaintSprite(benchmark::State& state, const char* name, int width, int height) {
  platform::art::Bitmap out;
  for (auto _ : state) {
    platform::art::Paint(name, width, height, out);
    benchmark::DoNotOptimize(out.pixels.data());
  }
}
BENCHMARK_CAPTURE(BM_PaintSprite, court, "face/0/37", 126, 193)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PaintSprite, back, "back/1", 126, 193)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PaintSprite, avatar, "avatar/42", 160, 160)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PaintSprite, button, "button/green", 320, 112)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_PaintSprite, background, "background/2", 1920, 1080)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_PaintSprite, table, "table/0", 1500, 820)->Unit(benchmark::kMillisecond);

void BM_SynthesizeAllClips(benchmark::State& state) {
  const auto names = platform::audio::ClipNames();
  for (auto _ : state) {
    for (const auto& name : names) benchmark::DoNotOptimize(platform::audio::Synthesize(name, 44100).data());
  }
}
BENCHMARK(BM_SynthesizeAllClips)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
