#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_types.h"
#include "engine/core/behaviour.h"

namespace dash {

// Plays a clip through the runtime's audio device. A looping source with playOnAwake plays while
// it is switched on: switching it off stops it, switching it on starts it again (music).
class AudioSource : public Behaviour {
 public:
  ~AudioSource() override;

  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;

  float volume() const { return volume_; }
  void set_volume(float v);
  void Play();
  void Stop();
  bool isPlaying() const;

  void OnEnable() override;
  void OnDisable() override;

 private:
  float volume_ = 1;
  VoiceId voice_ = kNoVoice;
};

}  // namespace dash
