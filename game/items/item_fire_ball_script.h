#pragma once

#include "game/items/item_script.h"

namespace dash::game {

// A thrown fire ball: kills the first live enemy it touches with the first burst.
class ItemFireBallScript : public ItemScript {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace dash::game
