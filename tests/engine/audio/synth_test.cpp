/*
 * Checks the synthesiser by measuring the signals it returns instead of comparing them with stored
 * audio. Small helpers reduce a signal to one number (frequency from sign changes, RMS level,
 * peak, strongest repeat), and the tests hold those numbers against values worked out by hand.
 * Effects are fed constant or single-sample signals, so that the output is the envelope or the
 * echo pattern itself. The last group passes bad arguments and expects std::invalid_argument with
 * a message that helps find the cause. The tests share no state and can run in any order.
 */
#include "engine/audio/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <utility>

namespace dash::synth {
namespace {

// Frequency from sign changes between [begin, end): two per cycle for every waveform here.
double MeasuredHz(const Signal& signal, std::size_t begin, std::size_t end) {
  // With 880 sign changes in one second the result is 880 / 2 / 1 = 440 Hz. Zero counts as
  // positive because the comparison is a strict < 0, so a sample of exactly zero does not add a
  // crossing of its own. The window must not be empty, since its length is the divisor.
  int crossings = 0;
  for (std::size_t n = begin + 1; n < end; ++n) {
    if ((signal[n - 1] < 0.0f) != (signal[n] < 0.0f)) ++crossings;
  }
  return crossings / 2.0 / (static_cast<double>(end - begin) / kSampleRate);
}

// Root of the mean square over [begin, end). The range must hold at least one sample, because its
// length is the divisor.
double Rms(const Signal& signal, std::size_t begin, std::size_t end) {
  double sum = 0.0;
  // Widening the first factor makes the product and the sum run in double, so long signals do not
  // lose small terms to float rounding.
  for (std::size_t n = begin; n < end; ++n) sum += static_cast<double>(signal[n]) * signal[n];
  return std::sqrt(sum / static_cast<double>(end - begin));
}

// Largest distance from zero on either side, so a signal of 0.1, -0.4, 0.2 has a peak of 0.4. An
// empty signal gives 0.
float Peak(const Signal& signal) {
  float peak = 0.0f;
  for (float sample : signal) peak = std::max(peak, std::fabs(sample));
  return peak;
}

struct PitchCase {
  Waveform waveform;
  float hz;
};

class OscillatorPitchTest : public ::testing::TestWithParam<PitchCase> {};

TEST_P(OscillatorPitchTest, ZeroCrossingsMatchTheFrequency) {
  const PitchCase& c = GetParam();
  const Signal tone = Oscillator({.waveform = c.waveform, .startHz = c.hz, .seconds = 1.0f});
  // One second of sound makes the sample count equal to the sample rate. It is an ASSERT because
  // the measurements below mean little on a signal of the wrong length.
  ASSERT_EQ(tone.size(), static_cast<std::size_t>(kSampleRate));
  // Over a full second one sign change is worth 0.5 Hz, so the tolerance of 1 Hz allows for two
  // missed or extra crossings at the edges.
  EXPECT_NEAR(MeasuredHz(tone, 0, tone.size()), c.hz, 1.0);
  // No amplitude is passed, so this pair of checks also fixes the default level near 1, with a
  // tenth of slack on both sides.
  EXPECT_LE(Peak(tone), 1.1f);
  EXPECT_GT(Peak(tone), 0.9f);
}

INSTANTIATE_TEST_SUITE_P(
    Waveforms, OscillatorPitchTest,
    ::testing::Values(PitchCase{Waveform::kSine, 440.0f}, PitchCase{Waveform::kSine, 55.0f},
                      PitchCase{Waveform::kSine, 3520.0f}, PitchCase{Waveform::kSquare, 220.0f},
                      PitchCase{Waveform::kSaw, 330.0f}, PitchCase{Waveform::kTriangle, 660.0f}));

// The waveform is left out of the settings, so this also relies on sine being the default. The
// first sample is compared exactly because the phase has to start at 0.
TEST(OscillatorTest, SineStartsAtZeroAndHonoursAmplitude) {
  const Signal tone = Oscillator({.startHz = 100.0f, .seconds = 0.05f, .amplitude = 0.25f});
  EXPECT_EQ(tone.front(), 0.0f);
  EXPECT_NEAR(Peak(tone), 0.25f, 1e-3f);
}

// Average frequency over [from, to] seconds of a sweep from startHz to endHz over `seconds`.
double MeanSweepHz(Sweep sweep, double startHz, double endHz, double seconds, double from,
                   double to) {
  // A linear sweep changes at a constant rate, so its mean over a window is its value at the
  // middle. From 200 to 3200 Hz in 2 s, the window 0.975 to 1.025 s has its middle at 1 s, giving
  // 200 + 3000 * 1 / 2 = 1700 Hz.
  if (sweep == Sweep::kLinear) {
    const double middle = (from + to) / 2.0;
    return startHz + (endHz - startHz) * middle / seconds;
  }
  // Here the frequency is startHz * exp(rate * t), and the mean is its integral over the window
  // divided by the window's width. For 200 to 3200 Hz in 2 s the rate is ln(16) / 2, about 1.386.
  // The two ends must differ and the window must have some width, or the division becomes 0 / 0.
  const double rate = std::log(endHz / startHz) / seconds;
  return startHz * (std::exp(rate * to) - std::exp(rate * from)) / (rate * (to - from));
}

TEST(OscillatorTest, SweepsLinearlyOrExponentiallyBetweenItsEnds) {
  // Halfway through, a linear sweep sits near the average of its ends (1700 Hz) and an
  // exponential one near their geometric mean (800 Hz), so the windows tell the laws apart.
  constexpr double kSeconds = 2.0;
  // In 0.05 s one sign change is worth 10 Hz, which is why the tolerance below is 25 Hz and not
  // the 1 Hz used for steady tones. A longer window would measure more finely but blur the sweep.
  constexpr double kWindow = 0.05;
  for (Sweep sweep : {Sweep::kLinear, Sweep::kExponential}) {
    const Signal tone = Oscillator({.startHz = 200.0f,
                                    .endHz = 3200.0f,
                                    .sweep = sweep,
                                    .seconds = static_cast<float>(kSeconds)});
    // The windows cover the start, the middle and the very end. For the linear sweep the expected
    // means are 237.5, 1700 and 3162.5 Hz.
    for (double from : {0.0, kSeconds / 2 - kWindow / 2, kSeconds - kWindow}) {
      const auto begin = static_cast<std::size_t>(from * kSampleRate);
      const auto end = static_cast<std::size_t>((from + kWindow) * kSampleRate);
      EXPECT_NEAR(MeasuredHz(tone, begin, end),
                  MeanSweepHz(sweep, 200.0, 3200.0, kSeconds, from, from + kWindow), 25.0)
          << (sweep == Sweep::kLinear ? "linear" : "exponential") << " from " << from;
    }
  }
}

TEST(OscillatorTest, SquareDutyCycleSetsTheTimeSpentHigh) {
  const Signal tone = Oscillator(
      {.waveform = Waveform::kSquare, .startHz = 100.0f, .seconds = 1.0f, .dutyCycle = 0.25f});
  // The share of samples above zero is the duty cycle: with 0.25, a quarter of each cycle is high.
  // The tolerance absorbs edges that fall between samples.
  const auto high = std::count_if(tone.begin(), tone.end(), [](float s) { return s > 0.0f; });
  EXPECT_NEAR(static_cast<double>(high) / tone.size(), 0.25, 0.01);
}

TEST(NoiseTest, SameSeedSameNoiseOtherSeedOtherNoise) {
  const Signal a = WhiteNoise(0.2f, 7);
  // Equality here is exact, sample by sample: a seed has to reproduce the same sound and not just
  // a similar one.
  EXPECT_EQ(a, WhiteNoise(0.2f, 7));
  EXPECT_NE(a, WhiteNoise(0.2f, 8));
  EXPECT_EQ(FilteredNoise(0.2f, 3, 2000.0f, 200.0f), FilteredNoise(0.2f, 3, 2000.0f, 200.0f));
  EXPECT_EQ(Pluck(220.0f, 0.2f, 5), Pluck(220.0f, 0.2f, 5));
  EXPECT_NE(Pluck(220.0f, 0.2f, 5), Pluck(220.0f, 0.2f, 6));
}

TEST(NoiseTest, WhiteNoiseIsUniformAroundZero) {
  const Signal noise = WhiteNoise(1.0f, 0);
  double sum = 0.0;
  for (float sample : noise) {
    // ASSERT stops at the first sample out of range; EXPECT could report the same failure for
    // thousands of samples.
    ASSERT_GE(sample, -1.0f);
    ASSERT_LT(sample, 1.0f);
    sum += sample;
  }
  // A uniform spread over a width of 2 has a variance of 4 / 12 = 1/3, so with a mean of 0 the RMS
  // is about 0.577. Checking the mean and the RMS together catches both an offset and a wrong
  // distribution.
  EXPECT_NEAR(sum / noise.size(), 0.0, 0.02);
  EXPECT_NEAR(Rms(noise, 0, noise.size()), 1.0 / std::sqrt(3.0), 0.02);  // uniform [-1, 1)
}

TEST(NoiseTest, FilteredNoiseIsNormalisedAndDarkerThanWhite) {
  const Signal dark = FilteredNoise(0.5f, 11, 200.0f);
  EXPECT_NEAR(Peak(dark), 1.0f, 1e-6f);
  // Sign changes count roughly how much high-frequency energy is left.
  const Signal white = WhiteNoise(0.5f, 11);
  // Both signals have the same length and seed, so the filter is what separates them. White noise
  // changes sign very often, and the 200 Hz cutoff has to bring that down to less than a quarter.
  EXPECT_LT(MeasuredHz(dark, 0, dark.size()), MeasuredHz(white, 0, white.size()) / 4);
}

// The lag in [minLag, maxLag] where the signal best matches itself.
int StrongestPeriod(const Signal& signal, int minLag, int maxLag) {
  // Each lag is scored by multiplying the signal with a copy of itself shifted by that lag and
  // summing, which is largest when the peaks line up. The score is not divided by the number of
  // terms, so longer lags have slightly less to add up. The strict > keeps the shortest lag on a
  // tie, and the very low starting score lets even a negative first score win.
  int best = minLag;
  double bestScore = -1e300;
  for (int lag = minLag; lag <= maxLag; ++lag) {
    double score = 0.0;
    for (std::size_t n = 0; n + lag < signal.size(); ++n) score += signal[n] * signal[n + lag];
    if (score > bestScore) {
      bestScore = score;
      best = lag;
    }
  }
  return best;
}

TEST(PluckTest, RingsAtItsPitchAndDiesAway) {
  const Signal string = Pluck(110.0f, 1.0f, 1, 0.99f);
  ASSERT_EQ(string.size(), static_cast<std::size_t>(kSampleRate));
  // Compares the first 4410 samples with the last 4410: the string has to lose at least three
  // quarters of its level within the second.
  EXPECT_GT(Rms(string, 0, 4410), 4 * Rms(string, string.size() - 4410, string.size()));
  // Only the first quarter of a second is searched. The string is still loud there, and each of
  // the 451 lags costs a pass over the samples.
  const Signal head(string.begin(), string.begin() + kSampleRate / 4);
  // Searching from above half the period up to below twice it rules out octave errors.
  const double hz = static_cast<double>(kSampleRate) / StrongestPeriod(head, 250, 700);
  EXPECT_NEAR(hz, 110.0, 1.0);
}

TEST(EnvelopeTest, AdsrRisesHoldsSustainAndEndsAtZero) {
  // The input is constantly 1, so each output sample is the envelope's own value at that time.
  const Signal ones(FramesFor(0.5f), 1.0f);
  const Signal shaped =
      ApplyAdsr(ones, {.attack = 0.01f, .decay = 0.02f, .sustain = 0.5f, .release = 0.1f});
  EXPECT_EQ(shaped.front(), 0.0f);
  // Attack ends at 0.01 s at full level, and halfway through it the level is 0.5. Decay is over by
  // 0.03 s, so 0.2 s lies in the sustain. The release takes the last 0.1 s of the 0.5 s and begins
  // at 0.4 s, so at 0.45 s it has halved the sustain level to 0.25.
  EXPECT_NEAR(shaped[FramesFor(0.01f)], 1.0f, 1e-3f);
  EXPECT_NEAR(shaped[FramesFor(0.005f)], 0.5f, 3e-3f);
  EXPECT_NEAR(shaped[FramesFor(0.2f)], 0.5f, 1e-6f);
  EXPECT_NEAR(shaped[FramesFor(0.45f)], 0.25f, 1e-3f);
  EXPECT_EQ(shaped.back(), 0.0f);
  // Begins one frame into the release, so that each comparison is between two samples of the
  // falling part.
  for (std::size_t n = FramesFor(0.4f) + 1; n < shaped.size(); ++n) {
    ASSERT_LT(shaped[n], shaped[n - 1]) << "release falls all the way";
  }
}

TEST(EnvelopeTest, AdsrOnAShortSignalReleasesFromWhereverItGot) {
  // The release needs the last 0.03 s of a 0.05 s signal, so it starts at 0.02 s. The 0.04 s
  // attack has only reached 0.02 / 0.04 = 0.5 by then, and the decay never gets a turn. A release
  // that began from the sustain level would jump here.
  const Signal shaped =
      ApplyAdsr(Signal(FramesFor(0.05f), 1.0f),
                {.attack = 0.04f, .decay = 0.1f, .sustain = 0.2f, .release = 0.03f});
  const float peak = Peak(shaped);
  EXPECT_NEAR(peak, 0.5f, 0.01f) << "attack was cut off halfway";
  EXPECT_EQ(shaped.back(), 0.0f);
}

TEST(EnvelopeTest, DecayStartsAtOneFallsAndEndsAtZero) {
  // A constant input of 1 again exposes the curve itself; the second argument is the time constant
  // in seconds.
  const Signal shaped = ApplyDecay(Signal(FramesFor(0.3f), 1.0f), 0.05f);
  EXPECT_FLOAT_EQ(shaped.front(), 1.0f);
  EXPECT_EQ(shaped.back(), 0.0f);
  for (std::size_t n = 1; n < shaped.size(); ++n) ASSERT_LE(shaped[n], shaped[n - 1]);
  // One time constant in, the curve is near 1/e (the shift to reach 0 is tiny here).
  EXPECT_NEAR(shaped[FramesFor(0.05f)], std::exp(-1.0f), 0.01f);
}

TEST(FilterTest, LowPassKeepsLowsAndCutsHighsHighPassTheReverse) {
  const Signal low = Oscillator({.startHz = 100.0f, .seconds = 0.5f});
  const Signal high = Oscillator({.startHz = 8000.0f, .seconds = 0.5f});
  // The first samples are skipped because a filter starting from rest needs some time before its
  // output level is steady.
  const std::size_t settled = 2000;
  auto rms = [&](const Signal& s) { return Rms(s, settled, s.size()); };

  // The tones are far from the cutoffs: 8000 Hz is 16 times above 500 Hz, and 100 Hz is 20 times
  // below 2000 Hz. Even a gentle first-order slope passes about 1/16 and 1/20 there, below the
  // limit of 0.1.
  EXPECT_GT(rms(LowPass(low, 500.0f)), 0.9 * rms(low));
  EXPECT_LT(rms(LowPass(high, 500.0f)), 0.1 * rms(high));
  EXPECT_LT(rms(HighPass(low, 2000.0f)), 0.1 * rms(low));
  EXPECT_GT(rms(HighPass(high, 2000.0f)), 0.9 * rms(high));
}

TEST(ArrangeTest, MixIsAsLongAsTheLongestAndSums) {
  // The shorter input counts as silence after its end, so the third sample is 0.3 alone. The sums
  // are plain: 0.1 + 0.3 = 0.4, with no scaling by the number of inputs.
  const Signal mixed = Mix({Signal{0.1f, 0.2f}, Signal{0.3f, 0.3f, 0.3f}});
  ASSERT_EQ(mixed.size(), 3u);
  EXPECT_FLOAT_EQ(mixed[0], 0.4f);
  EXPECT_FLOAT_EQ(mixed[1], 0.5f);
  EXPECT_FLOAT_EQ(mixed[2], 0.3f);
  EXPECT_EQ(Mix(std::vector<Signal>{}), Signal{});
}

TEST(ArrangeTest, ConcatGainAndNormalise) {
  // An empty signal in the middle adds nothing and leaves no gap.
  EXPECT_EQ(Concat({Signal{1.0f}, Signal{}, Signal{2.0f, 3.0f}}), (Signal{1.0f, 2.0f, 3.0f}));
  EXPECT_EQ(Gain(Signal{0.5f, -0.25f}, -2.0f), (Signal{-1.0f, 0.5f}));
  // The peak is the -0.4, so reaching 0.8 takes a factor of 2, applied to all samples with their
  // signs kept: 0.1 becomes 0.2.
  const Signal normalised = Normalise(Signal{0.1f, -0.4f, 0.2f}, 0.8f);
  EXPECT_FLOAT_EQ(normalised[1], -0.8f);
  EXPECT_FLOAT_EQ(normalised[0], 0.2f);
  // Silence has a peak of 0 and no factor can raise it, so it has to come back unchanged and not
  // as a division by zero.
  EXPECT_EQ(Normalise(Signal(4, 0.0f)), Signal(4, 0.0f));
}

TEST(ArrangeTest, OverlayAndDelayPlaceSoundsInTime) {
  const int tenMs = FramesFor(0.01f);
  // The base lasts exactly 10 ms and the overlay starts at 10 ms, so both of its samples fall past
  // the end and the result grows by two. The last argument is a gain, which turns 1.0 into 0.5.
  const Signal placed = Overlay(Signal(tenMs, 0.0f), Signal{1.0f, 1.0f}, 0.01f, 0.5f);
  ASSERT_EQ(placed.size(), static_cast<std::size_t>(tenMs + 2));
  EXPECT_EQ(placed[tenMs - 1], 0.0f);
  EXPECT_EQ(placed[tenMs], 0.5f);
  const Signal delayed = Delay(Signal{0.7f}, 0.01f);
  ASSERT_EQ(delayed.size(), static_cast<std::size_t>(tenMs + 1));
  EXPECT_EQ(delayed.back(), 0.7f);
  EXPECT_EQ(delayed.front(), 0.0f);
}

TEST(ArrangeTest, EchoRepeatsAnImpulseAtEachDelayScaledByFeedback) {
  const int delay = FramesFor(0.1f);
  // A single sample makes each repeat visible on its own. Three repeats at feedback 0.5 give 1,
  // 0.5, 0.25 and 0.125, and the last one sits at 3 * delay, hence the length of 3 * delay + 1.
  // Halving is exact in float, so EXPECT_EQ is enough.
  const Signal echoed = Echo(Signal{1.0f}, 0.1f, 0.5f, 3);
  ASSERT_EQ(echoed.size(), static_cast<std::size_t>(3 * delay + 1));
  EXPECT_EQ(echoed[0], 1.0f);
  EXPECT_EQ(echoed[delay], 0.5f);
  EXPECT_EQ(echoed[2 * delay], 0.25f);
  EXPECT_EQ(echoed[3 * delay], 0.125f);
  // The four taps add up to 1.875, so a stray non-zero sample between them would show in the
  // total.
  float total = 0.0f;
  for (float sample : echoed) total += sample;
  EXPECT_FLOAT_EQ(total, 1.875f) << "nothing but the taps";
}

TEST(ArrangeTest, FoldIntoLoopWrapsTheTailOntoTheStart) {
  const int loop = FramesFor(0.01f);
  Signal signal(loop + 3, 0.0f);
  // Sample loop + k lands on sample k: 0.1 + 0.2 = 0.3 at index 0, and the 0.3 from loop + 2 at
  // index 2, where there was silence.
  signal[0] = 0.1f;
  signal[loop] = 0.2f;
  signal[loop + 2] = 0.3f;
  const Signal folded = FoldIntoLoop(signal, 0.01f);
  ASSERT_EQ(folded.size(), static_cast<std::size_t>(loop));
  EXPECT_FLOAT_EQ(folded[0], 0.3f);
  EXPECT_FLOAT_EQ(folded[2], 0.3f);
  // A signal shorter than the loop is extended to the full loop length, so the repeat time stays
  // right.
  EXPECT_EQ(FoldIntoLoop(Signal{0.5f}, 0.01f).size(), static_cast<std::size_t>(loop));
}

TEST(ArrangeTest, ToClipMakesANamedClipOfTheRightLength) {
  const auto clip = ToClip("blip", Oscillator({.startHz = 880.0f, .seconds = 0.3f}));
  EXPECT_EQ(clip->Name(), "blip");
  EXPECT_EQ(clip->SampleRate(), kSampleRate);
  EXPECT_FLOAT_EQ(clip->Length(), 0.3f);
}

TEST(SynthArgumentsTest, NonsenseThrowsInvalidArgument) {
  // A valid signal, so that in the calls below the exception has to come from the other argument.
  const Signal some(100, 0.5f);
  EXPECT_THROW(Oscillator({.seconds = -0.1f}), std::invalid_argument);
  // NaN compares false with everything, so a plain check for a negative value would let it
  // through.
  EXPECT_THROW(Oscillator({.seconds = NAN}), std::invalid_argument);
  EXPECT_THROW(Oscillator({.seconds = 601.0f}), std::invalid_argument);
  EXPECT_THROW(Oscillator({.startHz = 0.0f}), std::invalid_argument);
  EXPECT_THROW(Oscillator({.startHz = 22050.0f}), std::invalid_argument);
  EXPECT_THROW(Oscillator({.endHz = -5.0f}), std::invalid_argument);
  EXPECT_THROW(Oscillator({.amplitude = INFINITY}), std::invalid_argument);
  EXPECT_THROW(Oscillator({.dutyCycle = 1.0f}), std::invalid_argument);
  EXPECT_THROW(WhiteNoise(-1.0f, 1), std::invalid_argument);
  EXPECT_THROW(FilteredNoise(0.1f, 1, 0.0f), std::invalid_argument);
  EXPECT_THROW(FilteredNoise(0.1f, 1, 1000.0f, 30000.0f), std::invalid_argument);
  EXPECT_THROW(Pluck(220.0f, 0.1f, 1, 0.0f), std::invalid_argument);
  EXPECT_THROW(Pluck(220.0f, 0.1f, 1, 1.5f), std::invalid_argument);
  EXPECT_THROW(ApplyAdsr(some, {.sustain = 1.5f}), std::invalid_argument);
  EXPECT_THROW(ApplyAdsr(some, {.attack = -1.0f}), std::invalid_argument);
  EXPECT_THROW(ApplyDecay(some, 0.0f), std::invalid_argument);
  EXPECT_THROW(LowPass(some, NAN), std::invalid_argument);
  EXPECT_THROW(HighPass(some, -1.0f), std::invalid_argument);
  EXPECT_THROW(Gain(some, NAN), std::invalid_argument);
  EXPECT_THROW(Normalise(some, 2.0f), std::invalid_argument);
  EXPECT_THROW(Echo(some, 0.1f, 1.5f, 2), std::invalid_argument);
  EXPECT_THROW(Echo(some, 0.1f, 0.5f, -1), std::invalid_argument);
  // Two repeats 500 s apart would add 1000 s of tail to a signal of only 100 samples.
  EXPECT_THROW(Echo(some, 500.0f, 0.5f, 2), std::invalid_argument) << "past the length guard";
  EXPECT_THROW(FoldIntoLoop(some, 0.0f), std::invalid_argument);
  // Positive, but shorter than one sample, so the loop would have no frames to fold into.
  EXPECT_THROW(FoldIntoLoop(some, 1e-6f), std::invalid_argument);
  EXPECT_THROW(Overlay(some, some, -0.5f), std::invalid_argument);
}

TEST(SynthArgumentsTest, ErrorNamesTheFunctionAndTheValue) {
  try {
    Oscillator({.startHz = -3.0f});
    // FAIL returns from the test and does not throw, so it is not caught below.
    FAIL() << "expected a throw";
  } catch (const std::invalid_argument& error) {
    const std::string message = error.what();
    EXPECT_NE(message.find("Oscillator"), std::string::npos) << message;
    EXPECT_NE(message.find("startHz"), std::string::npos) << message;
    // Looks for a substring, so the number may be printed with or without decimals.
    EXPECT_NE(message.find("-3"), std::string::npos) << message;
  }
}

}  // namespace
}  // namespace dash::synth
