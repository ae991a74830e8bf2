/*
 * Lets boss clips ask for sounds by method name. The message table ties each name to a method, and
 * each method calls one sound on the shared SoundManager. The singleton is tested on every call,
 * so a scene without one plays nothing. The class keeps no state, so the hooks may come in any
 * order.
 */
#include "game/bosses/boss_sound_effect_helper.h"

#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& BossSoundEffectHelper::Messages() {
  // Built once, on the first call, and then shared by every instance; Behaviour's table goes in as
  // the base.
  static const MessageTable table = MessageTable::Of<BossSoundEffectHelper>(
      &Behaviour::Messages(), {{"MakeHandSealSound", &BossSoundEffectHelper::MakeHandSealSound},
                               {"MakeWaterSound", &BossSoundEffectHelper::MakeWaterSound},
                               {"MakeThrowSound", &BossSoundEffectHelper::MakeThrowSound},
                               {"MakeVenkoSound", &BossSoundEffectHelper::MakeVenkoSound},
                               {"MakeTeleportSound", &BossSoundEffectHelper::MakeTeleportSound},
                               {"MakeSealSound", &BossSoundEffectHelper::MakeSealSound},
                               {"MakeHitSound", &BossSoundEffectHelper::MakeHitSound}});
  return table;
}

void BossSoundEffectHelper::MakeHandSealSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeHandSealSound();
}

void BossSoundEffectHelper::MakeWaterSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeWaterSound();
}

void BossSoundEffectHelper::MakeThrowSound() {
  // A throw borrows the miss sound, so a change to that sound is heard here too.
  if (SoundManager::Instance) SoundManager::Instance->MakeMissSound();
}

void BossSoundEffectHelper::MakeVenkoSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeVenkoSound();
}

void BossSoundEffectHelper::MakeTeleportSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeTeleportSound();
}

void BossSoundEffectHelper::MakeSealSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeSealSound();
}

void BossSoundEffectHelper::MakeHitSound() {
  if (SoundManager::Instance) SoundManager::Instance->MakeHit1Sound();
}

}  // namespace dash::game
