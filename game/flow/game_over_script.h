#pragma once

#include "engine/animation/animator.h"
#include "engine/core/behaviour.h"

namespace dash::game {

// On every enemy, shot and boss: once the run is over (the fighter fell, the continue offer or
// the game-over panel is up) the enemy stops acting and moving where it is, and the spawner stops.
class GameOverScript : public Behaviour {
 public:
  Animator* animator = nullptr;  // of the same object, fetched on the first frame

  void Start() override;
  void Update() override;

 private:
  // Switches off everything that acts on `object` and its children (their routines too), and
  // holds its body still; what draws it and its colliders stay.
  void Freeze(GameObject& object);
  bool frozen_ = false;
};

}  // namespace dash::game
