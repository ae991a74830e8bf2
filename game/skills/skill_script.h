#pragma once

#include "engine/core/behaviour.h"

namespace dash {
class Animator;
}  // namespace dash

namespace dash::game {

class AttackScript;
class ControllerUseSkill;
class ThrowScript;

// Base of the script-style techniques that a SkillButton serves instead of the casting
// singletons. The subclass drives its own button and animation.
class SkillScript : public Behaviour {
 public:
  float delayToReturnIdle = 0;
  AttackScript* attackControl = nullptr;
  ThrowScript* throwScript = nullptr;
  ControllerUseSkill* controllerUseSkill = nullptr;
  // For subclasses.
  Animator* animator = nullptr;

  void Start() override;

  // Keeps the strike and the throw off while the technique runs.
  virtual void StartUseSkill();
  // Strike and throw allowed again; the lock is released through the strike's auto-return.
  virtual void FinishSkillAttack();
  void MakeHandSealSound();

  DASH_MESSAGES()
};

}  // namespace dash::game
