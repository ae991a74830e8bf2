#pragma once

#include "game/items/item_script.h"

namespace dash::game {

// A released water dragon: swims along its own +x like a thrown kunai and kills every live enemy
// it passes through while `isActive`; gone when it leaves the screen.
class WaterDragon : public ItemScript {
 public:
  bool isActive = true;

  void OnTriggerEnter2D(Collider2D& other) override;
  void Remove();
  void DeActive();

  DASH_MESSAGES()
};

}  // namespace dash::game
