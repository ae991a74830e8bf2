/*
 * Opens an SDL output whose callback pulls frames from the mixer, or falls back to timing voices
 * by a clock. The constructor settles which: device_ stays 0 on failure, and the playback calls
 * test that through IsSilent. With a device, they reach mixer_ under DeviceLock, because SDL runs
 * Mix on the same object from its audio thread. Without one, silentVoices_ and silentMasterVolume_
 * hold the state and no lock is taken.
 */
#include "engine/audio/sdl_audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <utility>

#include "engine/audio/volume.h"

namespace dash {
namespace {

void SDLCALL FillAudio(void* userdata, Uint8* stream, int bytes) {
  constexpr int kBytesPerFrame = static_cast<int>(sizeof(float)) * kOutputChannels;
  // SDL gives the size in bytes, and a stereo float frame takes 8, so 8192 bytes make 1024 frames.
  // SDL already holds the device lock while it runs the callback.
  static_cast<AudioMixer*>(userdata)->Mix(reinterpret_cast<float*>(stream), bytes / kBytesPerFrame);
}

std::string OneLine(std::string text) {
  std::replace(text.begin(), text.end(), '\n', ' ');
  std::replace(text.begin(), text.end(), '\r', ' ');
  return text;
}

}  // namespace

// Holds SDL's audio lock so the callback never sees the mixer half-changed.
class SdlAudioDevice::DeviceLock {
 public:
  explicit DeviceLock(std::uint32_t device) : device_(device) { SDL_LockAudioDevice(device_); }
  ~DeviceLock() { SDL_UnlockAudioDevice(device_); }
  DeviceLock(const DeviceLock&) = delete;
  DeviceLock& operator=(const DeviceLock&) = delete;

 private:
  std::uint32_t device_;
};

SdlAudioDevice::SdlAudioDevice(SdlAudioDeviceOptions options)
    : mixer_(kSampleRate), clockMs_(std::move(options.clockMs)) {
  if (!clockMs_) clockMs_ = [] { return static_cast<std::uint64_t>(SDL_GetTicks64()); };

  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    GoSilent(std::string("SDL audio could not start: ") + SDL_GetError());
  } else {
    audioSubsystemStarted_ = true;
    SDL_AudioSpec wanted{};
    wanted.freq = kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = kOutputChannels;
    wanted.samples = kBufferFrames;
    wanted.callback = FillAudio;
    wanted.userdata = &mixer_;
    SDL_AudioSpec obtained{};
    // No allowed changes: SDL converts to the hardware's format behind the callback, so the mixer
    // always sees exactly the format above.
    device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
    if (device_ == 0) {
      // The error text is copied before the subsystem shuts down, so the shutdown cannot replace
      // it.
      GoSilent(std::string("no audio output device opened: ") + SDL_GetError());
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      // Cleared so the destructor does not quit the subsystem a second time; SDL counts starts and
      // quits.
      audioSubsystemStarted_ = false;
    } else {
      // SDL opens devices paused, so the callback starts running only from here.
      SDL_PauseAudioDevice(device_, 0);
    }
  }

  // exchange empties warning_ before the callback runs, so TakeWarning cannot hand out the same
  // message again.
  if (warning_ && options.onWarning) options.onWarning(*std::exchange(warning_, std::nullopt));
}

SdlAudioDevice::~SdlAudioDevice() {
  // Closing waits for the callback thread to finish, so the mixer outlives every callback.
  if (device_ != 0) SDL_CloseAudioDevice(device_);
  if (audioSubsystemStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

VoiceId SdlAudioDevice::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (IsSilent()) return silentVoices_.Start(clip.get(), loop, NowSeconds());
  // Held until the function returns, so the mixer call in the return statement completes before
  // the unlock.
  DeviceLock lock(device_);
  return mixer_.Play(std::move(clip), volume, loop);
}

void SdlAudioDevice::Stop(VoiceId id) {
  if (IsSilent()) {
    silentVoices_.Stop(id);
    return;
  }
  DeviceLock lock(device_);
  mixer_.Stop(id);
}

void SdlAudioDevice::StopAll() {
  if (IsSilent()) {
    silentVoices_.StopAll();
    return;
  }
  DeviceLock lock(device_);
  mixer_.StopAll();
}

void SdlAudioDevice::SetVolume(VoiceId id, float volume) {
  // Silent voices are tracked by time alone, so a level has nothing to act on.
  if (IsSilent()) return;
  DeviceLock lock(device_);
  mixer_.SetVolume(id, volume);
}

bool SdlAudioDevice::IsPlaying(VoiceId id) const {
  if (IsSilent()) return silentVoices_.IsPlaying(id, NowSeconds());
  DeviceLock lock(device_);
  return mixer_.IsPlaying(id);
}

void SdlAudioDevice::SetMasterVolume(float volume) {
  if (IsSilent()) {
    silentMasterVolume_ = ClampVolume(volume);
    return;
  }
  DeviceLock lock(device_);
  mixer_.SetMasterVolume(volume);
}

float SdlAudioDevice::MasterVolume() const {
  if (IsSilent()) return silentMasterVolume_;
  DeviceLock lock(device_);
  return mixer_.MasterVolume();
}

std::optional<std::string> SdlAudioDevice::TakeWarning() {
  return std::exchange(warning_, std::nullopt);
}

void SdlAudioDevice::GoSilent(const std::string& reason) {
  warning_ = OneLine("audio disabled, the game runs silent: " + reason);
}

double SdlAudioDevice::NowSeconds() const { return static_cast<double>(clockMs_()) / 1000.0; }

}  // namespace dash
