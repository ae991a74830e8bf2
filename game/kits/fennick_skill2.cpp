/*
 * Carries the fighter to a fixed point while killing whatever its ray meets. ChangeToSkillMove
 * picks the point and sets isUsingSkill, Update then kills and steps on each frame, and
 * StopSkillMove clears the flag. A boss cut does the same cleanup and also hides the dust.
 */
#include "game/kits/fennick_skill2.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/kits/kill_line.h"
#include "game/skills/show_at.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& FennickSkill2::Messages() {
  static const MessageTable table = MessageTable::Of<FennickSkill2>(
      &Skill1::Messages(), {{"ChangeToSkillMove", &FennickSkill2::ChangeToSkillMove},
                            {"StopSkillMove", &FennickSkill2::StopSkillMove},
                            {"SetNormal", &FennickSkill2::SetNormal},
                            {"ShowDustEffect", &FennickSkill2::ShowDustEffect}});
  return table;
}

void FennickSkill2::Start() {
  Skill1::Start();
  directionControl = GetComponent<DirectionControl>();
}

void FennickSkill2::Update() {
  if (!isUsingSkill) return;
  if (FighterFallen()) {
    isUsingSkill = false;
    return;
  }
  // Kills before moving, so the ray starts from where the fighter stands at the beginning of the
  // frame.
  KillAlongFacing(
      FighterRayOrigin(*this), skillLength, hits,
      {.killer = &gameObject(), .how = "FennickSkill2", .force = Vec2{kThrowX, kThrowY}});
  StepToward(transform(), targetPoint, speedMoveSkill);
}

bool FennickSkill2::InFastStance() const {
  // Looks at the state being played, not at a stance flag, and a fighter without an animator is
  // never refused.
  return animator && animator->CurrentState() == "FastMove";
}

// The check comes first, so during "FastMove" the base method is not called and no cast begins.
bool FennickSkill2::UseSkillLeft() { return !InFastStance() && Skill1::UseSkillLeft(); }

bool FennickSkill2::UseSkillRight() { return !InFastStance() && Skill1::UseSkillRight(); }

void FennickSkill2::ChangeToSkillMove() {
  if (!IsCasting()) return;
  if (SoundManager::Instance) SoundManager::Instance->MakeFennickSkill2();
  if (AttackScript::Instance) AttackScript::Instance->CancelAutoReturn();
  isUsingSkill = true;
  speedMoveSkill = fastSpeed;
  // Taken once at the start of the charge, so a later turn does not move the goal.
  targetPoint = PointAhead(transform().position(), directionControl, deltaXMoveSkill);
}

void FennickSkill2::StopSkillMove() {
  if (!IsCasting()) return;
  speedMoveSkill = slowSpeed;
  isUsingSkill = false;
  SetNormal();
}

void FennickSkill2::SetNormal() {
  if (!IsCasting()) return;
  // Clears isDie only for a fighter who has not really fallen, so a real death is not undone.
  if (Health::Instance && !FighterFallen()) Health::Instance->isDie = false;
  gameObject().set_tag("Player");
}

void FennickSkill2::ShowDustEffect() {
  if (IsCasting() && dustEffect && dustTransform) ShowAt(*dustEffect, *dustTransform);
}

void FennickSkill2::FinishSkillAttackWhenMissBoss1() {
  // Must come before the base call: SetNormal answers only while the cast is still running, and
  // that call ends it.
  if (IsCasting()) {
    isUsingSkill = false;
    SetNormal();
    if (dustEffect) dustEffect->SetActive(false);
  }
  Skill1::FinishSkillAttackWhenMissBoss1();
}

}  // namespace dash::game
