/*
 * Plays one clip at a time through the AudioDevice service, remembering just the voice id. The
 * device is looked up on each use, and playback calls do nothing when there is none.
 */
#include "engine/audio/audio_source.h"

#include "engine/audio/audio_device.h"
#include "engine/audio/volume.h"
#include "engine/core/runtime.h"

namespace dash {

AudioSource::~AudioSource() { Stop(); }

void AudioSource::set_volume(float v) {
  // Stored even with no voice playing, so the next Play starts at this level.
  volume_ = ClampVolume(v);
  if (auto* d = runtime().Service<AudioDevice>(); d && voice_ != kNoVoice) d->SetVolume(voice_, volume_);
}

void AudioSource::Play() {
  auto* device = runtime().Service<AudioDevice>();
  if (!device || !clip) return;
  // Restarting replaces this source's earlier sound instead of layering over it.
  if (voice_ != kNoVoice) device->Stop(voice_);
  voice_ = device->Play(clip, volume_, loop);
}

void AudioSource::Stop() {
  if (voice_ == kNoVoice) return;
  if (auto* d = runtime().Service<AudioDevice>()) d->Stop(voice_);
  voice_ = kNoVoice;
}

bool AudioSource::isPlaying() const {
  auto* d = runtime().Service<AudioDevice>();
  return d && voice_ != kNoVoice && d->IsPlaying(voice_);
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace dash
