#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/physics_system.h"
#include "game/fighter/abstract_action.h"

namespace dash {
class BoxCollider2D;
class GameObject;
}  // namespace dash

namespace dash::game {

class ControllerUseSkill;
class DirectionControl;
class Health;
class MoveScript;

// The fighter's basic move: a tap on a screen half turns it, dashes toward that side and strikes
// every enemy on the detection ray. Owns the combo, the return to idle and the attack lock.
class AttackScript : public AbstractAction {
 public:
  int maxTypeAttack = 0;
  int minTypeAttack = 0;
  int currentTypeAttack = 0;
  float miss_delayTime = 0;
  float hit_delayTime = 0;
  // Reach of the strike beyond the fighter's own half-width.
  float attackLength = 0;
  std::vector<RaycastHit2D> hits;
  bool isHit = false;
  bool canAttack = true;
  GameObject* missAnimation = nullptr;
  MoveScript* moveScript = nullptr;
  DirectionControl* directionControl = nullptr;
  ControllerUseSkill* controllerUseSkill = nullptr;
  Health* healthScript = nullptr;
  static inline Ref<AttackScript> Instance;
  // Taps count only a moment after the scene starts.
  bool canClick = false;
  bool isFightingWithBoss = false;
  BoxCollider2D* box2D = nullptr;

  void Awake() override;
  void Start() override;
  void Update() override;

  virtual void AttackLeft();
  virtual void AttackRight();
  virtual bool FastAttackLeft();
  virtual bool FastAttackRight();

  // The blow itself, called by the attack clips at the blow frame.
  void Attack();
  // Plays the combo's current attack state (unless the fighter is dead).
  void ChangeToAction();
  // Releases the one-technique lock and returns to idle after `time` seconds.
  void AutoReturn(float time);
  void CancelAutoReturn();
  void SetCanAttack();
  void DisableAttackWhenDie();
  void DissableCanAttack();

  DASH_MESSAGES()

 protected:
  // The tap and key rules; the tutorial's variant replaces them.
  void ReadInput();

 private:
  void StartAttack(const std::string& side);
  Routine EnableClickLater();
  Routine ReturnToIdle(float delay);
};

}  // namespace dash::game
