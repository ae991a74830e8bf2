#pragma once

// Argument checks shared by the synth sources; each throws std::invalid_argument with the
// function's name and the offending value.
namespace dash::synth::checks {

// Seconds in [0, kMaxSeconds], converted to frames.
int Frames(float seconds, const char* function, const char* what = "seconds");
// An oscillator pitch: in (0, Nyquist).
double Pitch(float hz, const char* function, const char* what = "frequency");
// A filter cutoff: in (0, Nyquist].
double Cutoff(float hz, const char* function);
float Finite(float value, const char* function, const char* what);
enum class Bounds { kClosed, kLowOpen, kOpen };
float InRange(float value, float low, float high, const char* function, const char* what,
              Bounds bounds = Bounds::kClosed);

}  // namespace dash::synth::checks
