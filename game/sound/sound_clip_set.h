#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"

namespace dash::game {

// The 30 effect clips the sound manager holds, in its field order. The manager and the set of
// synthesised clips both are one, so installing the clips is one assignment.
struct SoundClipSet {
  using Clip = std::shared_ptr<const AudioClip>;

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
};

}  // namespace dash::game
