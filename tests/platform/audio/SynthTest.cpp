// Every sound id has a short, clean, distinct clip: inside its duration
// bounds, peaking near -3 dBFS below full scale, silent at both ends.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/audio/Synth.h"

namespace {

using platform::audio::ClipNames;
using platform::audio::Synthesize;

// Samples are widened to int before abs, so -32768 counts as 32768, which int16_t cannot hold. An
// empty vector gives 0.
int peakOf(const std::vector<int16_t>& s) {
  int peak = 0;
  for (int16_t v : s) peak = std::max(peak, std::abs(static_cast<int>(v)));
  return peak;
}

// Vector equality checks the order as well as the names, so swapping two entries fails even though
// the set is unchanged.
TEST(Synth, NamesTheSixteenClipsInSoundIdOrder) {
  const std::vector<std::string> expected = {
      "CardDeal1",   "CardDeal2",   "CardPull",   "CardPut",        "CardShuffleCut", "GameWin",
      "GameLoose",   "CoinCollect", "Ding",       "MagicChestFull", "CardFlick",      "GameDeclare",
      "ChipCollect", "GameAward",   "ScorePoint", "DiamondSparkle"};
  EXPECT_EQ(ClipNames(), expected);
}

TEST(Synth, EveryClipIsShortCleanAndPeaksNearMinusThreeDecibels) {
  constexpr int kRate = 44100;
  for (const auto& name : ClipNames()) {
    SCOPED_TRACE(name);
    const auto s = Synthesize(name, kRate);
    // An empty clip stops the test here, because front() and back() below need a sample to read.
    ASSERT_FALSE(s.empty());
    const double seconds = static_cast<double>(s.size()) / kRate;
    EXPECT_GE(seconds, 0.1);
    EXPECT_LE(seconds, 1.5);
    const int peak = peakOf(s);
    EXPECT_LT(peak, 32767);
    // A level of -3 dB is about 0.708 of full scale, a peak near 23197; the tolerance of 0.5 dB
    // admits roughly 21900 to 24570.
    EXPECT_NEAR(20 * std::log10(peak / 32767.0), -3.0, 0.5);
    // Faded in and out: no click at either end.
    EXPECT_LT(std::abs(static_cast<int>(s.front())), 100);
    EXPECT_LT(std::abs(static_cast<int>(s.back())), 100);
    // 44100 / 1000 gives the last 44 samples, and 32767 / 20 limits them to 1637. This catches a
    // clip that is loud until its final sample.
    const int lastMs = peakOf(std::vector<int16_t>(s.end() - kRate / 1000, s.end()));
    EXPECT_LT(lastMs, 32767 / 20) << "the last millisecond should be nearly silent";
  }
}

TEST(Synth, ClipsKeepTheirLengthAtOtherSampleRates) {
  for (const auto& name : ClipNames()) {
    // Dividing by the rate turns sample counts into seconds. The 1 ms tolerance leaves room for
    // rounding to whole samples.
    const double at22 = static_cast<double>(Synthesize(name, 22050).size()) / 22050;
    const double at48 = static_cast<double>(Synthesize(name, 48000).size()) / 48000;
    EXPECT_NEAR(at22, at48, 0.001) << name;
  }
}

TEST(Synth, NoTwoClipsAreNearCopies) {
  // Correlation of the common part of every pair stays well away from 1.
  const auto names = ClipNames();
  std::vector<std::vector<int16_t>> clips;
  for (const auto& n : names) clips.push_back(Synthesize(n, 22050));
  for (size_t i = 0; i < clips.size(); ++i) {
    for (size_t j = i + 1; j < clips.size(); ++j) {
      // Clips differ in length, so the tail of the longer one is left out of the comparison.
      const size_t n = std::min(clips[i].size(), clips[j].size());
      double xy = 0, xx = 0, yy = 0;
      for (size_t k = 0; k < n; ++k) {
        xy += static_cast<double>(clips[i][k]) * clips[j][k];
        xx += static_cast<double>(clips[i][k]) * clips[i][k];
        yy += static_cast<double>(clips[j][k]) * clips[j][k];
      }
      // Dividing by both energies removes loudness: a copy at half volume still scores 1. fabs
      // makes an inverted copy count too, and an all-zero clip gives NaN, which fails the
      // comparison.
      EXPECT_LT(std::fabs(xy) / std::sqrt(xx * yy), 0.8) << names[i] << " and " << names[j];
    }
  }
}

TEST(Synth, SynthesisIsRepeatable) { EXPECT_EQ(Synthesize("CardShuffleCut"), Synthesize("CardShuffleCut")); }

TEST(Synth, UnknownClipsAndUnusableRatesGiveNothing) {
  EXPECT_TRUE(Synthesize("").empty());
  // Names are matched with their case: this one differs from CardDeal1 in nothing else.
  EXPECT_TRUE(Synthesize("carddeal1").empty());
  EXPECT_TRUE(Synthesize("Explosion").empty());
  EXPECT_TRUE(Synthesize("Ding", 0).empty());
  EXPECT_TRUE(Synthesize("Ding", -44100).empty());
}

}  // namespace
