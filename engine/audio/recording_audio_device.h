#pragma once

#include <string>
#include <vector>

#include "engine/audio/audio_device.h"
#include "engine/audio/voice_timeline.h"

namespace dash {

// One call to Play as the game made it (volume after clamping).
struct RecordedPlay {
  VoiceId id;
  std::string clipName;
  float volume;
  bool loop;
  double timeSeconds;
};

// A silent device for tests: records every Play and runs on a clock the test moves by hand.
class RecordingAudioDevice final : public AudioDevice {
 public:
  VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
  void Stop(VoiceId id) override;
  void StopAll() override;
  void SetVolume(VoiceId id, float volume) override;
  bool IsPlaying(VoiceId id) const override;
  void SetMasterVolume(float volume) override;
  float MasterVolume() const override { return masterVolume_; }
  bool IsSilent() const override { return true; }

  // Moves the clock on; one-shots finish once their length has passed. Negative or non-finite
  // steps throw std::invalid_argument.
  void Advance(double seconds);
  double NowSeconds() const { return nowSeconds_; }

  // Plays rejected for a null or empty clip are not recorded.
  const std::vector<RecordedPlay>& Plays() const { return plays_; }
  void ClearPlays() { plays_.clear(); }

 private:
  VoiceTimeline timeline_;
  std::vector<RecordedPlay> plays_;
  double nowSeconds_ = 0.0;
  float masterVolume_ = 1.0f;
};

}  // namespace dash
