#include "game/sound/music_track.h"

#include <array>
#include <map>
#include <vector>

namespace dash::game::sound {
namespace {

constexpr float kEighth = kMusicBarSeconds / 8.0f;
constexpr int kRest = 0;

struct Note {
  int midi;     // kRest for silence
  int eighths;  // length
};

// Four 4-bar phrases (A, A', B, A''), each bar exactly eight eighths; the last bar leads back
// into the first so the loop lands on its own beginning.
const std::vector<std::vector<Note>>& Melody() {
  static const std::vector<std::vector<Note>> bars = {
      {{76, 2}, {74, 1}, {72, 1}, {69, 2}, {72, 1}, {74, 1}},
      {{72, 3}, {69, 1}, {72, 2}, {74, 2}},
      {{76, 1}, {79, 1}, {76, 1}, {74, 1}, {72, 2}, {74, 2}},
      {{74, 4}, {kRest, 2}, {67, 1}, {69, 1}},
      {{76, 2}, {79, 1}, {81, 1}, {79, 2}, {76, 1}, {74, 1}},
      {{72, 2}, {74, 1}, {76, 1}, {72, 2}, {69, 2}},
      {{72, 1}, {74, 1}, {76, 2}, {79, 2}, {76, 1}, {74, 1}},
      {{69, 4}, {kRest, 4}},
      {{81, 2}, {84, 2}, {81, 1}, {79, 1}, {76, 2}},
      {{79, 3}, {76, 1}, {74, 2}, {72, 2}},
      {{76, 1}, {79, 1}, {84, 2}, {86, 2}, {84, 1}, {81, 1}},
      {{79, 4}, {81, 1}, {79, 1}, {76, 2}},
      {{76, 2}, {74, 1}, {72, 1}, {69, 2}, {72, 1}, {74, 1}},
      {{72, 2}, {74, 1}, {76, 1}, {79, 2}, {76, 2}},
      {{74, 1}, {76, 1}, {74, 1}, {72, 1}, {69, 2}, {67, 2}},
      {{69, 4}, {kRest, 2}, {72, 1}, {74, 1}},
  };
  return bars;
}

// Am | F | C | G, four times: the bass root of each bar (octave 2-3).
constexpr std::array<int, 4> kBassRoots = {45, 41, 48, 43};

Signal Kick() {
  Signal body = synth::Oscillator({.waveform = synth::Waveform::kSine,
                                   .startHz = 120.0f,
                                   .endHz = 45.0f,
                                   .sweep = synth::Sweep::kExponential,
                                   .seconds = 0.25f});
  return synth::ApplyDecay(std::move(body), 0.06f);
}

Signal Snare() {
  Signal rattle = synth::ApplyDecay(synth::FilteredNoise(0.18f, 301, 5000.0f, 900.0f), 0.05f);
  Signal skin = synth::ApplyDecay(
      synth::Oscillator(
          {.waveform = synth::Waveform::kTriangle, .startHz = 190.0f, .seconds = 0.12f}),
      0.03f);
  return synth::Mix({synth::Gain(rattle, 0.6f), synth::Gain(skin, 0.5f)});
}

Signal HiHat() {
  return synth::ApplyDecay(synth::FilteredNoise(0.05f, 302, 16000.0f, 7000.0f), 0.012f);
}

Signal Drums() {
  const Signal kick = Kick();
  const Signal snare = Snare();
  const Signal hat = HiHat();
  Signal out = synth::Silence(kMusicLoopSeconds);
  for (int bar = 0; bar < kMusicBars; ++bar) {
    const float start = static_cast<float>(bar) * kMusicBarSeconds;
    for (int eighth = 0; eighth < 8; ++eighth) {
      const float at = start + static_cast<float>(eighth) * kEighth;
      out = synth::Overlay(std::move(out), hat, at, eighth % 2 == 0 ? 0.35f : 0.2f);
    }
    out = synth::Overlay(std::move(out), kick, start, 1.0f);
    out = synth::Overlay(std::move(out), kick, start + 4 * kEighth, 0.9f);
    out = synth::Overlay(std::move(out), snare, start + 2 * kEighth, 0.7f);
    out = synth::Overlay(std::move(out), snare, start + 6 * kEighth, 0.7f);
    // A push into every fourth bar's turnaround.
    if (bar % 4 == 3) out = synth::Overlay(std::move(out), kick, start + 7 * kEighth, 0.7f);
  }
  return out;
}

Signal Bass() {
  // Root, root, octave, fifth, root, octave: a steady eighth-note drive. Each of the twelve
  // pitches is plucked once and reused, as a sampled bass would be.
  constexpr std::array<std::pair<int, int>, 6> kPattern = {
      {{0, 0}, {2, 0}, {3, 12}, {4, 7}, {6, 0}, {7, 12}}};
  std::map<int, Signal> plucks;
  std::uint32_t seed = 400;
  for (int root : kBassRoots) {
    for (int interval : {0, 7, 12}) {
      const int note = root + interval;
      Signal pluck = synth::Pluck(NoteHz(note), 0.4f, seed++, 0.994f);
      pluck = synth::ApplyDecay(synth::LowPass(std::move(pluck), 1500.0f), 0.2f);
      plucks.emplace(note, FadeEdges(std::move(pluck), 0.002f, 0.0f));
    }
  }
  Signal out = synth::Silence(kMusicLoopSeconds);
  for (int bar = 0; bar < kMusicBars; ++bar) {
    const int root = kBassRoots[static_cast<size_t>(bar % 4)];
    for (const auto& [eighth, interval] : kPattern) {
      const float at =
          static_cast<float>(bar) * kMusicBarSeconds + static_cast<float>(eighth) * kEighth;
      out = synth::Overlay(std::move(out), plucks.at(root + interval), at,
                           eighth == 0 ? 1.0f : 0.75f);
    }
  }
  return out;
}

Signal Pad() {
  // Root and fifth held through each bar, softly, for warmth under the pluck. The four chords
  // are made once and laid down four times each.
  std::array<Signal, kBassRoots.size()> chords;
  for (size_t i = 0; i < chords.size(); ++i) {
    const int root = kBassRoots[i] + 12;
    Signal chord = synth::Mix({synth::Oscillator({.waveform = synth::Waveform::kTriangle,
                                                  .startHz = NoteHz(root),
                                                  .seconds = kMusicBarSeconds}),
                               synth::Oscillator({.waveform = synth::Waveform::kTriangle,
                                                  .startHz = NoteHz(root + 7),
                                                  .seconds = kMusicBarSeconds,
                                                  .amplitude = 0.7f})});
    chords[i] = synth::ApplyAdsr(std::move(chord),
                                 {.attack = 0.3f, .decay = 0.5f, .sustain = 0.7f, .release = 0.6f});
  }
  Signal out = synth::Silence(kMusicLoopSeconds);
  for (int bar = 0; bar < kMusicBars; ++bar) {
    out = synth::Overlay(std::move(out), chords[static_cast<size_t>(bar) % chords.size()],
                         static_cast<float>(bar) * kMusicBarSeconds);
  }
  return out;
}

Signal Lead() {
  Signal out = synth::Silence(kMusicLoopSeconds);
  std::uint32_t seed = 500;
  int eighths = 0;
  for (const auto& bar : Melody()) {
    for (const Note& note : bar) {
      if (note.midi != kRest) {
        const float length = static_cast<float>(note.eighths) * kEighth + 0.25f;
        Signal pluck = synth::Pluck(NoteHz(note.midi), length, seed++, 0.997f);
        pluck = FadeEdges(synth::ApplyDecay(std::move(pluck), length * 0.6f), 0.002f, 0.0f);
        out = synth::Overlay(std::move(out), pluck, static_cast<float>(eighths) * kEighth);
      }
      eighths += note.eighths;
    }
  }
  // A dotted-eighth echo; the folding below carries its tail round to the start.
  return synth::Echo(std::move(out), 3.0f * kEighth / 2.0f, 0.3f, 2);
}

}  // namespace

Signal MusicLoop() {
  Signal mix = synth::Mix({synth::Gain(Drums(), 0.45f), synth::Gain(Bass(), 0.5f),
                           synth::Gain(Pad(), 0.1f), synth::Gain(Lead(), 0.5f)});
  // Folded before saturating, so the wrapped tails are bent exactly like the rest.
  Signal loop = synth::FoldIntoLoop(std::move(mix), kMusicLoopSeconds);
  return synth::Normalise(Saturate(std::move(loop), 2.0f), kMusicPeak);
}

}  // namespace dash::game::sound
