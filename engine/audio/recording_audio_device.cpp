/*
 * Stands in for a real output by logging accepted plays and letting a VoiceTimeline decide what is
 * still playing, judged against a clock that moves only in Advance.
 */
#include "engine/audio/recording_audio_device.h"

#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/audio/volume.h"

namespace dash {

VoiceId RecordingAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  const VoiceId id = timeline_.Start(clip.get(), loop, nowSeconds_);
  if (id != kNoVoice) {
    plays_.push_back(RecordedPlay{id, clip->Name(), ClampVolume(volume), loop, nowSeconds_});
  }
  return id;
}

void RecordingAudioDevice::Stop(VoiceId id) { timeline_.Stop(id); }

void RecordingAudioDevice::StopAll() { timeline_.StopAll(); }

// Later volume changes leave no trace; a record keeps the level given to Play.
void RecordingAudioDevice::SetVolume(VoiceId, float) {}

bool RecordingAudioDevice::IsPlaying(VoiceId id) const {
  return timeline_.IsPlaying(id, nowSeconds_);
}

void RecordingAudioDevice::SetMasterVolume(float volume) { masterVolume_ = ClampVolume(volume); }

void RecordingAudioDevice::Advance(double seconds) {
  // Checked before the clock moves, so a rejected step leaves the time as it was. NaN would pass
  // the comparison alone.
  if (!std::isfinite(seconds) || seconds < 0.0) {
    throw std::invalid_argument(
        "RecordingAudioDevice::Advance: seconds must be finite and >= 0, got " +
        std::to_string(seconds));
  }
  nowSeconds_ += seconds;
}

}  // namespace dash
