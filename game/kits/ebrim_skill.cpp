/*
 * Runs a charge whose state is split in two: isUsingSkill covers the run and its killing ray,
 * while Health's isDie covers the time the fighter cannot be hit. The clip raises isDie with
 * StartSkarn and starts the run with ChangeToSkillMove; Update ends the run on arrival, and the
 * clip lowers isDie through SetNormal or FinishSkarn.
 */
#include "game/kits/ebrim_skill.h"

#include "engine/animation/animator.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/kits/kill_line.h"
#include "game/skills/button_skill_2_left.h"
#include "game/skills/button_skill_2_right.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& EbrimSkill::Messages() {
  static const MessageTable table = MessageTable::Of<EbrimSkill>(
      &Skill2::Messages(), {{"ChangeToSkillMove", &EbrimSkill::ChangeToSkillMove},
                            {"StartSkarn", &EbrimSkill::StartSkarn},
                            {"SetNormal", &EbrimSkill::SetNormal},
                            {"FinishSkarn", &EbrimSkill::FinishSkarn},
                            {"DeActiveSkillButton", &EbrimSkill::DeActiveSkillButton},
                            {"ActiveSkillButton", &EbrimSkill::ActiveSkillButton},
                            {"MakeHandSealSkillSound", &EbrimSkill::MakeHandSealSkillSound}});
  return table;
}

void EbrimSkill::Start() {
  Skill2::Start();
  directionControl = GetComponent<DirectionControl>();
}

void EbrimSkill::Update() {
  if (!isUsingSkill) return;
  // A fallen fighter stops here with isDie untouched and without EndSkill being played.
  if (FighterFallen()) {
    isUsingSkill = false;
    return;
  }
  KillAlongFacing(FighterRayOrigin(*this), skillLength, hits,
                  {.killer = &gameObject(), .how = "EbrimSkill"});
  // The ray is cast before this step, so the arriving frame still kills; clearing the flag then
  // keeps EndSkill from being started again on the next frame.
  if (StepToward(transform(), targetPoint, speedMoveSkill)) {
    isUsingSkill = false;
    if (animator) animator->Play("EndSkill");
  }
}

// The clip operations answer only during this technique: the fighter's other casting components
// hear the same clip events.

void EbrimSkill::ChangeToSkillMove() {
  if (!IsCasting()) return;
  isUsingSkill = true;
  if (animator) animator->Play("SkillMove");
  // Fixed once, so turning during the run does not move the end: from x = 2 facing right, a delta
  // of 5 gives x = 7.
  targetPoint = PointAhead(transform().position(), directionControl, deltaXMoveSkill);
}

void EbrimSkill::StartSkarn() {
  if (!IsCasting()) return;
  if (Health::Instance) Health::Instance->isDie = true;
  if (SoundManager::Instance) SoundManager::Instance->MakeSkarnSound();
}

void EbrimSkill::SetNormal() {
  if (!IsCasting()) return;
  // Clearing isDie after a real fall would bring the dead fighter back.
  if (Health::Instance && !FighterFallen()) Health::Instance->isDie = false;
  gameObject().set_tag("Player");
}

void EbrimSkill::FinishSkarn() { SetNormal(); }

void EbrimSkill::DeActiveSkillButton() {
  if (!IsCasting()) return;
  if (ButtonSkill2Left::Instance) ButtonSkill2Left::Instance->SetCooldownAcive(false);
  if (ButtonSkill2Right::Instance) ButtonSkill2Right::Instance->SetCooldownAcive(false);
}

void EbrimSkill::ActiveSkillButton() {
  if (IsCasting()) ActiveSkillButton2();
}

void EbrimSkill::MakeHandSealSkillSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeMissSound();
}

void EbrimSkill::FinishSkillAttackWhenMissBoss() {
  // Also before the charge began: the Skarn mark is on from the first frames of the clip.
  if (IsCasting()) {
    // SetNormal leaves isUsingSkill alone in this class, so the run is stopped separately.
    isUsingSkill = false;
    SetNormal();
  }
  Skill2::FinishSkillAttackWhenMissBoss();
}

}  // namespace dash::game
