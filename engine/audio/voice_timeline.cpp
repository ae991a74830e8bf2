#include "engine/audio/voice_timeline.h"

#include <algorithm>

namespace dash {
namespace {

// Clock steps that add up to a clip's length (0.1 s three times for a 0.3 s clip) land a hair
// short in floating point; this is far below one sample.
constexpr double kEndTolerance = 1e-7;

}  // namespace

VoiceId VoiceTimeline::Start(const AudioClip* clip, bool loop, double nowSeconds) {
  if (clip == nullptr || clip->IsEmpty()) return kNoVoice;
  std::erase_if(entries_, [&](const Entry& entry) { return !IsRunning(entry, nowSeconds); });
  if (static_cast<int>(entries_.size()) >= kVoiceLimit) {
    const auto oldestOneShot = std::find_if(entries_.begin(), entries_.end(),
                                            [](const Entry& entry) { return !entry.loop; });
    if (oldestOneShot != entries_.end()) entries_.erase(oldestOneShot);
  }
  const VoiceId id = nextId_++;
  entries_.push_back(Entry{id, nowSeconds + clip->DurationSeconds(), loop});
  return id;
}

void VoiceTimeline::Stop(VoiceId id) {
  std::erase_if(entries_, [id](const Entry& entry) { return entry.id == id; });
}

void VoiceTimeline::StopAll() { entries_.clear(); }

bool VoiceTimeline::IsPlaying(VoiceId id, double nowSeconds) const {
  const auto found = std::find_if(entries_.begin(), entries_.end(),
                                  [id](const Entry& entry) { return entry.id == id; });
  return found != entries_.end() && IsRunning(*found, nowSeconds);
}

bool VoiceTimeline::IsRunning(const Entry& entry, double nowSeconds) const {
  return entry.loop || nowSeconds < entry.endSeconds - kEndTolerance;
}

}  // namespace dash
