#include "engine/Random.h"

#include <random>

namespace engine {
namespace {

struct Xoshiro {
  uint64_t s[4];

  static uint64_t splitmix(uint64_t& x) {
    uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
    return z ^ (z >> 31);
  }
  void seed(uint64_t v) {
    for (auto& w : s) w = splitmix(v);
  }
  static uint64_t rotl(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
  uint64_t next() {
    const uint64_t result = rotl(s[1] * 5, 7) * 9;
    const uint64_t t = s[1] << 17;
    s[2] ^= s[0];
    s[3] ^= s[1];
    s[1] ^= s[2];
    s[0] ^= s[3];
    s[2] ^= t;
    s[3] = rotl(s[3], 45);
    return result;
  }
};

// One generator a thread, seeded from entropy on the thread's first draw:
// threads that seed their own never disturb each other's sequences.
thread_local Xoshiro tlsGen{};
thread_local bool tlsSeeded = false;

Xoshiro& gen() {
  if (!tlsSeeded) [[unlikely]] {
    tlsGen.seed(std::random_device{}() ^ (uint64_t(std::random_device{}()) << 32));
    tlsSeeded = true;
  }
  return tlsGen;
}

// Uniform integer in [0, n) without bias (Lemire).
uint32_t bounded(uint32_t n) {
  uint64_t m = uint64_t(uint32_t(gen().next() >> 32)) * n;
  uint32_t low = uint32_t(m);
  if (low < n) {
    const uint32_t threshold = uint32_t(-n) % n;
    while (low < threshold) {
      m = uint64_t(uint32_t(gen().next() >> 32)) * n;
      low = uint32_t(m);
    }
  }
  return uint32_t(m >> 32);
}

}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  const uint32_t span = uint32_t(int64_t(maxExclusive) - int64_t(minInclusive));
  return int(int64_t(minInclusive) + int64_t(bounded(span)));
}

float Random::value() { return float(gen().next() >> 40) * (1.0f / 16777216.0f); }

float Random::Range(float minInclusive, float maxInclusive) {
  const float u = float(gen().next() >> 40) * (1.0f / 16777215.0f);
  return minInclusive + (maxInclusive - minInclusive) * u;
}

uint64_t Random::next() { return gen().next(); }
void Random::seed(uint64_t seed) {
  tlsGen.seed(seed);
  tlsSeeded = true;
}
Random::State Random::state() {
  const Xoshiro& g = gen();
  return {g.s[0], g.s[1], g.s[2], g.s[3]};
}
void Random::setState(const State& state) {
  // An all-zero state would draw zeros forever.
  if (state == State{}) return seed(0);
  for (std::size_t i = 0; i < 4; ++i) tlsGen.s[i] = state[i];
  tlsSeeded = true;
}
void Random::seedFromEntropy() {
  tlsGen.seed(std::random_device{}() ^ (uint64_t(std::random_device{}()) << 32));
  tlsSeeded = true;
}

ScopedRandomSeed::ScopedRandomSeed(uint64_t seed) : saved_{}, savedSeeded_(tlsSeeded) {
  for (int i = 0; i < 4; ++i) saved_[i] = tlsGen.s[i];
  Random::seed(seed);
}

ScopedRandomSeed::~ScopedRandomSeed() {
  for (int i = 0; i < 4; ++i) tlsGen.s[i] = saved_[i];
  tlsSeeded = savedSeeded_;
}

}  // namespace engine
