// The sixteen effects, each a short recipe over the building blocks in Dsp.h.
// Card sounds are filtered noise with paper snaps; rewards are bells and
// arpeggios; every clip ends faded and peaks at about -3 dBFS.
#include "platform/audio/Synth.h"

#include <array>
#include <cmath>

#include "platform/audio/Dsp.h"

namespace platform::audio {

namespace {

using Kind = Biquad::Kind;

constexpr double kPeak = 0.708;  // -3 dBFS

// Equal temperament around note 69 at 440 Hz: 12 steps double the frequency, so 81 gives 880 Hz
// and 72 about 523 Hz.
double note(int midi) { return 440.0 * std::pow(2.0, (midi - 69) / 12.0); }

// The last partial lies an octave below the struck note and outlasts it (share 1.2), leaving a low
// hum once the upper partials have died.
const std::vector<Partial> kBellPartials = {{1.0, 1.0, 1.0},   {2.0, 0.5, 0.6},  {3.01, 0.28, 0.4},
                                            {4.17, 0.18, 0.3}, {5.43, 0.1, 0.2}, {0.5, 0.12, 1.2}};
const std::vector<Partial> kMetalPartials = {
    {1.0, 1.0, 1.0}, {1.76, 0.7, 0.8}, {2.47, 0.5, 0.6}, {3.31, 0.35, 0.45}, {4.12, 0.2, 0.3}};
const std::vector<Partial> kGlassPartials = {{1.0, 1.0, 1.0}, {2.76, 0.45, 0.5}, {5.4, 0.2, 0.3}};

// A paper snap: a very short, bright burst.
Signal snap(int rate, uint32_t seed, double freq, double length = 0.012) {
  // Equal start and end frequencies mean no sweep. With the decay at a quarter of the length, a 12
  // ms snap has fallen to about 2% when it is cut off, so it ends without a click.
  return FilteredNoise(length, rate, seed, Kind::HighPass, freq, freq, 0.8, 0.0005, length / 4);
}

// The noise sweeps upwards as the card travels; the snap and the low thud that follows 3 ms later
// mark the landing.
Signal cardDeal1(int rate) {
  Signal s(0.20, rate);
  s.Mix(FilteredNoise(0.14, rate, 11, Kind::BandPass, 2200, 6500, 1.2, 0.03, 0.035), 0.0, 1.0);
  s.Mix(snap(rate, 12, 3500), 0.115, 0.8);
  s.Mix(Tone(0.05, rate, 180, 120, 0.002, 0.012), 0.118, 0.25);
  return s;
}

// The sweep runs downwards here and the landing comes earlier, at 0.085 s, which sets this deal
// apart from cardDeal1.
Signal cardDeal2(int rate) {
  Signal s(0.17, rate);
  s.Mix(FilteredNoise(0.10, rate, 21, Kind::BandPass, 5200, 2400, 1.4, 0.015, 0.03), 0.0, 1.0);
  s.Mix(snap(rate, 22, 2800, 0.01), 0.085, 0.75);
  s.Mix(Tone(0.05, rate, 150, 100, 0.002, 0.015), 0.088, 0.3);
  return s;
}

Signal cardPull(int rate) {
  Signal s(0.30, rate);
  // A slow slide of card over card, brightening as it leaves the pack.
  s.Mix(FilteredNoise(0.26, rate, 31, Kind::BandPass, 900, 4200, 0.9, 0.12, 0.06), 0.0, 1.0);
  s.Mix(FilteredNoise(0.26, rate, 32, Kind::LowPass, 1400, 2600, 0.7, 0.1, 0.07), 0.0, 0.5);
  // The snap waits until 0.21 s, when the slide, at its loudest at 0.12 s, is already dying away.
  s.Mix(snap(rate, 33, 4200, 0.008), 0.21, 0.6);
  return s;
}

// Everything starts at once or within 2 ms, since a card being put down has no flight; the thud
// drops an octave, from 130 to 65 Hz.
Signal cardPut(int rate) {
  Signal s(0.22, rate);
  s.Mix(snap(rate, 41, 2500, 0.01), 0.0, 0.9);
  s.Mix(Tone(0.16, rate, 130, 65, 0.002, 0.035), 0.002, 0.9);
  s.Mix(FilteredNoise(0.12, rate, 42, Kind::LowPass, 700, 300, 0.8, 0.002, 0.025), 0.0, 0.9);
  return s;
}

Signal cardShuffleCut(int rate) {
  Signal s(0.95, rate);
  // A riffle: many tiny snaps, denser in the middle, then the squared-up cut.
  Noise jitter(51);
  double t = 0.02;
  int k = 0;
  while (t < 0.68) {
    const double u = t / 0.68;
    // The gap shrinks from 22 ms at the edges to 10 ms in the middle. Jitter changes it by at most
    // a quarter, so t advances by at least 7.5 ms and the loop ends.
    const double gap = 0.022 - 0.012 * std::sin(u * M_PI);
    // The jitter draws alternate between pitch and gap from one seeded sequence; an extra draw
    // anywhere would change every snap after it.
    const double freq = 2200 + 2400 * (0.5 + 0.5 * jitter.Next());
    s.Mix(snap(rate, 60 + static_cast<uint32_t>(k), freq, 0.006), t, 0.6 + 0.4 * std::sin(u * M_PI));
    t += gap * (1.0 + 0.25 * jitter.Next());
    ++k;
  }
  s.Mix(FilteredNoise(0.7, rate, 52, Kind::BandPass, 2500, 2500, 0.8, 0.2, 0.25), 0.0, 0.12);
  // The cut is three layers struck together at 0.78 s, after the last riffle snap, which starts
  // before 0.68 s. Move them as a group.
  s.Mix(FilteredNoise(0.08, rate, 53, Kind::LowPass, 900, 400, 0.9, 0.002, 0.02), 0.78, 1.2);
  s.Mix(Tone(0.1, rate, 120, 70, 0.002, 0.025), 0.78, 0.6);
  s.Mix(snap(rate, 54, 3000, 0.01), 0.78, 0.8);
  return s;
}

Signal gameWin(int rate) {
  Signal s(1.25, rate);
  // C major, up in bright plucks, then a ringing chord.
  const int notes[] = {72, 76, 79, 84, 88};
  for (int i = 0; i < 5; ++i) {
    const double at = i * 0.09;
    s.Mix(Tone(0.5, rate, note(notes[i]), note(notes[i]), 0.004, 0.12, Wave::Triangle), at, 0.5);
    s.Mix(Bell(0.6, rate, note(notes[i]), 0.18, kBellPartials), at, 0.25);
  }
  // The chord enters 0.1 s after the last pluck at 0.36 s. Its 0.8 s would end at 1.26 s, so Mix
  // drops the final 10 ms, which lies beyond the clip.
  for (int m : {72, 76, 79, 84}) s.Mix(Bell(0.8, rate, note(m), 0.3, kBellPartials), 0.46, 0.22);
  return s;
}

Signal gameLoose(int rate) {
  Signal s(1.15, rate);
  // A gentle falling minor line on soft, vibrato tones.
  const int notes[] = {69, 65, 62};
  const double starts[] = {0.0, 0.26, 0.52};
  // Each note outlasts the start of the next, so the line is joined: the first ends at 0.4 s and
  // the second begins at 0.26 s. The last ends with the clip, 0.52 + 0.63 = 1.15 s.
  const double lengths[] = {0.4, 0.4, 0.63};
  for (int i = 0; i < 3; ++i) {
    // Sliding to 0.985 of the pitch sags each note by about a quarter of a semitone; the layer an
    // octave below stays steady.
    s.Mix(Tone(lengths[i], rate, note(notes[i]), note(notes[i]) * 0.985, 0.03, i == 2 ? 0.25 : 0.14,
               Wave::Triangle, 0.006, 5.5),
          starts[i], 0.6);
    s.Mix(Tone(lengths[i], rate, note(notes[i] - 12), note(notes[i] - 12), 0.04, 0.18), starts[i], 0.35);
  }
  return s;
}

Signal coinCollect(int rate) {
  Signal s(0.55, rate);
  const double freqs[] = {2093, 2637, 2349};
  for (int i = 0; i < 3; ++i) {
    s.Mix(Bell(0.35, rate, freqs[i], 0.07, kMetalPartials), i * 0.075, 0.6);
    s.Mix(snap(rate, 70 + static_cast<uint32_t>(i), 6000, 0.004), i * 0.075, 0.35);
  }
  // Bell leaves out the third glass partial here, because 3136 * 5.4 is about 16.9 kHz, above its
  // 12 kHz limit.
  s.Mix(Bell(0.3, rate, 3136, 0.1, kGlassPartials), 0.24, 0.35);
  return s;
}

Signal ding(int rate) {
  Signal s(0.9, rate);
  s.Mix(Bell(0.9, rate, note(88), 0.28, kBellPartials), 0.0, 1.0);
  return s;
}

Signal magicChestFull(int rate) {
  Signal s(1.45, rate);
  // A quick rising run of glassy chimes over a shimmer.
  const int run[] = {79, 81, 84, 86, 88, 91, 93, 96};
  for (int i = 0; i < 8; ++i) s.Mix(Bell(0.7, rate, note(run[i]), 0.16, kGlassPartials), i * 0.06, 0.35);
  for (int m : {84, 88, 91, 96}) s.Mix(Bell(0.95, rate, note(m), 0.3, kBellPartials), 0.5, 0.2);
  Signal shimmer = FilteredNoise(1.2, rate, 81, Kind::HighPass, 6000, 9000, 0.7, 0.3, 0.35);
  for (size_t i = 0; i < shimmer.Size(); ++i) {
    // A 14 Hz tremolo swings the level between 0.2 and 1.0, which turns the steady noise into a
    // flicker. It is applied before mixing so that the chimes stay even.
    shimmer[i] *= static_cast<float>(0.6 + 0.4 * std::sin(2 * M_PI * 14.0 * i / rate));
  }
  s.Mix(shimmer, 0.1, 0.25);
  return s;
}

Signal cardFlick(int rate) {
  Signal s(0.12, rate);
  s.Mix(FilteredNoise(0.06, rate, 91, Kind::BandPass, 6000, 3500, 1.6, 0.004, 0.012), 0.0, 1.0);
  s.Mix(snap(rate, 92, 4500, 0.006), 0.012, 1.0);
  s.Mix(Tone(0.05, rate, 900, 500, 0.001, 0.008), 0.012, 0.3);
  return s;
}

Signal gameDeclare(int rate) {
  Signal s(1.05, rate);
  // Tabla strokes: a ringing treble head and a bending bass head.
  s.Mix(Bell(0.45, rate, 330, 0.12, {{1.0, 1.0, 1.0}, {2.0, 0.45, 0.7}, {3.0, 0.25, 0.5}, {4.0, 0.12, 0.4}}),
        0.0, 0.55);
  // The pitch bends upwards, unlike the falling thuds of the card sounds.
  s.Mix(Tone(0.55, rate, 70, 115, 0.003, 0.16), 0.0, 0.9);
  s.Mix(snap(rate, 101, 1800, 0.015), 0.0, 0.4);
  s.Mix(Tone(0.35, rate, 95, 140, 0.003, 0.1), 0.16, 0.6);
  s.Mix(snap(rate, 102, 2200, 0.012), 0.16, 0.3);
  // A short brass-like fanfare: two chords of filtered saws.
  const int first[] = {67, 71, 74};
  const int second[] = {72, 76, 79};
  for (int i = 0; i < 3; ++i) {
    Signal a = Tone(0.22, rate, note(first[i]), note(first[i]), 0.02, 0.12, Wave::Saw);
    Signal b = Tone(0.6, rate, note(second[i]), note(second[i]), 0.025, 0.3, Wave::Saw, 0.004, 6);
    for (Signal* sig : {&a, &b}) {
      // Each voice gets a new filter, as the filter remembers earlier samples and would carry one
      // note's tail into the next. The low-pass softens the saw's hard edges before mixing.
      Biquad lp(Kind::LowPass, 2400, 0.8, rate);
      for (size_t k = 0; k < sig->Size(); ++k) (*sig)[k] = lp.Process((*sig)[k]);
    }
    // The first chord lasts until 0.52 s and the second enters at 0.5 s, so they overlap by 20 ms.
    s.Mix(a, 0.3, 0.22);
    s.Mix(b, 0.5, 0.22);
  }
  return s;
}

Signal chipCollect(int rate) {
  Signal s(0.45, rate);
  // Clay chips clacking together: short knocks in a tumbling cluster.
  const double times[] = {0.0, 0.05, 0.085, 0.15, 0.2};
  const double freqs[] = {1900, 2300, 1700, 2600, 2100};
  for (int i = 0; i < 5; ++i) {
    s.Mix(Bell(0.12, rate, freqs[i], 0.018, {{1.0, 1.0, 1.0}, {1.5, 0.5, 0.6}, {2.3, 0.3, 0.4}}), times[i],
          0.6);
    // The noise follows the pitch of its knock: for 1900 Hz the band sweeps from 3040 to 2280 Hz.
    // A separate seed per chip keeps the clicks from sounding identical.
    s.Mix(FilteredNoise(0.03, rate, 110 + static_cast<uint32_t>(i), Kind::BandPass, freqs[i] * 1.6,
                        freqs[i] * 1.2, 1.5, 0.0005, 0.006),
          times[i], 0.8);
  }
  return s;
}

Signal gameAward(int rate) {
  Signal s(1.5, rate);
  // G major bells climbing fast, a full ringing chord and a sparkle on top.
  const int run[] = {67, 71, 74, 79, 83, 86};
  for (int i = 0; i < 6; ++i) s.Mix(Bell(0.6, rate, note(run[i]), 0.16, kBellPartials), i * 0.07, 0.32);
  for (int m : {67, 71, 74, 79, 86}) {
    s.Mix(Bell(1.0, rate, note(m), 0.4, kBellPartials), 0.44, 0.2);
    s.Mix(Tone(0.9, rate, note(m - 12), note(m - 12), 0.03, 0.35, Wave::Triangle), 0.44, 0.08);
  }
  Noise pick(121);
  for (int i = 0; i < 14; ++i) {
    // Pitches fall between 3500 and 7000 Hz. Above roughly 4350 Hz the second glass partial also
    // passes Bell's limit, so those pings are pure sines.
    const double f = 3500 + 3500 * (0.5 + 0.5 * pick.Next());
    s.Mix(Bell(0.2, rate, f, 0.04, kGlassPartials), 0.5 + i * 0.05 + 0.02 * pick.Next(), 0.12);
  }
  return s;
}

Signal scorePoint(int rate) {
  Signal s(0.26, rate);
  s.Mix(Tone(0.1, rate, note(81), note(81), 0.004, 0.04), 0.0, 0.6);
  // The second note is a fifth higher and starts before the first has ended, so the two read as
  // one rising gesture.
  s.Mix(Tone(0.18, rate, note(88), note(88), 0.004, 0.06), 0.07, 0.7);
  s.Mix(Bell(0.18, rate, note(88), 0.05, kGlassPartials), 0.07, 0.25);
  return s;
}

Signal diamondSparkle(int rate) {
  Signal s(1.0, rate);
  // Glitter: many high, glassy pings thinning out, over an airy shimmer.
  Noise pick(131);
  double t = 0.0;
  int i = 0;
  while (t < 0.7) {
    const double f = 4000 + 4500 * (0.5 + 0.5 * pick.Next());
    s.Mix(Bell(0.2, rate, f, 0.03 + 0.02 * (0.5 + 0.5 * pick.Next()), kGlassPartials), t,
          0.3 * (1 - t / 1.0));
    // The step grows with t, from about 18 ms at the start to about 53 ms near 0.7 s, which thins
    // the pings out. The random part is at most 10 ms, so the step stays positive and the loop
    // ends.
    t += 0.018 + 0.05 * t + 0.01 * pick.Next();
    ++i;
  }
  Signal air = FilteredNoise(0.9, rate, 132, Kind::BandPass, 9000, 6000, 1.2, 0.05, 0.25);
  s.Mix(air, 0.0, 0.35);
  s.Mix(Bell(0.7, rate, note(100), 0.2, kGlassPartials), 0.02, 0.2);
  return s;
}

// One table row: the name to match, the function that builds the raw mix, and the closing fade in
// seconds, longer for clips that ring.
struct Recipe {
  const char* name;
  Signal (*make)(int rate);
  double fadeOut;
};

// Indexed by the game's sound id.
const std::array<Recipe, 16> kRecipes = {{
    {"CardDeal1", cardDeal1, 0.02},
    {"CardDeal2", cardDeal2, 0.02},
    {"CardPull", cardPull, 0.03},
    {"CardPut", cardPut, 0.03},
    {"CardShuffleCut", cardShuffleCut, 0.04},
    {"GameWin", gameWin, 0.12},
    {"GameLoose", gameLoose, 0.12},
    {"CoinCollect", coinCollect, 0.08},
    {"Ding", ding, 0.12},
    {"MagicChestFull", magicChestFull, 0.15},
    {"CardFlick", cardFlick, 0.02},
    {"GameDeclare", gameDeclare, 0.1},
    {"ChipCollect", chipCollect, 0.05},
    {"GameAward", gameAward, 0.15},
    {"ScorePoint", scorePoint, 0.04},
    {"DiamondSparkle", diamondSparkle, 0.15},
}};

}  // namespace

std::vector<int16_t> Synthesize(const std::string& clip, int sampleRate) {
  // An out-of-range rate gives the same empty result as an unknown name.
  if (sampleRate < 8000 || sampleRate > 192000) return {};
  for (const Recipe& r : kRecipes) {
    // Finish rescales every clip to kPeak, so the gains inside a recipe set only the balance
    // between its layers, not the loudness of the clip. The name match is exact, including case.
    if (clip == r.name) return Finish(r.make(sampleRate), 0.003, r.fadeOut, kPeak);
  }
  return {};
}

// Names come in table order, and Synthesize accepts each of them.
std::vector<std::string> ClipNames() {
  std::vector<std::string> names;
  for (const Recipe& r : kRecipes) names.emplace_back(r.name);
  return names;
}

}  // namespace platform::audio
