#pragma once

#include <string>

#include "engine/animation/animator_controller.h"

namespace dash::game::test {

// When a test fighter's blow lands, into each strike clip.
inline constexpr float kFighterBlowTime = 0.1f;

// The clips every test fighter plays, as the fighter scenes name them: idle, the dash, `attacks`
// strikes whose blow lands at kFighterBlowTime, and dying. A world adds its technique clips.
inline void AddFighterClips(AnimatorController& c, int attacks = 3) {
  c.State("Idle", 1).Loop();
  c.State("Move", 0.5f).Loop();
  for (int n = 1; n <= attacks; ++n) {
    c.State("Attack" + std::to_string(n), 0.3f).Event(kFighterBlowTime, "Attack");
  }
  c.State("Die", 1);
}

}  // namespace dash::game::test
