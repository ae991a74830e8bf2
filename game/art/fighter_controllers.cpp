/*
 * Builds the fighter's animator states from a set of timings, turning event moments given as
 * fractions of a clip into seconds. Make fills an empty controller through AddBaseStates and
 * shares it as const; a kit can call AddBaseStates on its own controller instead.
 */
#include "game/art/fighter_controllers.h"

#include <algorithm>
#include <string>

#include "engine/core/log.h"

namespace dash::game::art {
namespace {

// A clip must have some length and its events must fall inside it.
float Length(float seconds) { return seconds > 0.01f ? seconds : 0.01f; }
float Fraction(float f) { return std::clamp(f, 0.0f, 1.0f); }

}  // namespace

void FighterControllers::AddBaseStates(AnimatorController& c, int attackCount,
                                       const FighterTimings& t) {
  if (attackCount < 1) {
    LogLine("FighterControllers: attack count " + std::to_string(attackCount) +
            " is below 1; making one attack state");
    attackCount = 1;
  }
  c.State("Idle", Length(t.idle)).Loop();
  c.State("Move", Length(t.move)).Loop();
  const float attack = Length(t.attack);
  for (int n = 1; n <= attackCount; ++n) {
    // The fraction is taken of the floored length, so the event stays inside the clip: by default
    // the blow falls at 0.34 * 0.3 = 0.102 s.
    c.State("Attack" + std::to_string(n), attack).Event(attack * Fraction(t.attackBlow), "Attack");
  }
  c.State("Die", Length(t.die));
  const float throwClip = Length(t.throwClip);
  c.State("Throw", throwClip).Event(throwClip * Fraction(t.throwRelease), "ThrowItem");
  c.State("FastMove", Length(t.fastMove)).Loop();
  c.State("Defend", Length(t.defend));
  // A default the caller has already set is kept.
  if (c.defaultState.empty()) c.Default("Idle");
}

std::shared_ptr<const AnimatorController> FighterControllers::Make(int attackCount,
                                                                   const FighterTimings& timings) {
  AnimatorController c;
  AddBaseStates(c, attackCount, timings);
  return std::move(c).Share();
}

}  // namespace dash::game::art
