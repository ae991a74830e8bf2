#pragma once

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"

namespace dash::game {

// The little kunai marker that floats up where kunai were picked up, with the kunai sound.
class KunaiItemScript : public Behaviour {
 public:
  GameObject* gameController = nullptr;
  float kunaiValue = 1;
  // Upward speed, units per second.
  float speed = 0;
  Vec3 targetPoin;

  void Start() override;
  void Update() override;
};

}  // namespace dash::game
