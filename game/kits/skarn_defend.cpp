/*
 * Adds a clip-called sound to the two-sided technique, with its message table chained to the
 * parent's.
 */
#include "game/kits/skarn_defend.h"

#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& SkarnDefend::Messages() {
  static const MessageTable table = MessageTable::Of<SkarnDefend>(
      &SkillTwoSide::Messages(), {{"MakeLightingSound", &SkarnDefend::MakeLightingSound}});
  return table;
}

void SkarnDefend::MakeLightingSound() {
  // The crackle stays silent when the clip calls outside a cast.
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeSkarnSound();
}

}  // namespace dash::game
