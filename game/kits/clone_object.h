#pragma once

#include <vector>

#include "engine/physics/physics_system.h"
#include "game/items/item_script.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

// A water clone standing in the street: it does not move and its contacts do nothing; once it
// bursts (CloneObjectHealth) it kills every enemy on a line along its own +x, every frame, until
// its clip removes it.
class CloneObject : public ItemScript {
 public:
  bool hasExplosion = false;
  float skillLength = 0;
  std::vector<RaycastHit2D> hits;
  Transform* rayOrigionPoint = nullptr;

  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void Remove();
  void DeActive();

  DASH_MESSAGES()
};

}  // namespace dash::game
