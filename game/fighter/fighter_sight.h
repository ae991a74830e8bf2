#pragma once

#include <vector>

#include "engine/core/ref.h"
#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"

namespace dash::game {

class Health;

// The look every enemy takes each frame: is the fighter (the object tagged "Player") on this ray,
// as RaycastAll over the same layers would see it? Only the boxes of the fighter and of what stands
// in for it are tested, so a look costs the same in a crowd of any size.
class FighterSight {
 public:
  // Fills `hits` with the hits on the fighter and its stand-ins, nearest first (empty when none
  // is on the ray): the other colliders on the ray are of no interest to a look for the fighter.
  static bool Look(Vec2 origin, Vec2 direction, float length, std::vector<RaycastHit2D>& hits,
                   uint32_t layerMask = Physics2D::DefaultRaycastLayers);

  // A decoy tagged "Player" with a health of its own (a water clone): enemies see and strike it
  // as they would the fighter, for as long as it lives.
  static void AddStandIn(Health& standIn);

 private:
  static inline std::vector<Ref<Health>> standIns_;
};

}  // namespace dash::game
