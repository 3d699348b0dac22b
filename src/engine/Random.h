#pragma once
// The uniform random generator, one for each thread (the game draws on the
// main thread only; the bulk simulator's workers each seed their own). The
// game never seeds it; tests and the simulator do, so that a seed gives the
// same sequence of draws forever.
// The generator and the range reduction are the project's own (xoshiro256**
// and Lemire's method), so draws do not depend on the standard library.
// The integer draw is inline: the bulk simulator makes hundreds a deal.
#include <array>
#include <cstdint>

namespace engine {

namespace random_detail {

struct Xoshiro {
  uint64_t s[4];

  void seed(uint64_t v);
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

// This thread's generator, and whether it has been seeded.
extern thread_local constinit Xoshiro tlsGen;
extern thread_local constinit bool tlsSeeded;
// Seeds this thread's generator from entropy (its first draw without a seed).
Xoshiro& seededFromEntropy();

inline Xoshiro& gen() {
  if (!tlsSeeded) [[unlikely]]
    return seededFromEntropy();
  return tlsGen;
}

// Uniform integer in [0, n) without bias (Lemire).
inline uint32_t bounded(uint32_t n) {
  Xoshiro& g = gen();
  uint64_t m = uint64_t(uint32_t(g.next() >> 32)) * n;
  uint32_t low = uint32_t(m);
  if (low < n) [[unlikely]] {
    const uint32_t threshold = uint32_t(-n) % n;
    while (low < threshold) {
      m = uint64_t(uint32_t(g.next() >> 32)) * n;
      low = uint32_t(m);
    }
  }
  return uint32_t(m >> 32);
}

}  // namespace random_detail

class Random {
 public:
  // Integer drawn uniformly from [minInclusive, maxExclusive). Returns
  // minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    const uint32_t span = uint32_t(int64_t(maxExclusive) - int64_t(minInclusive));
    return int(int64_t(minInclusive) + int64_t(random_detail::bounded(span)));
  }
  // Float drawn uniformly from [minInclusive, maxInclusive].
  static float Range(float minInclusive, float maxInclusive);
  // Float drawn uniformly from [0, 1).
  static float value();
  // A raw 64-bit draw.
  static uint64_t next();
  // Reseeds the generator (tests and the simulator only).
  static void seed(uint64_t seed);
  // Seeds from the operating system's entropy (done once at start-up).
  static void seedFromEntropy();

  // The generator's whole state: put back, the draws that follow are the
  // ones that followed when it was taken (a deal replayed from its start).
  using State = std::array<uint64_t, 4>;
  static State state();
  static void setState(const State& state);
};

// While it lives, this thread's draws come from a generator seeded with
// `seed`; when it ends, the thread's own sequence goes on from where it was.
// A search that must give the same answer for the same seed, whatever ran on
// the thread before, draws inside one. Scopes nest; each restores its own.
class ScopedRandomSeed {
 public:
  explicit ScopedRandomSeed(uint64_t seed);
  ~ScopedRandomSeed();
  ScopedRandomSeed(const ScopedRandomSeed&) = delete;
  ScopedRandomSeed& operator=(const ScopedRandomSeed&) = delete;

 private:
  uint64_t saved_[4];
  bool savedSeeded_;
};

}  // namespace engine
