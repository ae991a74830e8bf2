#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/physics_system.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

// A technique projectile: flies along its own axes (a copy turned a half-turn about y flies left
// with the same speed), kills every live enemy it touches, and while its clip holds
// `isAttacking` on it also kills along a ray in front of it every frame. Gone when it leaves
// the screen or when its clip calls Remove().
class SkillObjectOnePiece : public Behaviour {
 public:
  float moveSpeedX = 0;
  float moveSpeedY = 0;
  // The kill ray starts here; without it, at the object itself.
  Transform* rayOrighinal = nullptr;
  float rayLength = 0;
  std::vector<RaycastHit2D> hits;
  // Switched by the object's clip (StartAttacking / StopAttacking).
  bool isAttacking = false;

  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnBecameInvisible() override;

  // One cast of the kill ray; `isStrongAtk` changes nothing.
  virtual void CastAttack(bool isStrongAtk);
  // Only an exact zero turn about y faces right; anything else, 179.9 included, faces left.
  bool IsFaceRight() const;
  void Remove();
  void MakeWaterSound();
  void MakeSumonSound();
  // Ends a slow motion the technique began.
  void NormalTimeScaleSkillObject();
  void StartAttacking();
  void StopAttacking();

  DASH_MESSAGES()
};

}  // namespace dash::game
