#include "game/kits/pernek_kid_kunai.h"

#include "engine/core/game_object.h"
#include "engine/core/time.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/throw_script.h"
#include "game/kits/projectile_release.h"
#include "game/services/event_trace.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& PernekKidKunai::Messages() {
  static const MessageTable table = MessageTable::Of<PernekKidKunai>(
      &Skill2::Messages(), {{"StartWaterDragon", &PernekKidKunai::StartWaterDragon},
                            {"GenDragon", &PernekKidKunai::GenDragon},
                            {"SlowTime", &PernekKidKunai::SlowTime}});
  return table;
}

void PernekKidKunai::Start() {
  Skill2::Start();
  directionControl = GetComponent<DirectionControl>();
  attackControl = AttackScript::Instance.get();
  throwScript = ThrowScript::Instance.get();
  controllerUseSkill = ControllerUseSkill::Instance.get();
}

void PernekKidKunai::StartWaterDragon() {
  // Only a world at full speed is this technique's to slow.
  if (!IsCasting() || Time::timeScale() != 1) return;
  SlowTime();
  isSlowTimeByKunai = true;
}

void PernekKidKunai::GenDragon() {
  if (!IsCasting()) return;
  if (!isSlowTimeByKunai) {
    // The fighter is free from here, so the cast ends here too: a strike that cuts the rest of
    // the clip must not leave its buttons frozen.
    FinishCast();
    if (attackControl) attackControl->AutoReturn(0.3f);
    ActiveSkillButton2();
  }
  if (SoundManager::Instance) SoundManager::Instance->MakeFennickSkillSound();
  ReleaseProjectile(gameObject(), waterDragon, waterDragonPoint);
}

void PernekKidKunai::SlowTime() {
  if (smallVeyl) smallVeyl->SetActive(true);
  StopRoutine("ReturnToNormalTime");
  StartRoutine("ReturnToNormalTime", ReturnToNormalTime());
  Time::SetTimeScale(kSlowTimeScale);
  EventTrace::Emit("kunai_slowdown", {{"on", true}});
}

Routine PernekKidKunai::ReturnToNormalTime() {
  co_await WaitForSeconds(delayToReturnIdle);
  EndSlowTime();
}

void PernekKidKunai::EndSlowTime() {
  // A pause holds the world at 0: its resume sets the scale back itself.
  if (Time::timeScale() > 0) Time::SetTimeScale(1);
  if (smallVeyl) smallVeyl->SetActive(false);
  isSlowTimeByKunai = false;
  EventTrace::Emit("kunai_slowdown", {{"on", false}});
}

void PernekKidKunai::FinishSkillAttackWhenMissBoss() {
  const bool slowed = isSlowTimeByKunai;
  Skill2::FinishSkillAttackWhenMissBoss();
  if (slowed) EndSlowTime();
}

}  // namespace dash::game
