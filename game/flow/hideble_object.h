#pragma once

#include "engine/core/behaviour.h"
#include "engine/view/sprite.h"

namespace dash::game {

// A sprite object that an animation swaps pictures on; hiding it puts its first picture back so
// it shows that one the next time it appears.
class HidebleObject : public Behaviour {
 public:
  DASH_MESSAGES()

  Sprite startSprite;

  void Awake() override;
  void Hide();
};

}  // namespace dash::game
