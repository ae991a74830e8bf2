/*
 * Tests numeric arguments and hands accepted ones back ready for use, as frames, as a double or
 * unchanged; rejected ones go to Fail, which throws. The range tests ask whether the value is
 * inside and negate the answer, so NaN, which fails every ordered comparison, is rejected as well.
 */
#include "engine/audio/synth_checks.h"

#include <cmath>
#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/audio/audio_types.h"
#include "engine/audio/synth.h"

namespace dash::synth::checks {
namespace {

// The messages in Pitch and Cutoff spell this limit out as text, so a change of sample rate must
// update them too.
constexpr double kNyquist = kSampleRate / 2.0;

[[noreturn]] void Fail(const char* function, const char* what, float value,
                       const std::string& rule) {
  std::ostringstream message;
  message << "synth::" << function << ": " << what << " must be " << rule << ", got " << value;
  throw std::invalid_argument(message.str());
}

}  // namespace

int Frames(float seconds, const char* function, const char* what) {
  if (!(seconds >= 0.0f && seconds <= kMaxSeconds)) {
    Fail(function, what, seconds, "in [0, " + std::to_string(static_cast<int>(kMaxSeconds)) + "]");
  }
  // The product is taken in double: at 44100 Hz, 600 s is 26,460,000 frames, beyond the 2^24 up to
  // which a float holds every integer.
  return static_cast<int>(std::lround(static_cast<double>(seconds) * kSampleRate));
}

double Pitch(float hz, const char* function, const char* what) {
  if (!(hz > 0.0f && hz < kNyquist)) Fail(function, what, hz, "in (0, 22050) Hz");
  return hz;
}

double Cutoff(float hz, const char* function) {
  if (!(hz > 0.0f && hz <= kNyquist)) Fail(function, "cutoff", hz, "in (0, 22050] Hz");
  return hz;
}

float Finite(float value, const char* function, const char* what) {
  if (!std::isfinite(value)) Fail(function, what, value, "finite");
  return value;
}

float InRange(float value, float low, float high, const char* function, const char* what,
              Bounds bounds) {
  // kLowOpen excludes only the low end and kOpen excludes both. With kLowOpen on 0 to 1, 0 fails
  // with "in (0, 1]" while 1 passes.
  const bool lowOpen = bounds != Bounds::kClosed;
  const bool highOpen = bounds == Bounds::kOpen;
  const bool aboveLow = lowOpen ? value > low : value >= low;
  const bool belowHigh = highOpen ? value < high : value <= high;
  if (!(aboveLow && belowHigh)) {
    std::ostringstream rule;
    rule << "in " << (lowOpen ? "(" : "[") << low << ", " << high << (highOpen ? ")" : "]");
    Fail(function, what, value, rule.str());
  }
  return value;
}

}  // namespace dash::synth::checks
