/*
 * Charges to a point fixed at the start while a ray kills along the facing side. The clip opens
 * the charge with StartSkill2Attack and closes it with SetNormal2; between them Update does the
 * work each frame, and Health's shared isDie flag keeps enemies off.
 */
#include "game/kits/grelm_skill2.h"

#include "engine/core/game_object.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/fighter/throw_script.h"
#include "game/kits/kill_line.h"
#include "game/skills/controller_use_skill.h"

namespace dash::game {

const MessageTable& GrelmSkill2::Messages() {
  static const MessageTable table = MessageTable::Of<GrelmSkill2>(
      &Skill1::Messages(), {{"StartSkill2Attack", &GrelmSkill2::StartSkill2Attack},
                            {"SetNormal2", &GrelmSkill2::SetNormal2}});
  return table;
}

void GrelmSkill2::Start() {
  Skill1::Start();
  directionControl = GetComponent<DirectionControl>();
  attackControl = AttackScript::Instance.get();
  throwScript = ThrowScript::Instance.get();
  controllerUseSKill = ControllerUseSkill::Instance.get();
}

void GrelmSkill2::Update() {
  if (!isUsingSkill) return;
  // A real fall ends the charge here and leaves isDie as it is.
  if (FighterFallen()) {
    isUsingSkill = false;
    return;
  }
  // The kill comes before the step, so the ray covers the ground ahead before the fighter moves
  // onto it.
  KillAlongFacing(FighterRayOrigin(*this), skillLength, hits,
                  {.killer = &gameObject(), .how = "GrelmSkill2"});
  StepToward(transform(), targetPoint, speedMoveSkill);
}

void GrelmSkill2::StartSkill2Attack() {
  if (!IsCasting()) return;
  if (Health::Instance) Health::Instance->isDie = true;
  isUsingSkill = true;
  // Worked out once, so a later turn does not move the goal; the default distance is 4 units.
  targetPoint = PointAhead(transform().position(), directionControl, deltaXMoveSkill);
}

void GrelmSkill2::SetNormal2() {
  if (!IsCasting()) return;
  isUsingSkill = false;
  if (Health::Instance && !FighterFallen()) Health::Instance->isDie = false;
  gameObject().set_tag("Player");
}

void GrelmSkill2::FinishSkillAttackWhenMissBoss1() {
  // Goes first because SetNormal2 acts only during a cast, and the base call may end it.
  SetNormal2();
  Skill1::FinishSkillAttackWhenMissBoss1();
}

}  // namespace dash::game
