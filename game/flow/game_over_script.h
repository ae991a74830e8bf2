#pragma once

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"

namespace dash::game {

// On every enemy: once the run is over (or the continue offer is up) the enemy stops acting and
// moving, and the spawner stops.
class GameOverScript : public Behaviour {
 public:
  Animator* animator = nullptr;  // of the same object, fetched on the first frame

  void Start() override;
  void Update() override;
};

}  // namespace dash::game
