#pragma once

#include <string>
#include <vector>

#include "engine/core/vec.h"
#include "engine/physics/physics_system.h"
#include "game/skills/skill2.h"

namespace dash {
class GameObject;
}  // namespace dash

namespace dash::game {

class DirectionControl;
class Health;

// The vanishing kick dash, a second technique: the fighter turns unhittable, disappears, dashes
// toward its facing side (through bomb birds), kicks every enemy in reach into the air and lands
// with a ground blast. Driven step by step by its clips.
class FennickSkill3 : public Skill2 {
 public:
  bool stopMove = false;
  std::vector<RaycastHit2D> hits;
  bool hasAttacked = false;
  float fastMoveSpeed = 20;
  float fastMoveAttackLength = 0.3f;
  float distanceFastMove = 4;
  // The kick state the dash ends in.
  std::string actionStateName = "FennickKick";
  Vec3 targetPoint{};
  Health* health = nullptr;
  // The landing object, shown a moment after a kick that hit.
  GameObject* effect = nullptr;
  DirectionControl* directionControl = nullptr;

  void Start() override;

  // The boss arrived: the dash and the landing stop, nothing stays hidden or unhittable.
  void FinishSkillAttackWhenMissBoss() override;

  void Start3Gate();
  void Step1();
  void Step2();
  void CastKickAttack();
  void MakeSound();
  void FinishFennickSkill2();
  void EnableCanGetHit();
  void MakeFennickSound();
  void MakeSealSound();

  DASH_MESSAGES()

 private:
  Routine Finish();
};

}  // namespace dash::game
