#pragma once

#include "game/bosses/boss.h"

namespace dash::game {

// The tutorial's boss: the arrow sequence of a run with the tutorial's lines. Its death and its
// departure only move the tutorial on (a departure to a fresh try of the same step); no drop,
// score or level change.
class BossInTutorial : public Boss {
 public:
  // Seconds the body stays after its dying or departure clip asks for its removal.
  static constexpr float kRemoveDelay = 1;

  using Boss::DyingBySkill;
  // The sequence failed: "Oops!", then the boss's technique and departure.
  void SKillAttack() override;
  // The finishing technique reached it: "Awesome!" and the death, nothing else.
  void DyingBySkill() override;
  // Called by the dying and the departure clips: the tutorial moves on (or tries the boss again
  // after a departure), the body goes later.
  void RemoveAfterTime(float time) override;
  // No level to advance and no control panel to bring back in the tutorial.
  void ProcessWhenFinishFaceBoss();

  DASH_MESSAGES()
};

}  // namespace dash::game
