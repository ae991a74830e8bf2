#pragma once

#include <memory>

#include "engine/animation/animator_controller.h"

namespace dash::game::art {

// Clip lengths (seconds) and event moments (fractions of their clip) of the fighter's base
// states. The attack blow comes early so a strike lands right after the dash stops.
struct FighterTimings {
  float idle = 1.6f;
  float move = 0.3f;
  float attack = 0.34f;
  float attackBlow = 0.3f;  // "Attack" fires here
  float die = 0.9f;
  float throwClip = 0.4f;
  float throwRelease = 0.4f;  // "ThrowItem" fires here
  float fastMove = 0.24f;
  float defend = 0.5f;
};

// The fighter's animation controller: "Idle" (loop, default), "Move" (loop), "Attack1" ..
// "Attack<attackCount>" (each calls "Attack" at its blow and holds its last frame), "Die"
// (holds), "Throw" (calls "ThrowItem" at the release, holds), "FastMove" (loop), "Defend"
// (holds). Nothing returns to "Idle" by itself: the game plays it.
class FighterControllers {
 public:
  static std::shared_ptr<const AnimatorController> Make(int attackCount,
                                                        const FighterTimings& timings = {});
  // The same states added to a controller that a kit extends with its own states.
  static void AddBaseStates(AnimatorController& controller, int attackCount,
                            const FighterTimings& timings = {});
};

}  // namespace dash::game::art
