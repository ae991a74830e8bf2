#pragma once

#include "game/skills/skill_two_side.h"

namespace dash {
class GameObject;
}  // namespace dash

namespace dash::game {

// A two-sided technique that slows time (a kit's slow-time technique), as the fighter's mediator
// and the countdown that times the dilation see it: they sit below the kits.
class TimeDilationSkill : public SkillTwoSide {
 public:
  // Shown while the time is slowed, or null.
  virtual GameObject* DilationEffect() const = 0;
  // The countdown was hidden: the technique takes taps again.
  virtual void CountdownHidden() = 0;
  // The countdown reached zero: the fighter's mediator ends the dilation.
  virtual void CountdownEnded() = 0;
};

}  // namespace dash::game
