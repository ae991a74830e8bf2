#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_types.h"

namespace dash {

// What the game talks to for sound. All calls are made from the game thread; implementations
// that mix elsewhere do their own locking. None of them throws or crashes without a sound card.
class AudioDevice {
 public:
  virtual ~AudioDevice() = default;

  // Volume is clamped to [0, 1]. A null or empty clip returns kNoVoice.
  virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
  virtual void Stop(VoiceId id) = 0;
  virtual void StopAll() = 0;
  virtual void SetVolume(VoiceId id, float volume) = 0;
  virtual bool IsPlaying(VoiceId id) const = 0;
  virtual void SetMasterVolume(float volume) = 0;
  virtual float MasterVolume() const = 0;
  // True when nothing reaches a speaker; voices are still tracked by time.
  virtual bool IsSilent() const = 0;
};

}  // namespace dash
