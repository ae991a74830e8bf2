/*
 * Hurls a projectile while the fighter is marked dead to enemies. StartWaterDragon sets the shared
 * isDie flag, GenDragon releases waterDragon at waterDragonPoint, and FinishWaterDragon clears the
 * flag again; the clip is expected to send them in that order. A boss arrival takes the same
 * clearing step before the base class cuts the technique.
 */
#include "game/kits/hollum_vortel.h"

#include "engine/core/game_object.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/health.h"
#include "game/fighter/throw_script.h"
#include "game/kits/projectile_release.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& HollumVortel::Messages() {
  static const MessageTable table = MessageTable::Of<HollumVortel>(
      &Skill2::Messages(), {{"StartWaterDragon", &HollumVortel::StartWaterDragon},
                            {"GenDragon", &HollumVortel::GenDragon},
                            {"FinishWaterDragon", &HollumVortel::FinishWaterDragon}});
  return table;
}

void HollumVortel::Start() {
  Skill2::Start();
  TakeFighterParts(*this);
}

void HollumVortel::StartWaterDragon() {
  if (!IsCasting()) return;
  // Only a mark: the health bar is untouched, so FighterFallen, which reads the bar, does not take
  // this for a real death.
  if (Health::Instance) Health::Instance->isDie = true;
  if (SoundManager::Instance) SoundManager::Instance->MakeSealSound();
}

void HollumVortel::GenDragon() {
  if (!IsCasting()) return;
  if (SoundManager::Instance) SoundManager::Instance->MakeWaterSound();
  ReleaseProjectile(gameObject(), waterDragon, waterDragonPoint);
}

void HollumVortel::FinishWaterDragon() {
  // The finish of the clip clears it too; this lets enemies see the fighter a moment sooner.
  if (IsCasting() && Health::Instance) Health::Instance->isDie = false;
}

}  // namespace dash::game

namespace dash::game {

void HollumVortel::FinishSkillAttackWhenMissBoss() {
  // Has to precede the base call, because FinishWaterDragon clears the mark only while the cast is
  // still running.
  if (IsCasting()) FinishWaterDragon();
  Skill2::FinishSkillAttackWhenMissBoss();
}

}  // namespace dash::game
