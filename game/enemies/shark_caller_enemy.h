#pragma once

#include "engine/core/prefab.h"
#include "engine/core/transform.h"
#include "game/enemies/enemy.h"

namespace dash::game {

// A walker that stops once at a distance, raises a wave with a hand seal and lets a shark go at
// the fighter, then walks in and fights as a walker does. A blow or a freeze during the call
// breaks it off: no shark comes. It never calls while a boss is in the street.
class SharkCallerEnemy : public Enemy {
 public:
  // What it lets go, and where (in front of its feet): turned as the caller is, so the shark
  // swims along the caller's facing.
  Prefab sharkObject;
  Transform* sharkPoint = nullptr;
  // How far ahead it sees the fighter when it decides to call.
  float callLength = 3.8f;
  bool hasCalled = false;
  bool isCalling = false;

  void Update() override;

  using Enemy::Dying;
  void Stun() override;
  void Dying() override;

  // Events of the call ("SkillAttack"): the shark leaves at the seal's release, and at the end
  // of the clip the caller walks on.
  void ReleaseShark();
  void FinishCall();

  DASH_MESSAGES()

 private:
  bool MayCall() const;
  bool SeesFighterFromAfar();
};

}  // namespace dash::game
