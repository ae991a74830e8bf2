#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"
#include "engine/view/sprite.h"

namespace dash::game {

class DirectionControl;

// The fire blast, a scene object its technique's clip shows in front of the fighter: while shown
// it burns everything between the fighter and its own far edge, every frame, along a ray from the
// fighter's middle; its own clip hides it again.
class FireBallScript : public Behaviour {
 public:
  float skillLength = 2;
  Vec3 rayOrigion{};
  Vec2 rayDirection{1, 0};
  std::vector<RaycastHit2D> hits;
  DirectionControl* directionControl = nullptr;
  Vec3 rotationWhenAppear{};
  Transform* fireBallPoint = nullptr;
  Sprite startSprite;

  void Start() override;
  void OnEnable() override;
  void Update() override;

  void SetCanAttack();
  void Disable();
  void Hide();
  void MakeSound();

  DASH_MESSAGES()
};

// What the casters that only show the blast do at its frame: show it, with the fire sound.
void InitFireBall(GameObject* fireBall);

}  // namespace dash::game
