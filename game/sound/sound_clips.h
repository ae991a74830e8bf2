#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "game/sound/sound_clip_set.h"

namespace dash::game {

class SoundManager;

// Every sound of the game, synthesised in code at start-up: the 30 effects the sound manager
// names (the fields it shares with the manager), and one seamless music loop.
class SoundClips : public SoundClipSet {
 public:
  // Synthesises everything (tens of milliseconds in a release build).
  SoundClips();

  // One set for the whole process, made on first use; later scenes reuse the same clips. Waits
  // for the worker when SynthesiseInBackground started one.
  static const SoundClips& Shared();
  // Starts making the shared set on a worker thread, so a window can show its first frame
  // meanwhile. Headless runs never call it: they build their sounds in line, frame for frame the
  // same every run.
  static void SynthesiseInBackground();
  // The shared set once it is made; null while the worker is still at it.
  static const SoundClips* IfReady();
  // Whether SynthesiseInBackground was called.
  static bool InBackground();

  // Gives `manager` every effect clip and, on its object, the looping music source (added when
  // missing). Call it from the scene builder, before the manager's create hook runs.
  void Install(SoundManager& manager) const;

  // The 30 effects in the manager's field order, each named after its field.
  std::vector<Clip> Effects() const;

  Clip music;
};

}  // namespace dash::game
