#pragma once

#include "game/fighter/attack_script.h"

namespace dash::game {

// The fighter's strike in the tutorial: no tap handling of its own (the tutorial strikes for the
// player once the right half is tapped); R still reloads the scene.
class AttackScriptInTutorial : public AttackScript {
 public:
  AttackScriptInTutorial();

  void Update() override;
};

}  // namespace dash::game
