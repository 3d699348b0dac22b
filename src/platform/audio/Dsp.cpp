/*
 * Generates and shapes mono sound in memory. Tone, Bell and FilteredNoise each return a fresh
 * Signal already multiplied by the Percussive envelope, and Mix layers such signals into a longer
 * one. Finish comes last, because it normalises the level and rounds to integers. Nothing is
 * resampled, so all signals that are mixed must share one rate.
 */
#include "platform/audio/Dsp.h"

#include <algorithm>
#include <cmath>

namespace platform::audio {

namespace {
constexpr double kTwoPi = 6.283185307179586;
}

// The length is rounded to the nearest sample, so 0.012 s at 44100 Hz gives 529; a negative
// duration gives an empty signal.
Signal::Signal(double seconds, int rate)
    : rate_(rate), samples_(static_cast<size_t>(std::max(0.0, seconds) * rate + 0.5), 0.0f) {}

void Signal::Mix(const Signal& other, double at, double gain) {
  const auto start = static_cast<long>(at * rate_ + 0.5);
  for (size_t i = 0; i < other.Size(); ++i) {
    const long j = start + static_cast<long>(i);
    // A negative start skips the samples that fall before this signal, while later ones still
    // land.
    if (j < 0) continue;
    if (static_cast<size_t>(j) >= samples_.size()) break;
    samples_[static_cast<size_t>(j)] += static_cast<float>(other[i] * gain);
  }
}

float Noise::Next() {
  state_ ^= state_ << 13;
  state_ ^= state_ >> 17;
  state_ ^= state_ << 5;
  // The divisor is half of the largest 32-bit value, so that state maps to exactly 1.0.
  return static_cast<float>(state_ / 2147483647.5 - 1.0);
}

void Biquad::Tune(double freq, double q) {
  // The clamp stays below the Nyquist limit: at 44100 Hz the highest cutoff is 19845 Hz. Only
  // coefficients change here; the sample history is kept, so a sweep can retune in mid-signal
  // without a restart. q must not be zero.
  freq = std::clamp(freq, 10.0, rate_ * 0.45);
  const double w = kTwoPi * freq / rate_;
  const double cw = std::cos(w);
  const double alpha = std::sin(w) / (2 * q);
  const double a0 = 1 + alpha;
  double b0 = 0, b1 = 0, b2 = 0;
  switch (kind_) {
    case Kind::LowPass:
      b0 = (1 - cw) / 2;
      b1 = 1 - cw;
      b2 = (1 - cw) / 2;
      break;
    case Kind::HighPass:
      b0 = (1 + cw) / 2;
      b1 = -(1 + cw);
      b2 = (1 + cw) / 2;
      break;
    case Kind::BandPass:
      b0 = alpha;
      b1 = 0;
      b2 = -alpha;
      break;
  }
  b0_ = b0 / a0;
  b1_ = b1 / a0;
  b2_ = b2 / a0;
  a1_ = -2 * cw / a0;
  a2_ = (1 - alpha) / a0;
}

float Biquad::Process(float x) {
  const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
  x2_ = x1_;
  x1_ = x;
  y2_ = y1_;
  y1_ = y;
  return static_cast<float>(y);
}

double Percussive(double t, double attack, double decay) {
  if (t < 0) return 0;
  // A zero attack never reaches this division and starts at full level.
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

Signal Tone(double seconds, int rate, double f0, double f1, double attack, double decay, Wave wave,
            double vibratoDepth, double vibratoRate) {
  Signal s(seconds, rate);
  double phase = 0;
  for (size_t i = 0; i < s.Size(); ++i) {
    const double t = static_cast<double>(i) / rate;
    const double u = seconds > 0 ? t / seconds : 0;
    // The glide is even in pitch, not in hertz: 180 to 120 passes about 147 Hz halfway. Both
    // frequencies must be nonzero and of the same sign.
    double f = f0 * std::pow(f1 / f0, u);
    f *= 1 + vibratoDepth * std::sin(kTwoPi * vibratoRate * t);
    // Summing the phase keeps the wave continuous while f changes; wrapping it to 0..1 is what the
    // triangle and saw formulas rely on.
    phase += f / rate;
    phase -= std::floor(phase);
    double v = 0;
    switch (wave) {
      case Wave::Sine:
        v = std::sin(kTwoPi * phase);
        break;
      case Wave::Triangle:
        v = 1 - 4 * std::fabs(phase - 0.5);
        break;
      case Wave::Saw:
        v = 2 * phase - 1;
        break;
    }
    s[i] = static_cast<float>(v * Percussive(t, attack, decay));
  }
  return s;
}

Signal Bell(double seconds, int rate, double freq, double decay, const std::vector<Partial>& partials) {
  Signal s(seconds, rate);
  for (const Partial& p : partials) {
    const double f = freq * p.ratio;
    // Partials above 12 kHz only add hiss; above the Nyquist limit they would alias.
    if (f >= std::min(rate * 0.45, 12000.0)) continue;
    const double d = decay * p.decayShare;
    for (size_t i = 0; i < s.Size(); ++i) {
      const double t = static_cast<double>(i) / rate;
      s[i] += static_cast<float>(p.gain * std::sin(kTwoPi * f * t) * Percussive(t, 0.0015, d));
    }
  }
  return s;
}

Signal FilteredNoise(double seconds, int rate, uint32_t seed, Biquad::Kind kind, double f0, double f1,
                     double q, double attack, double decay) {
  Signal s(seconds, rate);
  Noise noise(seed);
  Biquad filter(kind, f0, q, rate);
  for (size_t i = 0; i < s.Size(); ++i) {
    // Retuning every 32 samples, about 0.7 ms at 44100 Hz, spares the trigonometry on the others.
    if (i % 32 == 0) {
      const double u = seconds > 0 ? static_cast<double>(i) / rate / seconds : 0;
      filter.Tune(f0 * std::pow(f1 / f0, u), q);
    }
    const double t = static_cast<double>(i) / rate;
    s[i] = static_cast<float>(filter.Process(noise.Next()) * Percussive(t, attack, decay));
  }
  return s;
}

std::vector<int16_t> Finish(Signal signal, double fadeIn, double fadeOut, double peak) {
  const size_t n = signal.Size();
  if (n == 0) return {};
  // The mean goes first, because subtracting it after the fades would lift the ends off zero.
  double mean = 0;
  for (size_t i = 0; i < n; ++i) mean += signal[i];
  mean /= static_cast<double>(n);
  // A minimum of one sample forces the first and last samples to zero even without a fade.
  const auto inLen = std::max<size_t>(1, static_cast<size_t>(fadeIn * signal.Rate()));
  const auto outLen = std::max<size_t>(1, static_cast<size_t>(fadeOut * signal.Rate()));
  double top = 0;
  for (size_t i = 0; i < n; ++i) {
    double v = signal[i] - mean;
    if (i < inLen) v *= 0.5 - 0.5 * std::cos(M_PI * static_cast<double>(i) / inLen);
    const size_t fromEnd = n - 1 - i;
    if (fromEnd < outLen) v *= 0.5 - 0.5 * std::cos(M_PI * static_cast<double>(fromEnd) / outLen);
    signal[i] = static_cast<float>(v);
    top = std::max(top, std::fabs(v));
  }
  // The peak is measured after the fades, so a peak of 0.708 puts the loudest sample near 23199. A
  // silent signal gets gain 0 instead of a division by zero.
  const double gain = top > 0 ? peak * 32767.0 / top : 0.0;
  std::vector<int16_t> out(n);
  for (size_t i = 0; i < n; ++i) {
    out[i] = static_cast<int16_t>(std::lround(std::clamp(signal[i] * gain, -32767.0, 32767.0)));
  }
  return out;
}

}  // namespace platform::audio
