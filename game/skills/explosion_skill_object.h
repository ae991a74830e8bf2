#pragma once

#include <vector>

#include "engine/core/behaviour.h"
#include "engine/physics/physics_system.h"

namespace dash {
class Transform;
}  // namespace dash

namespace dash::game {

// A technique projectile that explodes on the first live enemy it touches: until then it flies
// along its own axes and kills nothing by ray; from then on it stands still, plays
// "Explosion" and kills along its ray every frame, catching whoever walks onto it, until its
// clip calls Remove() or it leaves the screen.
class ExplosionSkillObject : public Behaviour {
 public:
  float moveSpeedX = 0;
  float moveSpeedY = 0;
  // The kill ray starts here; without it, at the object itself.
  Transform* rayOrighinal = nullptr;
  float rayLength = 0;
  std::vector<RaycastHit2D> hits;
  bool hasExplosion = false;

  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;
  void OnBecameInvisible() override;

  // One cast of the kill ray; `isStrongAtk` changes nothing.
  virtual void CastAttack(bool isStrongAtk);
  // Only an exact zero turn about y faces right.
  bool IsFaceRight() const;
  void Remove();

  DASH_MESSAGES()
};

}  // namespace dash::game
