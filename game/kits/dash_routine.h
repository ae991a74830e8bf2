#pragma once

#include <functional>
#include <vector>

#include "engine/core/routine.h"
#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"

namespace dash {
class Collider2D;
}  // namespace dash

namespace dash::game {

class AbstractAction;

// The dashing component's own fields that the dash reads and writes, so that each kit keeps
// them under the names its clips and other components know.
struct DashProgress {
  bool& stopMove;
  bool& hasAttacked;
  std::vector<RaycastHit2D>& hits;
};

struct DashRules {
  Vec3 target;
  // Units per second of scaled time.
  float speed = 0;
  // The ray reaches this far beyond the fighter's half-width.
  float reach = 0;
  // An enemy on the ray for which this says false is dashed through; empty stops at any enemy.
  std::function<bool(const Collider2D&)> stopsAt;
  // Played when an enemy stops the dash, or at the target when nobody did; never for a fighter
  // that died on the way.
  std::function<void()> strike;
};

// The high-speed dash several kits share: `mover` (a component on the fighter) is carried toward
// the target along the ground, casting the shared detection ray ahead every frame, until it
// arrives, meets an enemy or dies. Start it as a routine of `mover`.
Routine DashRoutine(AbstractAction& mover, DashProgress progress, DashRules rules);

}  // namespace dash::game
