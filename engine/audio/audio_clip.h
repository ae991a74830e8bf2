#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_types.h"

namespace dash {

// An immutable mono sound. Samples are kept in [-1, 1] so the mixer never has to check them.
class AudioClip {
 public:
  // Out-of-range samples are clamped and NaNs become silence; a sample rate that is not positive
  // throws std::invalid_argument.
  AudioClip(std::string name, std::vector<float> samples, int sampleRate = kSampleRate);

  const std::string& Name() const { return name_; }
  int SampleRate() const { return sampleRate_; }
  const std::vector<float>& Samples() const { return samples_; }
  int FrameCount() const { return static_cast<int>(samples_.size()); }
  bool IsEmpty() const { return samples_.empty(); }

  // Seconds; DurationSeconds() is the same in double for timekeeping that must not drift.
  float Length() const { return static_cast<float>(DurationSeconds()); }
  double DurationSeconds() const;

 private:
  std::string name_;
  std::vector<float> samples_;
  int sampleRate_;
};

}  // namespace dash
