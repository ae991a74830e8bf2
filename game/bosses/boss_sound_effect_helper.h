#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// Sound hooks for boss clips; each forwards to one sound of the sound manager.
class BossSoundEffectHelper : public Behaviour {
 public:
  void MakeHandSealSound();
  void MakeWaterSound();
  void MakeThrowSound();
  void MakeVenkoSound();
  void MakeTeleportSound();
  void MakeSealSound();
  void MakeHitSound();

  DASH_MESSAGES()
};

}  // namespace dash::game
