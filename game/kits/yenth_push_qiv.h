#pragma once

#include <string>

#include "engine/core/behaviour.h"
#include "engine/core/vec.h"
#include "engine/view/sprite.h"

namespace dash::game {

class DirectionControl;

// The push wave, a scene object shown by its technique's clip: when shown it stands at
// `fireBallPoint` facing the fighter's way and rolls along the street at `moveSpeed`, killing
// every enemy it touches; its own clip may Jump it ahead, give the strike back and Disable it.
class YenthPushQiv : public Behaviour {
 public:
  DirectionControl* directionControl = nullptr;
  Vec3 rotationWhenAppear{};
  Transform* fireBallPoint = nullptr;
  Sprite startSprite;
  float deltaX = 1;
  float moveSpeed = 6;
  std::string currentDirection = "right";

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void Jump();
  void SetCanAttack();
  void Disable();

  DASH_MESSAGES()

 private:
  bool FighterFacesRight() const;
};

}  // namespace dash::game
