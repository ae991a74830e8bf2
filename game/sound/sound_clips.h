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

  // One set for the whole process, made on first use; later scenes reuse the same clips.
  static const SoundClips& Shared();

  // Gives `manager` every effect clip and, on its object, the looping music source (added when
  // missing). Call it from the scene builder, before the manager's create hook runs.
  void Install(SoundManager& manager) const;

  // The 30 effects in the manager's field order, each named after its field.
  std::vector<Clip> Effects() const;

  Clip music;
};

}  // namespace dash::game
