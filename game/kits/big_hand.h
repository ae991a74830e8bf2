#pragma once

#include "engine/core/behaviour.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

// A giant hand that falls from `origionalPosision` under its body's weight each time it is shown,
// and sets off `groundExplosionEffect` where it lands on the street; it lies there until its blast
// hides it.
class BigHand : public Behaviour {
 public:
  GameObject* groundExplosionEffect = nullptr;
  Transform* origionalPosision = nullptr;

  void Awake() override;
  void OnEnable() override;
  void OnTriggerEnter2D(Collider2D& other) override;

 private:
  float gravity_ = 1;
};

}  // namespace dash::game
