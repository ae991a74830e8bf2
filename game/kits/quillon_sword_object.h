#pragma once

#include "game/items/item_script.h"

namespace dash::game {

// The released sword: flies on through every live enemy it meets, stopping an assembled enemy's
// walk before it dies.
class QuillonSwordObject : public ItemScript {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;
  void Remove();
  void DeActive();

  DASH_MESSAGES()
};

}  // namespace dash::game
