#pragma once

#include <cstdint>

namespace dash {

// Identifies one playing sound. Ids are never reused, so a stale id is simply "not playing".
using VoiceId = std::uint64_t;
inline constexpr VoiceId kNoVoice = 0;

// Everything we author and mix runs at this rate, mono clips mixed to stereo output.
inline constexpr int kSampleRate = 44100;
inline constexpr int kOutputChannels = 2;

// Beyond this many voices the oldest one-shot makes room; loops are never dropped.
inline constexpr int kVoiceLimit = 64;

}  // namespace dash
