#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_types.h"

namespace dash {

// Tracks voices by clock alone, for devices that produce no sound: a one-shot is playing until
// its clip length has passed, a loop until stopped. Follows the mixer's rules for empty clips and
// the voice limit so game logic behaves the same with or without a speaker.
class VoiceTimeline {
 public:
  VoiceId Start(const AudioClip* clip, bool loop, double nowSeconds);
  void Stop(VoiceId id);
  void StopAll();
  bool IsPlaying(VoiceId id, double nowSeconds) const;

 private:
  struct Entry {
    VoiceId id;
    double endSeconds;
    bool loop;
  };

  bool IsRunning(const Entry& entry, double nowSeconds) const;

  std::vector<Entry> entries_;  // oldest first
  VoiceId nextId_ = 1;
};

}  // namespace dash
