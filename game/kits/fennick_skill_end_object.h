#pragma once

#include "engine/core/behaviour.h"

namespace dash {
class GameObject;
class Transform;
}  // namespace dash

namespace dash::game {

// The landing of the vanishing kick: shown after a kick that hit, it starts from its anchor each
// time, falls, and on touching the ground shows the ground blast, plays the fighter's jump-out
// state and hides itself.
class FennickSkillEndObject : public Behaviour {
 public:
  GameObject* groundExplosionEffect = nullptr;
  Transform* origionalPosision = nullptr;

  void OnEnable() override;
  void OnTriggerEnter2D(Collider2D& other) override;
};

}  // namespace dash::game
