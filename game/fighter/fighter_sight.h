#pragma once

#include <vector>

#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"

namespace dash::game {

// The look every enemy takes each frame: is the fighter (the object tagged "Player") on this ray,
// as RaycastAll over the same layers would see it? Only the fighter's own box is tested, so a look
// costs the same in a crowd of any size.
class FighterSight {
 public:
  // Fills `hits` with the fighter's hit alone (empty when the fighter is not on the ray): the other
  // colliders on the ray are of no interest to a look for the fighter.
  static bool Look(Vec2 origin, Vec2 direction, float length, std::vector<RaycastHit2D>& hits,
                   uint32_t layerMask = Physics2D::DefaultRaycastLayers);
};

}  // namespace dash::game
