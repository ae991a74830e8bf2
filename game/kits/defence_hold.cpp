/*
 * Switches techniques, strikes and throws off and on together for a defence, skipping any part
 * that has no instance.
 */
#include "game/kits/defence_hold.h"

#include "game/fighter/attack_script.h"
#include "game/fighter/throw_script.h"
#include "game/skills/controller_use_skill.h"

namespace dash::game {

void HoldFighterForDefence() {
  if (ControllerUseSkill::Instance) ControllerUseSkill::Instance->SetUsingOneSkill();
  if (AttackScript::Instance) {
    AttackScript::Instance->canAttack = false;
    AttackScript::Instance->CancelAutoReturn();
  }
  if (ThrowScript::Instance) ThrowScript::Instance->canThrow = false;
}

// Holds are not counted: one release frees everything, whatever the flags were before the hold,
// and the cancelled auto return is not restarted.
void ReleaseFighterAfterDefence() {
  if (ControllerUseSkill::Instance) ControllerUseSkill::Instance->SetNotUsingOneSKill();
  if (ThrowScript::Instance) ThrowScript::Instance->canThrow = true;
  if (AttackScript::Instance) AttackScript::Instance->canAttack = true;
}

}  // namespace dash::game
