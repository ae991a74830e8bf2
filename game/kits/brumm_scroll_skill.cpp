/*
 * Drives a charge from clip events: StartSkarn raises Health's isDie so that enemies take the
 * fighter for dead, ChangeToSkillMove fixes the end point and sets isUsingSkill, and SetNormal
 * lowers both. In between, Update kills along the facing ray and then moves the fighter, each
 * frame. The clip handlers act only while IsCasting holds, so SetNormal has to arrive before the
 * cast ends or isDie stays raised.
 */
#include "game/kits/brumm_scroll_skill.h"

#include "engine/core/game_object.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/kits/kill_line.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& BrummScrollSkill::Messages() {
  static const MessageTable table = MessageTable::Of<BrummScrollSkill>(
      &Skill1::Messages(), {{"ChangeToSkillMove", &BrummScrollSkill::ChangeToSkillMove},
                            {"StartSkarn", &BrummScrollSkill::StartSkarn},
                            {"SetNormal", &BrummScrollSkill::SetNormal},
                            {"MakeHandSealSkillSound", &BrummScrollSkill::MakeHandSealSkillSound},
                            {"MakeMissSound", &BrummScrollSkill::MakeMissSound},
                            {"MakeKunaiSound", &BrummScrollSkill::MakeKunaiSound}});
  return table;
}

void BrummScrollSkill::Start() {
  Skill1::Start();
  directionControl = GetComponent<DirectionControl>();
}

void BrummScrollSkill::Update() {
  if (!isUsingSkill) return;
  // A fall ends the charge here and leaves isDie alone, since the fighter is really down.
  if (FighterFallen()) {
    isUsingSkill = false;
    return;
  }
  KillAlongFacing(FighterRayOrigin(*this), skillLength, hits, ChargeKill());
  StepToward(transform(), targetPoint, speedMoveSkill);
}

SkillKill BrummScrollSkill::ChargeKill() const {
  return {.killer = &gameObject(), .how = "BrummScrollSkill"};
}

void BrummScrollSkill::ChangeToSkillMove() {
  if (!IsCasting()) return;
  isUsingSkill = true;
  targetPoint = PointAhead(transform().position(), directionControl, deltaXMoveSkill);
}

void BrummScrollSkill::StartSkarn() {
  if (!IsCasting()) return;
  if (Health::Instance) Health::Instance->isDie = true;
  if (SoundManager::Instance) SoundManager::Instance->MakeSealSound();
}

void BrummScrollSkill::SetNormal() {
  if (!IsCasting()) return;
  isUsingSkill = false;
  // isDie doubles as the charge's shield, so it is cleared only for a fighter who has not really
  // fallen; otherwise this would revive the dead.
  if (Health::Instance && !FighterFallen()) Health::Instance->isDie = false;
  gameObject().set_tag("Player");
}

void BrummScrollSkill::MakeHandSealSkillSound() { MakeMissSound(); }

void BrummScrollSkill::MakeMissSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeMissSound();
}

void BrummScrollSkill::MakeKunaiSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeKunaiSound();
}

void BrummScrollSkill::FinishSkillAttackWhenMissBoss1() {
  // SetNormal does nothing outside the cast, so it goes before the base method.
  SetNormal();
  Skill1::FinishSkillAttackWhenMissBoss1();
}

}  // namespace dash::game
