#pragma once

#include "engine/core/behaviour.h"

namespace dash::game {

// A flying copy out of the ice mirror: it flies on for `timeAlive` seconds, killing every enemy it
// touches on the way.
class SilmeInMirror : public Behaviour {
 public:
  float moveSpeedX = 9;
  float moveSpeedY = 0;
  float timeAlive = 1;
  float currentTime = 0;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace dash::game
