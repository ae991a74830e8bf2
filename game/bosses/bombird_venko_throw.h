#pragma once

#include <string>

#include "game/items/item_script.h"

namespace dash {
class Animator;
}  // namespace dash

namespace dash::game {

class BomBirdFromVenkoDetector;

// The bomb the bomb thrower throws: flies at height 0 toward the fighter from `direction` and
// explodes on it; its own ray (the detector) finds the fighter, kunai and technique objects.
// The kunai contact and screen rules of the thrown item stay.
class BombirdVenkoThrow : public ItemScript {
 public:
  // Speed of a freshly thrown bomb, and of one whose speed is set afterwards.
  static constexpr float kThrowSpeed = 6.0f;
  static constexpr float kSetSpeed = 5.0f;

  // The side it comes from: "right" flies toward -x, anything else toward +x.
  std::string direction = "right";
  bool isExplosion = false;
  BomBirdFromVenkoDetector* detector = nullptr;

  // Takes its side from its facing, so a copy thrown without "SetSide" still flies along its own
  // forward (-x): "right" unturned, "left" after a half-turn about y.
  void Awake() override;
  void Update() override;
  // The thrown item's blow, but only to an enemy ahead of the bomb: the thrower, which the bomb
  // is thrown out of, is always behind it.
  void OnTriggerEnter2D(Collider2D& other) override;

  void SetSide(const std::string& side);
  void SetDirection(const std::string& newDirection);
  // Either form gives the fixed speed, whatever the argument.
  void SetSpeed(float speed);
  void IncreaseSpeed(float time);
  void ChangeToExplosionAnimation();
  // The end of the "Explosion" clip.
  void Remove();

  DASH_MESSAGES()

 private:
  Animator* animator_ = nullptr;
};

}  // namespace dash::game
