#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/physics_system.h"
#include "engine/view/sprite.h"

namespace dash::game {

class Skill1;

// A shadow spike rising out of the growing shadow: while shown it kills every enemy its short ray
// reaches. The last spike's clip ends the technique (FinishSkill) and takes the shadow, and with it
// every spike, away (HideAll).
class ShadowAttack : public Behaviour {
 public:
  Skill1* skill1 = nullptr;
  GameObject* longShadow = nullptr;
  Sprite startSprite;
  Transform* origion = nullptr;
  std::vector<RaycastHit2D> hits;
  float length = 0.8f;

  void Awake() override;
  void OnEnable() override;
  void Update() override;

  void HideAll();
  void FinishSkill();

  DASH_MESSAGES()
};

}  // namespace dash::game
