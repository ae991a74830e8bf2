/*
 * Sounds and then releases a clone as the clip sends the two messages, both ignored outside a
 * cast.
 */
#include "game/kits/torvin_clone.h"

#include "engine/core/game_object.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/throw_script.h"
#include "game/kits/projectile_release.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& TorvinClone::Messages() {
  static const MessageTable table = MessageTable::Of<TorvinClone>(
      &Skill2::Messages(), {{"StartWaterDragon", &TorvinClone::StartWaterDragon},
                            {"GenDragon", &TorvinClone::GenDragon}});
  return table;
}

void TorvinClone::Start() {
  Skill2::Start();
  TakeFighterParts(*this);
}

void TorvinClone::StartWaterDragon() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeCloneSound();
}

void TorvinClone::GenDragon() {
  // Nothing is kept of the released clone here, so this class cannot put it away if the cast is
  // cut later.
  if (IsCasting()) ReleaseProjectile(gameObject(), waterDragon, waterDragonPoint);
}

}  // namespace dash::game
