/*
 * Sweeps a killing line from a standing fighter, with the clip deciding when it starts, how long
 * it is and when it stops. The length is kept in DetectorCollision's static rayLength, which the
 * messages write and Update reads, so other users of that ray see the change too. Health's shared
 * isDie flag keeps enemies off from StartUseVortel until SetNormal.
 */
#include "game/kits/grelm_vortel.h"

#include "engine/animation/animator.h"
#include "engine/core/game_object.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/detector_collision.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/fighter/throw_script.h"
#include "game/kits/kill_line.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& GrelmVortel::Messages() {
  static const MessageTable table = MessageTable::Of<GrelmVortel>(
      &Skill2::Messages(),
      {{"StartUseVortel", &GrelmVortel::StartUseVortel},
       {"SetDetectorWhenSkillMove", &GrelmVortel::SetDetectorWhenSkillMove},
       {"SetDetectorWhenSkillAttack", &GrelmVortel::SetDetectorWhenSkillAttack},
       {"ChangeToSkillAttack", &GrelmVortel::ChangeToSkillAttack},
       {"SetNormal", &GrelmVortel::SetNormal},
       {"MakeSkillSound", &GrelmVortel::MakeSkillSound}});
  return table;
}

void GrelmVortel::Start() {
  Skill2::Start();
  directionControl = GetComponent<DirectionControl>();
  attackControl = AttackScript::Instance.get();
  throwScript = ThrowScript::Instance.get();
  controllerUseSKill = ControllerUseSkill::Instance.get();
}

void GrelmVortel::Update() {
  if (!isUsingSkill) return;
  // A fighter that really fell stops sweeping even if the clip never reaches SetNormal.
  if (FighterFallen()) {
    isUsingSkill = false;
    return;
  }
  // Without a start point of its own, the sweep begins at the fighter's usual ray origin.
  const Vec2 origin = skillRayStart ? skillRayStart->position().xy() : FighterRayOrigin(*this);
  // The line is as long as the clip last made the shared ray.
  KillAlongFacing(origin, DetectorCollision::rayLength, hits,
                  {.killer = &gameObject(), .how = "GrelmVortel"});
}

void GrelmVortel::StartUseVortel() {
  if (!IsCasting()) return;
  if (Health::Instance) Health::Instance->isDie = true;
  // Sets the short length at once, so the wind-up does not begin with whatever the shared ray held
  // before.
  DetectorCollision::rayLength = skillLengthWhenMove;
  if (SoundManager::Instance) SoundManager::Instance->MakeSealSound();
}

void GrelmVortel::SetDetectorWhenSkillMove() {
  if (IsCasting()) DetectorCollision::rayLength = skillLengthWhenMove;
}

void GrelmVortel::SetDetectorWhenSkillAttack() {
  // Widens the line from 1.5 to 4 with the default values; a sweep already running uses the new
  // length from its next Update.
  if (IsCasting()) DetectorCollision::rayLength = skillLength;
}

void GrelmVortel::ChangeToSkillAttack() {
  if (!IsCasting()) return;
  // Killing begins here, whatever the length is at that time: if the attack length has not been
  // set yet, the line still reaches only skillLengthWhenMove.
  isUsingSkill = true;
  if (animator) animator->Play("Skill1End");
}

void GrelmVortel::SetNormal() {
  if (!IsCasting()) return;
  isUsingSkill = false;
  // isDie served as a mark during the cast, so it is taken back only if the fighter did not really
  // fall in the meantime.
  if (Health::Instance && !FighterFallen()) Health::Instance->isDie = false;
  gameObject().set_tag("Player");
}

void GrelmVortel::MakeSkillSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeSkillSound();
}

void GrelmVortel::FinishSkillAttackWhenMissBoss() {
  // Goes before the base call, since SetNormal does nothing once the cast has ended and the sweep
  // and the mark would then remain.
  SetNormal();
  Skill2::FinishSkillAttackWhenMissBoss();
}

}  // namespace dash::game
