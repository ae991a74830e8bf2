#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// A standing summon: every enemy that touches it dies; its clip puts it away.
class SumonObject2 : public Behaviour {
 public:
  void OnTriggerEnter2D(Collider2D& other) override;
  void Hide();

  DASH_MESSAGES()
};

}  // namespace dash::game
