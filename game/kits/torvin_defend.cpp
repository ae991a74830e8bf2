/*
 * Runs a guard from two separate switches: isUsingSkill turns on the kill line in Update, and
 * canGetHit on the fighter's Health decides whether blows land. StartGrelmDefend and
 * FinishGrelmDefend work both, while SetBatTu and SetNormal touch just the second, so a clip can
 * change it without stopping the kills. The messages are ignored outside a cast.
 */
#include "game/kits/torvin_defend.h"

#include "engine/core/game_object.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/fighter/throw_script.h"
#include "game/kits/kill_line.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

namespace {

// Turning hits off takes effect at once, but turning them on is skipped while invisibleTime is 0
// or more: at 0.4 the flag stays as it is, at -1 it becomes true.
void SetHittable(bool hittable) {
  Health* health = Health::Instance.get();
  if (!health) return;
  // A blow's own blink window gives the flag back by itself.
  if (hittable && health->invisibleTime >= 0) return;
  health->canGetHit = hittable;
}

}  // namespace

const MessageTable& TorvinDefend::Messages() {
  static const MessageTable table = MessageTable::Of<TorvinDefend>(
      &SkillTwoSide::Messages(),
      {{"StartGrelmDefend", &TorvinDefend::StartGrelmDefend},
       {"StartGrelmDefendWithoutSound", &TorvinDefend::StartGrelmDefendWithoutSound},
       {"SetBatTu", &TorvinDefend::SetBatTu},
       {"SetNormal", &TorvinDefend::SetNormal},
       {"FinishGrelmDefend", &TorvinDefend::FinishGrelmDefend},
       {"MakeSkillSound", &TorvinDefend::MakeSkillSound}});
  return table;
}

void TorvinDefend::Start() {
  SkillTwoSide::Start();
  directionControl = GetComponent<DirectionControl>();
  attackControl = AttackScript::Instance.get();
  throwScript = ThrowScript::Instance.get();
  controllerUseSkill = ControllerUseSkill::Instance.get();
}

void TorvinDefend::Update() {
  if (!isUsingSkill) return;
  if (FighterFallen()) {
    isUsingSkill = false;
    return;
  }
  // With skillLength 3.4 and an origin at x 10, the line runs from 8.3 to 11.7, so the facing side
  // does not matter.
  KillAcross(FighterRayOrigin(*this), skillLength, hits,
             {.killer = &gameObject(),
              .how = "TorvinDefend",
              .sound = SkillKill::Sound::None,
              .burst = SkillKill::Burst::Hit1});
}

void TorvinDefend::StartGrelmDefend() {
  if (!IsCasting()) return;
  StartGrelmDefendWithoutSound();
  if (SoundManager::Instance) SoundManager::Instance->MakeFennickSkillSound();
}

void TorvinDefend::StartGrelmDefendWithoutSound() {
  if (!IsCasting()) return;
  isUsingSkill = true;
  SetHittable(false);
}

void TorvinDefend::SetBatTu() {
  if (IsCasting()) SetHittable(false);
}

void TorvinDefend::SetNormal() {
  if (IsCasting()) SetHittable(true);
}

void TorvinDefend::FinishGrelmDefend() {
  if (!IsCasting()) return;
  isUsingSkill = false;
  SetHittable(true);
}

void TorvinDefend::MakeSkillSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeYenthSkillSound();
}

void TorvinDefend::FinishSkillAttack2SideWhenMissBoss() {
  // Both switches are undone before the base call, which may end the cast and make IsCasting
  // false.
  if (IsCasting()) {
    isUsingSkill = false;
    SetHittable(true);
  }
  SkillTwoSide::FinishSkillAttack2SideWhenMissBoss();
}

}  // namespace dash::game
