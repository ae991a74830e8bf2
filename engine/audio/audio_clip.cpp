/*
 * Builds a mono clip, bringing its samples into range once at construction, and derives its
 * duration from the sample count.
 */
#include "engine/audio/audio_clip.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace dash {

AudioClip::AudioClip(std::string name, std::vector<float> samples, int sampleRate)
    : name_(std::move(name)), samples_(std::move(samples)), sampleRate_(sampleRate) {
  if (sampleRate_ <= 0) {
    throw std::invalid_argument("AudioClip '" + name_ + "': sample rate must be positive, got " +
                                std::to_string(sampleRate_));
  }
  for (float& sample : samples_) {
    // NaN needs its own test because clamp's comparisons are all false for it and would let it
    // through; infinities go to the nearer bound.
    sample = std::isnan(sample) ? 0.0f : std::clamp(sample, -1.0f, 1.0f);
  }
}

double AudioClip::DurationSeconds() const {
  return static_cast<double>(samples_.size()) / sampleRate_;
}

}  // namespace dash
