#pragma once

#include <string>

#include "game/items/item_script.h"

namespace dash {
class Animator;
}  // namespace dash

namespace dash::game {

class BomBirdDetectorCollision;

// A flying bomb: flies at height 0 toward the fighter from `direction` and explodes on it. Its
// own short ray (the detector) finds the fighter, kunai and technique objects; the thrown item's
// rules stay, so it strikes a live enemy it touches and is destroyed when it leaves the screen.
class BomBird : public ItemScript {
 public:
  // The only speed a bird flies at, whatever the spawner's level factor says.
  static constexpr float kFixedSpeed = 5.0f;

  // The side it comes from: "right" flies toward -x, anything else toward +x.
  std::string direction = "right";
  bool isExplosion = false;
  BomBirdDetectorCollision* detector = nullptr;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnBecameInvisible() override;

  void SetSide(const std::string& side);
  // Either form gives the fixed speed, whatever the argument.
  void SetSpeed(float speed);
  void IncreaseSpeed(float time);
  void ChangeToExplosionAnimation();
  // The end of the explosion clip. A bomb that blew up on the fighter is counted here, as an
  // escaped one is: every bomb counts once toward the wave.
  void Remove();

  DASH_MESSAGES()

 private:
  Animator* animator_ = nullptr;

  void CountIfAlive(const char* how);
};

}  // namespace dash::game
