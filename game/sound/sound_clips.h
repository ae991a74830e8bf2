#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace dash::game {

class SoundManager;

// Every sound of the game, synthesised in code at start-up: the 30 effects the sound manager
// names, and one seamless music loop. Field names match SoundManager's.
class SoundClips {
 public:
  using Clip = std::shared_ptr<const AudioClip>;

  // Synthesises everything (tens of milliseconds in a release build).
  SoundClips();

  // One set for the whole process, made on first use; later scenes reuse the same clips.
  static const SoundClips& Shared();

  // Gives `manager` every effect clip and, on its object, the looping music source (added when
  // missing). Call it from the scene builder, before the manager's create hook runs.
  void Install(SoundManager& manager) const;

  // The 30 effects in the manager's field order, each named after its field.
  std::vector<Clip> Effects() const;

  Clip hit1;
  Clip hit2;
  Clip hit3;
  Clip skill;
  Clip miss;
  Clip fire;
  Clip teleport;
  Clip click;
  Clip kunai;
  Clip yenthSkill;
  Clip coinSound;
  Clip skarn;
  Clip health;
  Clip reward;
  Clip kunaiDrop;
  Clip fennickSkill;
  Clip katumSound;
  Clip veylSound;
  Clip fennickSkill2;
  Clip sealSound;
  Clip waterSound;
  Clip bombSound;
  Clip waterExplosion;
  Clip handSealSound;
  Clip umbrix;
  Clip torvinShadowClone;
  Clip venkoSkillSound;
  Clip mirethSound;
  Clip mirethSound2;
  Clip elkinVeylEffect;
  Clip music;
};

}  // namespace dash::game
