#pragma once

#include <vector>

#include "engine/physics/physics_system.h"
#include "game/items/item_script.h"

namespace dash::game {

// The flying Vortel ball: runs along the street the way it was released and kills every enemy it
// touches without stopping; the first kill sets it off ("Explosion" on its own animation).
class GreatVortelObject : public ItemScript {
 public:
  bool hasExplosion = false;
  std::vector<RaycastHit2D> hits;
  float rayLength = 0;
  Transform* rayOrigionObject = nullptr;
  // +1 toward the right, -1 toward the left.
  int movedirection = 1;

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void Remove();
  void DeActive();

  DASH_MESSAGES()
};

}  // namespace dash::game
