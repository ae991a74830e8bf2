#pragma once

#include "game/items/item_script.h"

namespace dash::game {

// A shark aimed at the fighter: once let go it swims backwards along its own x (toward him) and
// every time it touches him it costs him a blow.
class Shark : public ItemScript {
 public:
  bool isMoving = false;

  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void StartMove();
  void Remove();
  void DeActive();

  DASH_MESSAGES()
};

}  // namespace dash::game
