/*
 * Plays a summoning cast step by step from clip messages, each of which does nothing once the cast
 * is over. Sinking borrows Health's shared isDie flag to put the fighter out of reach, and both
 * ways back, the clip's message and the boss's arrival, clear it through one helper that checks
 * the health bar first.
 */
#include "game/kits/grath_sumon.h"

#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/fighter/health_bar_script.h"
#include "game/fighter/throw_script.h"
#include "game/kits/released_object.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

// FinishSkillAttackWhenMissBoss is in the table as well, so it can be reached by message name as
// well as by a direct call.
const MessageTable& GrathSumon::Messages() {
  static const MessageTable table = MessageTable::Of<GrathSumon>(
      &Skill2::Messages(),
      {{"StartSumon", &GrathSumon::StartSumon},
       {"MakeHandSealSound1", &GrathSumon::MakeHandSealSound1},
       {"DisableCanGetHit", &GrathSumon::DisableCanGetHit},
       {"EnableCanGetHit", &GrathSumon::EnableCanGetHit},
       {"GenSumonObject", &GrathSumon::GenSumonObject},
       {"MakeWaterExplosionSound", &GrathSumon::MakeWaterExplosionSound},
       {"MakeWaterAppearSound", &GrathSumon::MakeWaterAppearSound},
       {"FinishSkillAttackWhenMissBoss", &GrathSumon::FinishSkillAttackWhenMissBoss}});
  return table;
}

void GrathSumon::Start() {
  Skill2::Start();
  TakeFighterParts(*this);
}

void GrathSumon::StartSumon() { MakeHandSealSound1(); }

void GrathSumon::MakeHandSealSound1() {
  if (IsCasting() && SoundManager::Instance) {
    SoundManager::Instance->MakeNormalSound(SoundManager::Instance->handSealSound);
  }
}

void GrathSumon::DisableCanGetHit() {
  // This is a mark, not a death: the health bar is untouched, which is how ComeBackWithinReach can
  // later tell the two apart.
  if (IsCasting() && Health::Instance) Health::Instance->isDie = true;
}

void GrathSumon::EnableCanGetHit() {
  if (IsCasting()) ComeBackWithinReach();
}

void GrathSumon::GenSumonObject() {
  // Checked before the sound, so a kit without a dragon or its point stays silent here.
  if (!IsCasting() || !waterDragon || !waterDragonPoint) return;
  if (SoundManager::Instance) SoundManager::Instance->MakeWaterSound();
  // The side is read at the moment of release, so the dragon follows the way the fighter faces
  // now.
  const std::string side = FacingSide(directionControl);
  ReleaseCopy(runtime(), waterDragon, *waterDragonPoint, transform().rotation(), side);
}

void GrathSumon::MakeWaterExplosionSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeWaterExplosionSound();
}

void GrathSumon::MakeWaterAppearSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeWaterSound();
}

void GrathSumon::FinishSkillAttackWhenMissBoss() {
  // Must come before the base call, which may end the cast; the test would then fail and the
  // fighter would stay marked as dead.
  if (IsCasting()) ComeBackWithinReach();
  Skill2::FinishSkillAttackWhenMissBoss();
}

// A fighter whose bar is empty stays dead.
void GrathSumon::ComeBackWithinReach() {
  if (!Health::Instance) return;
  const HealthBarScript* bar = Health::Instance->healthbar;
  // With no bar to consult the mark is simply cleared. With one, a health of 1 clears it and a
  // health of 0 keeps it.
  if (!bar || bar->current_Health > 0) Health::Instance->isDie = false;
}

}  // namespace dash::game
