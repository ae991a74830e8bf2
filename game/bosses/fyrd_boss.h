#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/prefab.h"

namespace dash::game {

// The gate caller's technique on its boss object: the two halves appear either side of the
// fighter, the left half calls the gate, and the technique's end clears them away.
class FyrdBoss : public Behaviour {
 public:
  // How far either side of the fighter the halves stand.
  static constexpr float kHalfOffset = 2.4f;

  Prefab leftFyrd;
  Prefab rightFyrd;

  // Animation events of the technique clip.
  void GenFyrd();
  void DissappearGate();

  DASH_MESSAGES()
};

}  // namespace dash::game
