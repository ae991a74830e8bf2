/*
 * Sends each tap either to the ordinary strike or, while isOnFastState is set, to FastDash, which
 * turns the fighter and starts the run through moveScript.
 */
#include "game/kits/fennick_attack_control.h"

#include "engine/animation/animator.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/move_script.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

void FennickAttackControl::AttackLeft() {
  if (isOnFastState) {
    FastDash("left");
  } else {
    AttackScript::AttackLeft();
  }
}

void FennickAttackControl::AttackRight() {
  if (isOnFastState) {
    FastDash("right");
  } else {
    AttackScript::AttackRight();
  }
}

void FennickAttackControl::FastDash(const std::string& side) {
  if (!canAttack || IsDie()) return;
  if (SoundManager::Instance) SoundManager::Instance->MakeTeleportSound();
  // Closed before the dash starts, so a second tap is refused by the check above until canAttack
  // is set again.
  canAttack = false;
  CancelAutoReturn();
  if (directionControl) directionControl->changeDirection(side);
  if (animator) animator->Play("FastMove");
  if (!moveScript) return;
  if (side == "left") {
    moveScript->StartMoveLeft();
  } else {
    moveScript->StartMoveRight();
  }
}

}  // namespace dash::game
