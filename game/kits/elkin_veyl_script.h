#pragma once

#include <vector>

#include "engine/physics/physics_system.h"
#include "game/skills/skill_two_side.h"

namespace dash {
class GameObject;
class Transform;
}  // namespace dash

namespace dash::game {

// The beam that freezes, then kills, a two-sided technique: while the beam is on (`isActive`) every
// frame casts `length` from `rayOrigion` the way the fighter faces; enemies on it freeze until the
// beam's object reaches its explosion frame, and from then on everything on it dies, frozen ones
// included. The beam's object ends the technique.
class ElkinVeylScript : public SkillTwoSide {
 public:
  // The beam's object (an ElkinVeylObject), hidden until the clip shows it.
  GameObject* veylEffect = nullptr;
  bool hasExplosion = false;
  Transform* rayOrigion = nullptr;
  float length = 6;
  std::vector<RaycastHit2D> hits;

  void Update() override;

  void SetUsingSkill();
  void GenVeyl();
  void Explosion();
  void MakeLightingSound();
  // The beam's object reached its end: the technique finishes, once.
  void FinishBeam();
  // The boss arrived: the beam goes out with the cast.
  void FinishSkillAttack2SideWhenMissBoss() override;

  DASH_MESSAGES()

 protected:
  std::string TechniqueName() const override { return "ElkinVeylScript"; }

 private:
  void PutOut();
};

}  // namespace dash::game
