#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"

namespace dash::game::art {

// Clip lengths (seconds) and event moments (fractions of their clip) of a walking enemy.
struct WalkerTimings {
  float running = 0.56f;
  float idle = 1.2f;
  float attack = 0.7f;
  float attackBlow = 0.5f;  // "CastAttack" fires here; "FinishAttack" at the clip's end
  float defend = 0.45f;
  float dying = 0.9f;
  // The end of "Dying" calls "RemoveAfterTime" with this many seconds; a negative value calls
  // "Remove" instead.
  float removeDelay = 0.5f;
  float stun = 0.8f;
};

// The walking enemy's controller: "Running" (loop, default), "Idle" (loop), "Attack"
// ("CastAttack" at the blow, "FinishAttack" at the end, holds), "Defend" (holds), "Dying"
// (holds; removal event at the end), "Stun" (loop).
class WalkerControllers {
 public:
  static std::shared_ptr<const AnimatorController> Make(const WalkerTimings& timings = {});
  static void AddBaseStates(AnimatorController& controller, const WalkerTimings& timings = {});
};

}  // namespace dash::game::art
