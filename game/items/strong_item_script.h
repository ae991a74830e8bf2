#pragma once

#include "game/items/item_script.h"

namespace dash::game {

// A thrown blade that kills the first live enemy it touches, whatever its health.
class StrongItemScript : public ItemScript {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace dash::game
