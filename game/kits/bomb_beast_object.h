#pragma once

#include "game/items/item_script.h"

namespace dash::game {

// A summoned runner (the beast, the clone): it stands where it was released until its animation
// calls EnableMove, then runs along its own facing at 3.5 units a second, killing every enemy it
// touches on the way, until it leaves the screen or its animation removes it.
class BombBeastObject : public ItemScript {
 public:
  static constexpr float kRunSpeed = 3.5f;

  void OnTriggerEnter2D(Collider2D& other) override;

  void EnableMove();
  void Remove();
  void DeActive();

  DASH_MESSAGES()
};

}  // namespace dash::game
