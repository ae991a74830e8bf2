/*
 * Mixes mono clip voices into interleaved stereo. Play appends a voice; Mix adds each voice into a
 * zeroed buffer, applies the master volume and the soft clipper, then erases voices marked
 * finished. Stop only sets a flag: the fade runs inside later Mix calls, so a stopped voice leaves
 * the list through mixing. Find hides stopping and finished voices, so an id no longer answers to
 * SetVolume or IsPlaying once it has been stopped.
 */
#include "engine/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <stdexcept>
#include <string>
#include <utility>

#include "engine/audio/volume.h"

namespace dash {
namespace {

// Linear below the knee so ordinary mixes pass untouched, then a tanh shoulder that flattens
// out at full scale. The slope is continuous at the knee, so there is no audible kink.
float SoftClip(float sample) {
  constexpr float kKnee = 0.8f;
  constexpr float kHeadroom = 1.0f - kKnee;
  const float magnitude = std::fabs(sample);
  if (magnitude <= kKnee) return sample;
  // An input of 1.0 comes out near 0.952, and one of 2.0 just under 1.0.
  const float shaped = kKnee + kHeadroom * std::tanh((magnitude - kKnee) / kHeadroom);
  return std::copysign(shaped, sample);
}

}  // namespace

AudioMixer::AudioMixer(int outputSampleRate) : outputSampleRate_(outputSampleRate) {
  if (outputSampleRate_ <= 0) {
    throw std::invalid_argument("AudioMixer: output sample rate must be positive, got " +
                                std::to_string(outputSampleRate_));
  }
  // Stopping voices linger for a few milliseconds, so leave room beyond the limit.
  voices_.reserve(2 * kVoiceLimit);
}

VoiceId AudioMixer::Play(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
  if (!clip || clip->IsEmpty()) return kNoVoice;
  // Fading voices are not counted, so they don't use up the limit. When every counted voice is a
  // loop nothing is dropped, and the new voice still goes in above the limit.
  if (PlayingCount() >= kVoiceLimit) DropOldestOneShot();
  const VoiceId id = nextId_++;
  // Clip frames to advance per output frame: a 22050 Hz clip on a 44100 Hz output steps by 0.5.
  // Computed before clip is moved into the voice.
  const double step = static_cast<double>(clip->SampleRate()) / outputSampleRate_;
  voices_.push_back(Voice{.id = id,
                          .clip = std::move(clip),
                          .volume = ClampVolume(volume),
                          .loop = loop,
                          .position = 0.0,
                          .step = step,
                          .fadeFramesLeft = kStopFadeFrames,
                          .stopping = false,
                          .finished = false});
  return id;
}

void AudioMixer::Stop(VoiceId id) {
  if (Voice* voice = Find(id)) voice->stopping = true;
}

void AudioMixer::StopAll() {
  for (Voice& voice : voices_) voice.stopping = true;
}

void AudioMixer::SetVolume(VoiceId id, float volume) {
  if (Voice* voice = Find(id)) voice->volume = ClampVolume(volume);
}

bool AudioMixer::IsPlaying(VoiceId id) const { return Find(id) != nullptr; }

int AudioMixer::PlayingCount() const {
  return static_cast<int>(std::count_if(voices_.begin(), voices_.end(), [](const Voice& voice) {
    return !voice.stopping && !voice.finished;
  }));
}

void AudioMixer::SetMasterVolume(float volume) { masterVolume_ = ClampVolume(volume); }

void AudioMixer::Mix(float* stereoOut, int frames) {
  if (stereoOut == nullptr || frames <= 0) return;
  std::fill(stereoOut, stereoOut + static_cast<std::size_t>(frames) * kOutputChannels, 0.0f);
  for (Voice& voice : voices_) MixVoice(voice, stereoOut, frames);
  // Master volume scales the sum before clipping, so turning it down can bring a loud mix back
  // under the knee.
  for (int i = 0; i < frames * kOutputChannels; ++i) {
    stereoOut[i] = SoftClip(stereoOut[i] * masterVolume_);
  }
  // erase_if keeps the survivors in start order and only moves, never allocates.
  std::erase_if(voices_, [](const Voice& voice) { return voice.finished; });
}

void AudioMixer::MixVoice(Voice& voice, float* stereoOut, int frames) const {
  // The fast path has no fade, so a stopping voice takes the general loop even at a step of 1.
  if (voice.step == 1.0 && !voice.stopping) {
    MixVoiceAtOutputRate(voice, stereoOut, frames);
    return;
  }
  const std::vector<float>& samples = voice.clip->Samples();
  const int frameCount = static_cast<int>(samples.size());
  const double length = frameCount;
  for (int frame = 0; frame < frames; ++frame) {
    // Tested before each read, which keeps a one-shot's index inside the clip.
    if ((!voice.loop && voice.position >= length) ||
        (voice.stopping && voice.fadeFramesLeft <= 0)) {
      voice.finished = true;
      return;
    }
    const int index = static_cast<int>(voice.position);
    const float fraction = static_cast<float>(voice.position - index);
    const float current = samples[index];
    // The last frame of a one-shot blends towards silence, that of a loop towards its first
    // sample, so the seam is interpolated like any other step.
    float next = 0.0f;
    if (index + 1 < frameCount) {
      next = samples[index + 1];
    } else if (voice.loop) {
      next = samples[0];
    }
    float gain = voice.volume;
    if (voice.stopping) {
      // Gain falls in a straight line from 256/256 on the first fading frame to 1/256 on the last.
      // The count lives in the voice, so a fade can span several Mix calls.
      gain *= static_cast<float>(voice.fadeFramesLeft) / kStopFadeFrames;
      --voice.fadeFramesLeft;
    }
    const float sample = (current + fraction * (next - current)) * gain;
    stereoOut[frame * kOutputChannels] += sample;
    stereoOut[frame * kOutputChannels + 1] += sample;
    voice.position += voice.step;
    // Keeps the fractional overshoot so a resampled loop holds its pace: with length 3, a position
    // of 3.25 becomes 0.25. fmod also copes with a step longer than the clip.
    if (voice.loop && voice.position >= length) voice.position = std::fmod(voice.position, length);
  }
  // A one-shot that ended exactly on the buffer edge is done now, not one callback later.
  if (!voice.loop && voice.position >= length) voice.finished = true;
  if (voice.stopping && voice.fadeFramesLeft <= 0) voice.finished = true;
}

// The common case, a clip at the output rate: whole-sample steps, copied in runs up to the clip's
// end with no interpolation. Positions stay whole numbers, so the general path can take over
// exactly where this one left off.
void AudioMixer::MixVoiceAtOutputRate(Voice& voice, float* stereoOut, int frames) const {
  const std::vector<float>& samples = voice.clip->Samples();
  const int frameCount = static_cast<int>(samples.size());
  int index = static_cast<int>(voice.position);
  int frame = 0;
  while (frame < frames) {
    if (index >= frameCount) {
      if (!voice.loop) break;
      index = 0;
    }
    // For a 100-frame loop at index 90 with 256 frames to fill, the runs are 10, 100, 100 and 46,
    // and index ends at 46.
    const int run = std::min(frames - frame, frameCount - index);
    const float* source = samples.data() + index;
    float* out = stereoOut + static_cast<std::ptrdiff_t>(frame) * kOutputChannels;
    for (int k = 0; k < run; ++k) {
      const float sample = source[k] * voice.volume;
      out[2 * k] += sample;
      out[2 * k + 1] += sample;
    }
    frame += run;
    index += run;
  }
  // A loop that stops exactly at its end must wrap now, because the general path reads samples at
  // the stored position without wrapping first.
  if (voice.loop && index >= frameCount) index = 0;
  voice.position = index;
  if (!voice.loop && index >= frameCount) voice.finished = true;
}

void AudioMixer::DropOldestOneShot() {
  // Voices are kept in start order, so the first match is the oldest. It is erased at once,
  // without a fade.
  const auto oldest = std::find_if(voices_.begin(), voices_.end(), [](const Voice& voice) {
    return !voice.loop && !voice.stopping && !voice.finished;
  });
  if (oldest != voices_.end()) voices_.erase(oldest);
}

AudioMixer::Voice* AudioMixer::Find(VoiceId id) {
  return const_cast<Voice*>(std::as_const(*this).Find(id));
}

const AudioMixer::Voice* AudioMixer::Find(VoiceId id) const {
  if (id == kNoVoice) return nullptr;
  const auto found = std::find_if(voices_.begin(), voices_.end(),
                                  [id](const Voice& voice) { return voice.id == id; });
  if (found == voices_.end() || found->stopping || found->finished) return nullptr;
  return &*found;
}

}  // namespace dash
