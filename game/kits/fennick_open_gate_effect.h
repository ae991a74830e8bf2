#pragma once

#include "engine/core/behaviour.h"
#include "engine/view/sprite.h"

namespace dash::game {

// The opening-gate flash of the stance: it gives back its first picture whenever it is hidden, so
// the next stance starts from it.
class FennickOpenGateEffect : public Behaviour {
 public:
  Sprite startSprite;

  void Awake() override;
  void OnDisable() override;
};

}  // namespace dash::game
