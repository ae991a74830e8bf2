/*
 * Lets a technique's messages lock and unlock the fighter's other actions. Start caches the
 * sibling components, StartUseSkill bars strike and throw, and FinishSkillAttack allows both
 * again. The two must come in pairs, or the fighter stays unable to attack.
 */
#include "game/skills/skill_script.h"

#include "game/fighter/attack_script.h"
#include "game/fighter/health.h"
#include "game/fighter/health_bar_script.h"
#include "game/fighter/throw_script.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& SkillScript::Messages() {
  static const MessageTable table = MessageTable::Of<SkillScript>(
      &Behaviour::Messages(), {{"StartUseSkill", &SkillScript::StartUseSkill},
                               {"FinishSkillAttack", &SkillScript::FinishSkillAttack},
                               {"MakeHandSealSound", &SkillScript::MakeHandSealSound}});
  return table;
}

void SkillScript::Start() {
  attackControl = GetComponent<AttackScript>();
  throwScript = GetComponent<ThrowScript>();
  controllerUseSkill = GetComponent<ControllerUseSkill>();
}

void SkillScript::StartUseSkill() {
  if (attackControl) {
    attackControl->canAttack = false;
    // Stops the strike's auto-return for the length of the technique; FinishSkillAttack starts it
    // again with delayToReturnIdle.
    attackControl->CancelAutoReturn();
  }
  if (throwScript) throwScript->canThrow = false;
}

void SkillScript::FinishSkillAttack() {
  if (attackControl) {
    attackControl->canAttack = true;
    attackControl->AutoReturn(delayToReturnIdle);
  }
  if (throwScript) throwScript->canThrow = true;
  if (Health* health = GetComponent<Health>()) {
    // Clears isDie only while the bar reads above zero or no bar is attached, so a fighter at 0
    // keeps its flag.
    if (!health->healthbar || health->healthbar->current_Health > 0) health->isDie = false;
  }
}

void SkillScript::MakeHandSealSound() {
  SoundManager* sound = SoundManager::Instance.get();
  if (sound && sound->isSoundEnable) sound->MakeNormalSound(sound->miss);
}

}  // namespace dash::game
