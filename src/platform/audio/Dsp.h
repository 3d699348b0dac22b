#pragma once
// Building blocks of the synthesised effects: a mono float signal, seeded
// noise, swept biquad filters, percussive envelopes, tones and bells, and the
// finishing step (fades, peak normalisation, 16-bit conversion).
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform::audio {

class Signal {
 public:
  Signal(double seconds, int rate);
  int Rate() const { return rate_; }
  size_t Size() const { return samples_.size(); }
  double Seconds() const { return static_cast<double>(samples_.size()) / rate_; }
  float& operator[](size_t i) { return samples_[i]; }
  float operator[](size_t i) const { return samples_[i]; }
  const std::vector<float>& Samples() const { return samples_; }
  // Adds `other` scaled by gain, starting `at` seconds in; what runs past the end is dropped.
  void Mix(const Signal& other, double at, double gain = 1.0);

 private:
  int rate_;
  std::vector<float> samples_;
};

// White noise in [-1, 1], the same sequence for the same seed.
class Noise {
 public:
  explicit Noise(uint32_t seed) : state_(seed * 2654435761u + 1u) {}
  float Next();

 private:
  uint32_t state_;
};

// Second-order filter (the usual audio cookbook forms).
class Biquad {
 public:
  enum class Kind { LowPass, HighPass, BandPass };
  Biquad(Kind kind, double freq, double q, int rate) : kind_(kind), rate_(rate) { Tune(freq, q); }
  void Tune(double freq, double q);
  float Process(float x);

 private:
  Kind kind_;
  int rate_;
  double b0_ = 0, b1_ = 0, b2_ = 0, a1_ = 0, a2_ = 0;
  double x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// Linear rise over `attack` seconds, then exponential fall with time constant `decay`.
double Percussive(double t, double attack, double decay);

enum class Wave { Sine, Triangle, Saw };

// A tone gliding exponentially from f0 to f1 over its length, shaped by a percussive envelope.
Signal Tone(double seconds, int rate, double f0, double f1, double attack, double decay,
            Wave wave = Wave::Sine, double vibratoDepth = 0.0, double vibratoRate = 5.0);

// A struck bell or metal: inharmonic partials (ratio to the fundamental, gain,
// decay as a share of the base decay).
struct Partial {
  double ratio;
  double gain;
  double decayShare;
};
Signal Bell(double seconds, int rate, double freq, double decay, const std::vector<Partial>& partials);

// Noise through a band-pass (or high/low-pass) filter swept exponentially from f0 to f1.
Signal FilteredNoise(double seconds, int rate, uint32_t seed, Biquad::Kind kind, double f0, double f1,
                     double q, double attack, double decay);

// Fades the ends (raised cosine), removes any DC offset, scales the peak to
// `peak` of full scale and converts to 16-bit samples.
std::vector<int16_t> Finish(Signal signal, double fadeIn, double fadeOut, double peak);

}  // namespace platform::audio
