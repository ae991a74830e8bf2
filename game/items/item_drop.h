#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"

namespace dash::game {

// A reward icon that rises from a dead enemy for a moment, then removes itself.
class ItemDrop : public Behaviour {
 public:
  float speed = 0;
  Vec3 targetPoin{};

  void Start() override;
  void Update() override;
};

}  // namespace dash::game
