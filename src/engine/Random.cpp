/*
 * Draws random numbers from a generator owned by the calling thread, seeded explicitly or from
 * entropy on first use. Every path that writes the generator's state also sets the seeded flag to
 * match, since gen() reseeds whenever that flag is false.
 */
#include "engine/Random.h"

#include <random>

namespace engine {
namespace random_detail {

namespace {

// Advances x by reference, so repeated calls in Xoshiro::seed give different words from one seed.
uint64_t splitmix(uint64_t& x) {
  uint64_t z = (x += 0x9e3779b97f4a7c15ULL);
  z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
  z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
  return z ^ (z >> 31);
}

uint64_t entropy() { return std::random_device{}() ^ (uint64_t(std::random_device{}()) << 32); }

}  // namespace

void Xoshiro::seed(uint64_t v) {
  for (auto& w : s) w = splitmix(v);
}

// One generator a thread, seeded from entropy on the thread's first draw:
// threads that seed their own never disturb each other's sequences.
thread_local constinit Xoshiro tlsGen{};
thread_local constinit bool tlsSeeded = false;

Xoshiro& seededFromEntropy() {
  tlsGen.seed(entropy());
  tlsSeeded = true;
  return tlsGen;
}

}  // namespace random_detail

using random_detail::gen;
using random_detail::tlsGen;
using random_detail::tlsSeeded;

// The top 24 bits fit a float exactly, and dividing by 2^24 keeps the largest draw, 16777215 /
// 16777216, below 1.
float Random::value() { return float(gen().next() >> 40) * (1.0f / 16777216.0f); }

float Random::Range(float minInclusive, float maxInclusive) {
  // Divides by 2^24 - 1 instead, so that u can reach 1 and the upper bound can be drawn.
  const float u = float(gen().next() >> 40) * (1.0f / 16777215.0f);
  return minInclusive + (maxInclusive - minInclusive) * u;
}

uint64_t Random::next() { return gen().next(); }
void Random::seed(uint64_t seed) {
  tlsGen.seed(seed);
  tlsSeeded = true;
}
Random::State Random::state() {
  const random_detail::Xoshiro& g = gen();
  return {g.s[0], g.s[1], g.s[2], g.s[3]};
}
void Random::setState(const State& state) {
  // An all-zero state would draw zeros forever.
  if (state == State{}) return seed(0);
  for (std::size_t i = 0; i < 4; ++i) tlsGen.s[i] = state[i];
  tlsSeeded = true;
}
void Random::seedFromEntropy() { random_detail::seededFromEntropy(); }

// Saves the raw state without calling gen(), so a thread not yet seeded stays so afterwards and
// still seeds from entropy on its first later draw.
ScopedRandomSeed::ScopedRandomSeed(uint64_t seed) : saved_{}, savedSeeded_(tlsSeeded) {
  for (int i = 0; i < 4; ++i) saved_[i] = tlsGen.s[i];
  Random::seed(seed);
}

ScopedRandomSeed::~ScopedRandomSeed() {
  for (int i = 0; i < 4; ++i) tlsGen.s[i] = saved_[i];
  tlsSeeded = savedSeeded_;
}

}  // namespace engine
