#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_types.h"

namespace dash {

// Sums any number of clip voices into interleaved stereo floats. Pure and single-threaded: the
// caller provides any locking (SdlAudioDevice does).
class AudioMixer {
 public:
  // A stopped voice fades out over this many frames (about 6 ms) instead of clicking.
  static constexpr int kStopFadeFrames = 256;

  explicit AudioMixer(int outputSampleRate = kSampleRate);

  // Starts a new voice; voices never cut each other. Volume is clamped to [0, 1]. A null or empty
  // clip plays nothing and returns kNoVoice. Past kVoiceLimit voices the oldest one-shot is
  // dropped; loops are never dropped.
  VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume = 1.0f, bool loop = false);
  // Unknown or finished ids are ignored.
  void Stop(VoiceId id);
  void StopAll();
  void SetVolume(VoiceId id, float volume);
  // False as soon as Stop is called, even while the voice is still fading out.
  bool IsPlaying(VoiceId id) const;
  int PlayingCount() const;

  void SetMasterVolume(float volume);
  float MasterVolume() const { return masterVolume_; }

  // Overwrites `frames` interleaved stereo frames with the sum of all voices, soft-clipped into
  // [-1, 1], then forgets finished one-shots. Never allocates.
  void Mix(float* stereoOut, int frames);

 private:
  struct Voice {
    VoiceId id;
    std::shared_ptr<const AudioClip> clip;
    float volume;
    bool loop;
    double position;  // in clip frames; fractional when the clip's rate differs from ours
    double step;
    int fadeFramesLeft;  // counts down once stopping
    bool stopping;
    bool finished;
  };

  void MixVoice(Voice& voice, float* stereoOut, int frames) const;
  void MixVoiceAtOutputRate(Voice& voice, float* stereoOut, int frames) const;
  void DropOldestOneShot();
  Voice* Find(VoiceId id);
  const Voice* Find(VoiceId id) const;

  std::vector<Voice> voices_;  // oldest first
  VoiceId nextId_ = 1;
  float masterVolume_ = 1.0f;
  int outputSampleRate_;
};

}  // namespace dash
