#pragma once

#include "engine/core/behaviour.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

// A summoned runner: runs along its own +x through every enemy in its way, turns back at the
// street's edge markers, and after `time_` seconds vanishes in a puff of smoke wherever it is.
class MouseSumon : public Behaviour {
 public:
  GameObject* smoke = nullptr;
  float moveSpeed = 0;
  float time_ = 0;
  Transform* smokePoint = nullptr;

  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void MakeWindSound();

  DASH_MESSAGES()

 private:
  Routine AutoHide();
};

}  // namespace dash::game
