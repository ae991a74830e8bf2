#pragma once

#include <cstdint>
#include <initializer_list>

#include "engine/audio/synth.h"

// Shaping tools the game's sound recipes need beyond engine/audio/synth.h: gliding filters,
// vibrato voices, bells, crackles and bubbles. Deterministic like the synth: noise from seeds.
namespace dash::game::sound {

using synth::Signal;

// Sample-by-sample product; as long as the shorter input.
Signal Multiply(Signal signal, const Signal& by);
// One-pole low-pass whose cutoff glides exponentially across the signal; more poles, steeper.
Signal SweptLowPass(Signal signal, float startHz, float endHz, int poles = 1);
// Amplitude wobble: gain swings between 1 - depth and 1 at `rateHz`.
Signal Tremolo(Signal signal, float rateHz, float depth);
// Normalises, then bends through (nearly) tanh(drive * x): rounds off the rare peaks so the body of
// a mix can sit louder.
Signal Saturate(Signal signal, float drive);
// Short fades at both ends so no clip starts or stops on a click.
Signal FadeEdges(Signal signal, float inSeconds = 0.002f, float outSeconds = 0.006f);
// FadeEdges then Normalise to `peak`: the last step of every effect.
Signal Finish(Signal signal, float peak);
// How loud a sound feels: the highest RMS level over any 50 ms stretch of it.
float Loudness(const Signal& signal);
// Scales down (never up) so Loudness is at most `ceiling`.
Signal LimitLoudness(Signal signal, float ceiling);

// A sine voice with vibrato (depth as a fraction of the pitch) and soft overtones.
struct Voice {
  float hz = 440.0f;
  float seconds = 0.3f;
  float vibratoHz = 5.5f;
  float vibratoDepth = 0.006f;
  float second = 0.0f;  // level of the 2nd harmonic
  float third = 0.0f;   // level of the 3rd harmonic
};
Signal VoiceTone(const Voice& voice);

// An inharmonic struck tone: each partial a frequency ratio, a level and a decay time constant.
struct Partial {
  float ratio;
  float level;
  float decaySeconds;
};
Signal Bell(float hz, float seconds, std::initializer_list<Partial> partials);

// Sparse random snaps: `perSecond` tiny noise bursts of random level, low-passed.
Signal Crackle(float seconds, float perSecond, std::uint32_t seed, float lowPassHz);
// `count` water bubbles: short sine chirps that rise, at random times and pitches in the range.
Signal Bubbles(float seconds, int count, std::uint32_t seed, float lowHz, float highHz);
// Random steps of level between `floor` and 1, each lasting 5 to 25 ms: the stutter of sparks.
Signal RandomGate(float seconds, std::uint32_t seed, float floor);

// Equal-tempered pitch of a MIDI note (69 = A4 = 440 Hz).
float NoteHz(int midiNote);

}  // namespace dash::game::sound
