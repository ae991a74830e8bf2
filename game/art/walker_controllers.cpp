/*
 * Builds a walking enemy's animation states from timings and shares the result as a read-only
 * controller; AddBaseStates can also fill a controller that the caller goes on to extend.
 */
#include "game/art/walker_controllers.h"

#include <algorithm>

namespace dash::game::art {
namespace {

// Zero, negative and NaN lengths all become 0.01 seconds.
float Length(float seconds) { return seconds > 0.01f ? seconds : 0.01f; }
float Fraction(float f) { return std::clamp(f, 0.0f, 1.0f); }

}  // namespace

void WalkerControllers::AddBaseStates(AnimatorController& c, const WalkerTimings& t) {
  c.State("Running", Length(t.running)).Loop();
  c.State("Idle", Length(t.idle)).Loop();
  // Events are set in seconds, so the blow's fraction is multiplied by the clip length: 0.5 of 0.7
  // fires at 0.35.
  const float attack = Length(t.attack);
  c.State("Attack", attack)
      .Event(attack * Fraction(t.attackBlow), "CastAttack")
      .Event(attack, "FinishAttack");
  c.State("Defend", Length(t.defend));
  const float dying = Length(t.dying);
  if (t.removeDelay >= 0) {
    c.State("Dying", dying).Event(dying, "RemoveAfterTime", t.removeDelay);
  } else {
    c.State("Dying", dying).Event(dying, "Remove");
  }
  c.State("Stun", Length(t.stun)).Loop();
  // A default chosen by the caller beforehand is kept.
  if (c.defaultState.empty()) c.Default("Running");
}

std::shared_ptr<const AnimatorController> WalkerControllers::Make(const WalkerTimings& timings) {
  AnimatorController c;
  AddBaseStates(c, timings);
  return std::move(c).Share();
}

}  // namespace dash::game::art
