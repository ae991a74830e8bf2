#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "engine/audio/audio_device.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/voice_timeline.h"

namespace dash {

struct SdlAudioDeviceOptions {
  // Receives the single "audio disabled" warning if the device goes silent. Without it the
  // warning waits for TakeWarning().
  std::function<void(const std::string&)> onWarning;
  // Milliseconds clock used to time voices while silent; SDL_GetTicks64 when empty.
  std::function<std::uint64_t()> clockMs;
};

// Plays through the default SDL output (44100 Hz float stereo, 1024-frame buffers), mixing in
// SDL's audio callback. When SDL audio cannot start or no device opens it turns silent: every
// call still works and voices finish by clock. Not copyable or movable: SDL holds a pointer to
// the mixer inside.
class SdlAudioDevice final : public AudioDevice {
 public:
  static constexpr int kBufferFrames = 1024;

  explicit SdlAudioDevice(SdlAudioDeviceOptions options = {});
  ~SdlAudioDevice() override;
  SdlAudioDevice(const SdlAudioDevice&) = delete;
  SdlAudioDevice& operator=(const SdlAudioDevice&) = delete;

  VoiceId Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
  void Stop(VoiceId id) override;
  void StopAll() override;
  void SetVolume(VoiceId id, float volume) override;
  bool IsPlaying(VoiceId id) const override;
  void SetMasterVolume(float volume) override;
  float MasterVolume() const override;
  bool IsSilent() const override { return device_ == 0; }

  // The one-line reason audio is off, handed out once; nullopt afterwards, when the device opened,
  // or when an onWarning callback already received it.
  std::optional<std::string> TakeWarning();

 private:
  class DeviceLock;

  void GoSilent(const std::string& reason);
  double NowSeconds() const;

  std::uint32_t device_ = 0;  // SDL_AudioDeviceID; 0 means silent
  bool audioSubsystemStarted_ = false;
  AudioMixer mixer_;
  VoiceTimeline silentVoices_;
  float silentMasterVolume_ = 1.0f;
  std::function<std::uint64_t()> clockMs_;
  std::optional<std::string> warning_;
};

}  // namespace dash
