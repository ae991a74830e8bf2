/*
 * Releases a copy of the dragon object and plays two sounds, driven by clip messages. Start lets
 * the base start first and then calls TakeFighterParts. During a cast GenDragon plays the water
 * sound and calls Release, which makes the copy from `waterDragonPoint` and the side the fighter
 * faces at that moment.
 */
#include "game/kits/water_dragon_skill.h"

#include "engine/core/runtime.h"
#include "game/fighter/attack_script.h"
#include "game/fighter/direction_control.h"
#include "game/fighter/throw_script.h"
#include "game/kits/released_object.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& WaterDragonSkill::Messages() {
  static const MessageTable table = MessageTable::Of<WaterDragonSkill>(
      &Skill1::Messages(), {{"GenDragon", &WaterDragonSkill::GenDragon},
                            {"MakeHandSealSound", &WaterDragonSkill::MakeHandSealSound}});
  return table;
}

void WaterDragonSkill::Start() {
  Skill1::Start();
  TakeFighterParts(*this);
}

// Every clip operation answers only while this technique runs: the fighter's other casting
// components hear the same clip events.

void WaterDragonSkill::GenDragon() {
  if (!IsCasting()) return;
  if (SoundManager::Instance) SoundManager::Instance->MakeNormalSound(SoundManager::Instance->waterSound);
  Release();
}

void WaterDragonSkill::MakeHandSealSound() {
  // The instance is tested before the clip is named, because the clip is itself read from the
  // instance.
  if (IsCasting() && SoundManager::Instance) {
    SoundManager::Instance->MakeNormalSound(SoundManager::Instance->handSealSound);
  }
}

void WaterDragonSkill::Release() {
  // The anchor is dereferenced below, so both must be set; without them the cast is heard but
  // releases nothing.
  if (!waterDragon || !waterDragonPoint) return;
  const std::string side = FacingSide(directionControl);
  ReleaseCopy(runtime(), waterDragon, *waterDragonPoint, transform().rotation(), side);
}

}  // namespace dash::game
