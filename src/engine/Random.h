#pragma once
// The uniform random generator, one for each thread (the game draws on the
// main thread only; the bulk simulator's workers each seed their own). The
// game never seeds it; tests and the simulator do, so that a seed gives the
// same sequence of draws forever.
// The generator and the range reduction are the project's own (xoshiro256**
// and Lemire's method), so draws do not depend on the standard library.
#include <array>
#include <cstdint>

namespace engine {

class Random {
 public:
  // Integer drawn uniformly from [minInclusive, maxExclusive). Returns
  // minInclusive when the range is empty.
  static int Range(int minInclusive, int maxExclusive);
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
