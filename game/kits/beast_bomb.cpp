/*
 * Runs the cast as two steps reached by message name: StartWaterDragon locks the fighter for the
 * seal, and GenDragon ends the cast, starts the buttons and releases the projectile. Every step
 * that changes the fighter's state first checks IsCasting, so a message arriving outside a cast
 * changes nothing.
 */
#include "game/kits/beast_bomb.h"

#include "engine/core/game_object.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/fighter/throw_script.h"
#include "game/kits/projectile_release.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& BeastBomb::Messages() {
  static const MessageTable table = MessageTable::Of<BeastBomb>(
      &Skill2::Messages(), {{"StartWaterDragon", &BeastBomb::StartWaterDragon},
                            {"GenDragon", &BeastBomb::GenDragon},
                            {"FinishWaterDragon", &BeastBomb::FinishWaterDragon},
                            {"ActiveSkillButton", &BeastBomb::ActiveSkillButton}});
  return table;
}

void BeastBomb::Start() {
  Skill2::Start();
  directionControl = GetComponent<DirectionControl>();
  attackControl = AttackScript::Instance.get();
  throwScript = ThrowScript::Instance.get();
  controllerUseSkill = ControllerUseSkill::Instance.get();
}

void BeastBomb::StartWaterDragon() {
  if (!IsCasting()) return;
  // The flag is borrowed here to keep enemies off the fighter during the seal; he has not fallen.
  if (Health::Instance) Health::Instance->isDie = true;
  if (attackControl) {
    attackControl->canAttack = false;
    attackControl->CancelAutoReturn();
  }
  if (throwScript) throwScript->canThrow = false;
  if (SoundManager::Instance) SoundManager::Instance->MakeSealSound();
}

void BeastBomb::GenDragon() {
  if (!IsCasting()) return;
  // The cast ends before the release, so the fighter is already free when the beast appears.
  FinishWaterDragon();
  ActiveSkillButton();
  if (SoundManager::Instance) SoundManager::Instance->MakeWaterSound();
  ReleaseProjectile(gameObject(), waterDragon, waterDragonPoint);
}

// The cast ends here, not at the end of the clip: the fighter is reachable, strikes and throws
// again and returns to idle while the beast runs.
void BeastBomb::FinishWaterDragon() {
  if (IsCasting()) FinishCast();
}

void BeastBomb::ActiveSkillButton() { ActiveSkillButton2(); }

void BeastBomb::FinishSkillAttackWhenMissBoss() {
  // Cleared only during a cast, so an isDie raised for another reason is kept. The test comes
  // ahead of the base call, while the cast's state is still untouched.
  if (IsCasting() && Health::Instance) Health::Instance->isDie = false;
  Skill2::FinishSkillAttackWhenMissBoss();
}

}  // namespace dash::game
