#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// Sits on animated technique objects so that their clips' events can play sounds; every
// operation forwards to SoundManager::Instance and does nothing without one.
class SkillSoundEffectHelper : public Behaviour {
 public:
  DASH_MESSAGES()

  void MakeGorvashAttackSound();
  void MakeFennickSkillSound();
  void MakeMirethSound();
  void MakeMirethSound2();
  void MakeElkinSound();
  void MakeFireSound();
  void MakeWaterSound();
  void MakeHitSound();
  void MakeShadowCloneSound();
  void MakeWindSound();
  void MakeExplosionSound();
  void MakeEbrimVeylSound();
  void MakeStartJustuSound();
  void MakeKunaiSound();
};

}  // namespace dash::game
