#include "game/sound/effect_recipes.h"

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

namespace dash::game::sound {
namespace {

using synth::Adsr;
using synth::Sweep;
using synth::Waveform;

float SecondsOf(const Signal& s) { return static_cast<float>(s.size()) / kSampleRate; }

Signal Wave(Waveform waveform, float hz, float endHz, float seconds, float amplitude = 1.0f) {
  return synth::Oscillator({.waveform = waveform,
                            .startHz = hz,
                            .endHz = endHz,
                            .sweep = Sweep::kExponential,
                            .seconds = seconds,
                            .amplitude = amplitude});
}
Signal Sine(float hz, float endHz, float seconds) {
  return Wave(Waveform::kSine, hz, endHz, seconds);
}

Signal Noise(float seconds, std::uint32_t seed, float lowPassHz, float highPassHz = 0.0f) {
  return synth::FilteredNoise(seconds, seed, lowPassHz, highPassHz);
}

Signal Decayed(Signal s, float timeConstant) {
  return synth::ApplyDecay(std::move(s), timeConstant);
}

// Rises over `attack` seconds, then falls to silence at the very end.
Signal Swell(Signal s, float attack) {
  const float rest = std::max(0.0f, SecondsOf(s) - attack);
  return synth::ApplyAdsr(std::move(s),
                          {.attack = attack, .decay = rest, .sustain = 0.0f, .release = 0.0f});
}

Signal Shaped(Signal s, const Adsr& envelope) { return synth::ApplyAdsr(std::move(s), envelope); }

Signal At(Signal base, const Signal& layer, float seconds, float gain = 1.0f) {
  return synth::Overlay(std::move(base), layer, seconds, gain);
}

// A noise band whose top opens up (or closes) over its length: the air of a fast movement.
Signal Whoosh(float seconds, std::uint32_t seed, float fromHz, float toHz, float highPassHz,
              float attack) {
  Signal air = SweptLowPass(synth::WhiteNoise(seconds, seed), fromHz, toHz, 2);
  return Swell(synth::HighPass(synth::Normalise(std::move(air)), highPassHz), attack);
}

// A low sine that drops in pitch: the body of any impact.
Signal Thump(float fromHz, float toHz, float seconds, float timeConstant) {
  return Decayed(Sine(fromHz, toHz, seconds), timeConstant);
}

// Every effect but the hits: below the hits' peak and never felt louder than them.
Signal Effect(Signal s, float peak) {
  return LimitLoudness(Finish(std::move(s), peak), kEffectLoudness);
}

}  // namespace

Signal Hit1() {
  // A body punch: a falling low thump under a short snap.
  Signal body = Thump(160.0f, 55.0f, 0.28f, 0.07f);
  Signal snap = Decayed(Noise(0.05f, 11, 5000.0f, 800.0f), 0.012f);
  return Finish(synth::Mix({body, synth::Gain(snap, 0.6f)}), kHitPeak);
}

Signal Hit2() {
  // A slap: mostly bright crack, a little mid-range knock.
  Signal crack = Decayed(Noise(0.2f, 21, 9000.0f, 1800.0f), 0.045f);
  Signal knock = Decayed(Wave(Waveform::kTriangle, 520.0f, 180.0f, 0.15f), 0.05f);
  return Finish(synth::Mix({crack, knock}), kHitPeak);
}

Signal Hit3() {
  // A heavy blow: a buzzy low body with a crunch, longer than the other two.
  Signal body = Decayed(synth::LowPass(Wave(Waveform::kSquare, 110.0f, 40.0f, 0.4f), 900.0f), 0.1f);
  Signal sub = Thump(70.0f, 35.0f, 0.4f, 0.12f);
  Signal crunch = Decayed(Noise(0.15f, 31, 2500.0f, 200.0f), 0.04f);
  return Finish(synth::Mix({body, sub, synth::Gain(crunch, 0.8f)}), kHitPeak);
}

Signal Skill() {
  // Power gathering upward, then landing with a boom and a crack.
  Signal rise = Swell(synth::LowPass(Wave(Waveform::kSaw, 110.0f, 440.0f, 0.3f), 2500.0f), 0.25f);
  Signal boom = Thump(100.0f, 38.0f, 0.35f, 0.1f);
  Signal crack = Decayed(Noise(0.12f, 101, 6000.0f, 600.0f), 0.02f);
  Signal out = synth::Gain(rise, 0.5f);
  out = At(std::move(out), boom, 0.25f);
  out = At(std::move(out), crack, 0.25f, 0.6f);
  return Effect(std::move(out), 0.88f);
}

Signal Miss() { return Effect(Whoosh(0.35f, 41, 400.0f, 3500.0f, 250.0f, 0.12f), 0.8f); }

Signal Fire() {
  // A low roar with wood-fire snaps on top.
  Signal roar = Shaped(Noise(0.9f, 61, 1200.0f, 150.0f),
                       {.attack = 0.1f, .decay = 0.3f, .sustain = 0.6f, .release = 0.4f});
  Signal snaps = Crackle(0.9f, 40.0f, 62, 6000.0f);
  return Effect(synth::Mix({synth::Gain(roar, 0.6f), synth::Normalise(snaps, 0.9f)}), 0.8f);
}

Signal Teleport() {
  // A fast upward zip with a glassy overtone, echoed as if it vanished into the distance.
  Signal zip = Shaped(Sine(250.0f, 3000.0f, 0.25f),
                      {.attack = 0.01f, .decay = 0.2f, .sustain = 0.3f, .release = 0.04f});
  Signal glass = Shaped(Wave(Waveform::kTriangle, 500.0f, 6000.0f, 0.25f, 0.3f),
                        {.attack = 0.01f, .decay = 0.2f, .sustain = 0.3f, .release = 0.04f});
  return Effect(synth::Echo(synth::Mix({zip, glass}), 0.06f, 0.45f, 3), 0.75f);
}

Signal Click() {
  Signal tick = Decayed(Wave(Waveform::kSquare, 2400.0f, 0.0f, 0.1f), 0.006f);
  Signal edge = Decayed(Noise(0.1f, 51, 12000.0f, 3000.0f), 0.003f);
  return Effect(synth::Mix({tick, synth::Gain(edge, 0.5f)}), 0.6f);
}

Signal Kunai() {
  // The swish of a thrown blade and the ring of its steel.
  Signal swish = Whoosh(0.25f, 71, 2000.0f, 9000.0f, 1500.0f, 0.04f);
  Signal ring =
      Bell(3150.0f, 0.3f, {{1.0f, 1.0f, 0.08f}, {1.5f, 0.6f, 0.06f}, {2.19f, 0.3f, 0.04f}});
  return Effect(At(std::move(swish), ring, 0.05f, 0.5f), 0.8f);
}

Signal YenthSkill() {
  // A palm blast: a short inhale, then air thrown out with a low thump.
  Signal inhale = Swell(synth::LowPass(Wave(Waveform::kSaw, 220.0f, 660.0f, 0.1f), 2000.0f), 0.09f);
  Signal blast = Decayed(
      synth::HighPass(SweptLowPass(synth::WhiteNoise(0.45f, 81), 3000.0f, 300.0f, 2), 100.0f),
      0.15f);
  Signal thump = Thump(120.0f, 45.0f, 0.4f, 0.1f);
  Signal out = synth::Gain(inhale, 0.3f);
  out = At(std::move(out), synth::Normalise(blast), 0.1f, 0.8f);
  out = At(std::move(out), thump, 0.1f);
  return Effect(std::move(out), 0.85f);
}

Signal CoinSound() {
  // The classic bright two-note chime, the second note a fourth above and ringing on.
  auto note = [](float hz, float seconds, float timeConstant) {
    Signal tone =
        synth::Mix({Sine(hz, 0.0f, seconds), synth::Gain(Sine(2.0f * hz, 0.0f, seconds), 0.3f)});
    return Decayed(std::move(tone), timeConstant);
  };
  Signal out = note(988.0f, 0.12f, 0.05f);
  out = At(std::move(out), note(1319.0f, 0.42f, 0.15f), 0.08f);
  return Effect(std::move(out), 0.75f);
}

Signal Skarn() {
  // Lightning: hiss stuttering on and off, dense snaps and a mains-like buzz.
  Signal hiss = Multiply(Noise(0.8f, 121, 12000.0f, 2500.0f), RandomGate(0.8f, 122, 0.1f));
  Signal snaps = synth::Normalise(Crackle(0.8f, 220.0f, 123, 16000.0f));
  Signal buzz = synth::LowPass(Wave(Waveform::kSquare, 60.0f, 0.0f, 0.8f), 3000.0f);
  buzz = Multiply(std::move(buzz), RandomGate(0.8f, 124, 0.0f));
  Signal out = synth::Mix({hiss, synth::Gain(snaps, 0.8f), synth::Gain(buzz, 0.3f)});
  return Effect(Decayed(std::move(out), 0.3f), 0.8f);
}

Signal Health() {
  // A gentle rising major arpeggio.
  Signal out;
  const float notes[] = {NoteHz(72), NoteHz(76), NoteHz(79), NoteHz(84)};
  for (int i = 0; i < 4; ++i) {
    Signal tone = Shaped(Wave(Waveform::kTriangle, notes[i], 0.0f, 0.2f),
                         {.attack = 0.005f, .decay = 0.05f, .sustain = 0.5f, .release = 0.12f});
    out = At(std::move(out), tone, 0.08f * static_cast<float>(i));
  }
  return Effect(std::move(out), 0.7f);
}

Signal Reward() {
  // Plucked run up to a held major chord: a small fanfare.
  Signal out;
  const int run[] = {67, 72, 76, 79};
  for (int i = 0; i < 4; ++i) {
    Signal pluck =
        Decayed(synth::Pluck(NoteHz(run[i]), 0.45f, 131u + static_cast<std::uint32_t>(i)), 0.2f);
    out = At(std::move(out), pluck, 0.1f * static_cast<float>(i));
  }
  Signal chord;
  for (int note : {72, 76, 79, 84}) {
    chord = At(std::move(chord), Wave(Waveform::kTriangle, NoteHz(note), 0.0f, 0.75f, 0.5f), 0.0f);
  }
  chord = Shaped(Tremolo(std::move(chord), 6.0f, 0.2f),
                 {.attack = 0.02f, .decay = 0.1f, .sustain = 0.7f, .release = 0.45f});
  out = At(std::move(out), chord, 0.45f, 0.6f);
  return Effect(std::move(out), 0.8f);
}

Signal KunaiDrop() {
  // A small metal clink.
  Signal clink =
      Bell(1850.0f, 0.18f, {{1.0f, 1.0f, 0.03f}, {1.6f, 0.6f, 0.025f}, {2.38f, 0.4f, 0.02f}});
  Signal string = Decayed(synth::Pluck(1200.0f, 0.18f, 141, 0.99f), 0.05f);
  return Effect(synth::Mix({clink, synth::Gain(string, 0.4f)}), 0.7f);
}

Signal FennickSkill() {
  // A dash too fast to see: a sharp whoosh that ends on a strike.
  Signal dash = Whoosh(0.2f, 151, 800.0f, 8000.0f, 500.0f, 0.15f);
  Signal crack = Decayed(Noise(0.25f, 152, 7000.0f, 1000.0f), 0.04f);
  Signal knock = Thump(300.0f, 80.0f, 0.25f, 0.06f);
  Signal out = At(std::move(dash), crack, 0.15f, 0.8f);
  out = At(std::move(out), knock, 0.15f, 0.7f);
  return Effect(std::move(out), 0.85f);
}

Signal KatumSound() {
  // A fire ball taking shape: a roar whose top opens up, over a low rumble.
  const Adsr grow{.attack = 0.35f, .decay = 0.25f, .sustain = 0.6f, .release = 0.4f};
  Signal roar =
      synth::HighPass(SweptLowPass(synth::WhiteNoise(1.0f, 161), 300.0f, 4000.0f, 2), 100.0f);
  roar = Shaped(synth::Normalise(std::move(roar)), grow);
  Signal rumble = Shaped(synth::LowPass(Wave(Waveform::kSaw, 70.0f, 0.0f, 1.0f), 400.0f), grow);
  Signal snaps = synth::Normalise(Crackle(1.0f, 25.0f, 162, 5000.0f), 0.6f);
  return Effect(synth::Mix({roar, synth::Gain(rumble, 0.5f), snaps}), 0.85f);
}

Signal VeylSound() {
  // An eerie beating pair of voices, shimmering and echoing.
  Signal a = VoiceTone(
      {.hz = 740.0f, .seconds = 0.85f, .vibratoHz = 6.0f, .vibratoDepth = 0.02f, .second = 0.2f});
  Signal b = VoiceTone({.hz = 746.0f, .seconds = 0.85f, .vibratoHz = 4.5f, .vibratoDepth = 0.015f});
  Signal pair = Tremolo(synth::Mix({a, synth::Gain(b, 0.7f)}), 9.0f, 0.4f);
  pair =
      Shaped(std::move(pair), {.attack = 0.15f, .decay = 0.2f, .sustain = 0.6f, .release = 0.4f});
  return Effect(synth::Echo(std::move(pair), 0.12f, 0.35f, 2), 0.7f);
}

Signal FennickSkill2() {
  // Charging up in pitch, then bursting.
  Signal charge = Shaped(synth::LowPass(Wave(Waveform::kSquare, 180.0f, 900.0f, 0.5f), 3000.0f),
                         {.attack = 0.05f, .decay = 0.4f, .sustain = 0.5f, .release = 0.05f});
  Signal burst = Decayed(Noise(0.2f, 171, 6000.0f, 400.0f), 0.05f);
  Signal out =
      At(synth::Gain(charge, 0.6f), Whoosh(0.5f, 172, 500.0f, 5000.0f, 300.0f, 0.45f), 0.0f, 0.3f);
  out = At(std::move(out), burst, 0.5f);
  return Effect(std::move(out), 0.85f);
}

Signal SealSound() {
  // A small gong: inharmonic partials, a slow beat between the two lowest, a soft mallet.
  Signal gong = Bell(196.0f, 1.2f,
                     {{1.0f, 1.0f, 0.6f},
                      {1.008f, 0.6f, 0.55f},
                      {1.48f, 0.5f, 0.4f},
                      {2.0f, 0.6f, 0.35f},
                      {2.76f, 0.4f, 0.25f},
                      {3.9f, 0.25f, 0.15f},
                      {5.4f, 0.15f, 0.1f}});
  Signal mallet = Decayed(Noise(0.05f, 181, 2000.0f), 0.01f);
  return Effect(synth::Mix({gong, synth::Gain(mallet, 0.3f)}), 0.8f);
}

Signal WaterSound() {
  Signal bubbles = Bubbles(0.9f, 22, 191, 400.0f, 1400.0f);
  Signal flow = Shaped(Noise(0.9f, 192, 900.0f, 150.0f),
                       {.attack = 0.1f, .decay = 0.2f, .sustain = 0.7f, .release = 0.3f});
  return Effect(synth::Mix({synth::Normalise(bubbles), synth::Gain(flow, 0.25f)}), 0.75f);
}

Signal BombSound() {
  // A noise blast with a deep thump, a first crack and falling debris.
  Signal blast = Decayed(Noise(1.1f, 201, 1200.0f, 30.0f), 0.25f);
  Signal thump = Thump(80.0f, 28.0f, 0.6f, 0.18f);
  Signal crack = Decayed(Noise(0.06f, 202, 5000.0f), 0.01f);
  Signal debris = Decayed(synth::Normalise(Crackle(1.1f, 15.0f, 203, 3000.0f)), 0.35f);
  return Effect(synth::Mix({blast, synth::Gain(thump, 1.2f), synth::Gain(crack, 0.5f),
                            synth::Gain(debris, 0.3f)}),
                0.9f);
}

Signal WaterExplosion() {
  // A big splash: bright spray, a dull knock and bubbles rising after it.
  Signal spray = Decayed(Noise(0.9f, 211, 5000.0f, 500.0f), 0.2f);
  Signal knock = Thump(110.0f, 45.0f, 0.3f, 0.08f);
  Signal bubbles = Decayed(synth::Normalise(Bubbles(0.8f, 18, 212, 500.0f, 2000.0f)), 0.4f);
  Signal out = synth::Mix({spray, synth::Gain(knock, 0.6f)});
  out = At(std::move(out), bubbles, 0.1f, 0.5f);
  return Effect(std::move(out), 0.85f);
}

Signal HandSealSound() {
  // Three quick hand claps, each a little differently pitched.
  Signal out;
  const float knocks[] = {900.0f, 1100.0f, 800.0f};
  for (int i = 0; i < 3; ++i) {
    Signal clap =
        Decayed(Noise(0.06f, 221u + static_cast<std::uint32_t>(i), 4500.0f, 900.0f), 0.01f);
    Signal wood = Decayed(Sine(knocks[i], 0.0f, 0.06f), 0.015f);
    out = At(std::move(out), synth::Mix({clap, synth::Gain(wood, 0.4f)}),
             0.1f * static_cast<float>(i));
  }
  out.resize(static_cast<size_t>(synth::FramesFor(0.35f)), 0.0f);
  return Effect(std::move(out), 0.75f);
}

Signal Umbrix() {
  // Black flame: a dark, low roar that throbs.
  // Steep filters: one pole would leave too much hiss and buzz for a sound this dark.
  Signal roar = SweptLowPass(synth::WhiteNoise(1.0f, 231), 450.0f, 450.0f, 3);
  roar = Shaped(synth::Normalise(synth::HighPass(std::move(roar), 40.0f)),
                {.attack = 0.25f, .decay = 0.2f, .sustain = 0.7f, .release = 0.45f});
  Signal drone = SweptLowPass(synth::Mix({Wave(Waveform::kSaw, 55.0f, 0.0f, 1.0f),
                                          Wave(Waveform::kSaw, 55.8f, 0.0f, 1.0f)}),
                              300.0f, 300.0f, 3);
  drone = Shaped(Tremolo(std::move(drone), 7.0f, 0.6f),
                 {.attack = 0.25f, .decay = 0.2f, .sustain = 0.7f, .release = 0.45f});
  Signal snaps = synth::Normalise(Crackle(1.0f, 12.0f, 232, 1000.0f), 0.15f);
  return Effect(synth::Mix({roar, synth::Gain(drone, 0.5f), snaps}), 0.8f);
}

Signal TorvinShadowClone() {
  // A puff of smoke: a soft burst of noise with a falling pop.
  Signal puff = Shaped(Noise(0.5f, 241, 3500.0f, 400.0f),
                       {.attack = 0.01f, .decay = 0.15f, .sustain = 0.25f, .release = 0.3f});
  Signal pop = Decayed(Sine(700.0f, 180.0f, 0.3f), 0.08f);
  return Effect(synth::Mix({puff, synth::Gain(pop, 0.5f)}), 0.8f);
}

Signal VenkoSkillSound() {
  // A whine climbing to breaking point, then the explosion.
  Signal whine = Shaped(synth::LowPass(Wave(Waveform::kSaw, 300.0f, 1500.0f, 0.55f), 4000.0f),
                        {.attack = 0.05f, .decay = 0.5f, .sustain = 0.8f, .release = 0.0f});
  Signal blast = Decayed(Noise(0.65f, 251, 2000.0f, 40.0f), 0.18f);
  Signal thump = Thump(90.0f, 30.0f, 0.5f, 0.15f);
  Signal out = synth::Gain(whine, 0.45f);
  out = At(std::move(out), blast, 0.55f);
  out = At(std::move(out), thump, 0.55f);
  return Effect(std::move(out), 0.9f);
}

namespace {

// A breathy flute phrase: one voice per note, joined end to end, with air noise throughout.
Signal FlutePhrase(std::initializer_list<std::pair<int, float>> notes, std::uint32_t seed) {
  std::vector<Signal> parts;
  float total = 0.0f;
  for (const auto& [note, seconds] : notes) {
    Signal tone = VoiceTone({.hz = NoteHz(note),
                             .seconds = seconds,
                             .vibratoHz = 5.5f,
                             .vibratoDepth = 0.006f,
                             .second = 0.25f,
                             .third = 0.08f});
    parts.push_back(Shaped(std::move(tone),
                           {.attack = 0.04f, .decay = 0.05f, .sustain = 0.8f, .release = 0.08f}));
    total += seconds;
  }
  Signal phrase = synth::Concat(parts);
  Signal breath = Shaped(Noise(total, seed, 4000.0f, 1500.0f),
                         {.attack = 0.04f, .decay = 0.1f, .sustain = 0.6f, .release = 0.1f});
  return synth::Mix({phrase, synth::Gain(breath, 0.08f)});
}

}  // namespace

Signal MirethSound() {
  return Effect(FlutePhrase({{76, 0.3f}, {79, 0.3f}, {81, 0.4f}}, 261), 0.75f);
}

Signal MirethSound2() {
  return Effect(FlutePhrase({{81, 0.25f}, {79, 0.25f}, {76, 0.25f}, {74, 0.45f}}, 262), 0.75f);
}

Signal ElkinVeylEffect() {
  // A high, fluttering shimmer with a sparkle of air, echoing.
  Signal shimmer =
      synth::Mix({Sine(1568.0f, 0.0f, 0.7f), synth::Gain(Sine(2093.0f, 0.0f, 0.7f), 0.7f),
                  synth::Gain(Sine(2637.0f, 0.0f, 0.7f), 0.5f)});
  shimmer = Shaped(Tremolo(std::move(shimmer), 14.0f, 0.7f),
                   {.attack = 0.05f, .decay = 0.2f, .sustain = 0.5f, .release = 0.3f});
  Signal sparkle = Decayed(Noise(0.2f, 271, 14000.0f, 6000.0f), 0.05f);
  Signal out = synth::Mix({shimmer, synth::Gain(sparkle, 0.3f)});
  return Effect(synth::Echo(std::move(out), 0.1f, 0.4f, 2), 0.7f);
}

}  // namespace dash::game::sound
