#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// A summoned creature's effect switch: its clip brings out the creature's effect, and at its end
// puts away the creature together with that effect.
class OcSenScript : public Behaviour {
 public:
  GameObject* skillEffect = nullptr;
  GameObject* ocSen = nullptr;

  void ShowSkillEffect();
  void HideOcSen();

  DASH_MESSAGES()
};

}  // namespace dash::game
