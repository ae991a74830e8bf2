/*
 * Plays the sounds and releases the dragon when the technique's clip sends its events, each gated
 * by IsCasting so that events heard outside this cast do nothing.
 */
#include "game/kits/black_water_dragon_skill.h"

#include "engine/core/log.h"
#include "engine/core/runtime.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& BlackWaterDragonSkill::Messages() {
  static const MessageTable table = MessageTable::Of<BlackWaterDragonSkill>(
      &Skill1::Messages(), {{"InitBlackDragon", &BlackWaterDragonSkill::InitBlackDragon},
                            {"MakeJustsuSound", &BlackWaterDragonSkill::MakeJustsuSound}});
  return table;
}

void BlackWaterDragonSkill::InitBlackDragon() {
  if (!IsCasting()) return;
  if (SoundManager::Instance) SoundManager::Instance->MakeWaterSound();
  // The water sound has already been asked for by now, so a missing prefab costs the dragon and a
  // log line, not the sound.
  if (!blackDragon) {
    LogLine("null me roi");
    return;
  }
  if (!blackDragonPoint) return;
  runtime().Instantiate(blackDragon, blackDragonPoint->position(), blackDragonPoint->rotation());
}

void BlackWaterDragonSkill::MakeJustsuSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeSealSound();
}

}  // namespace dash::game
