/*
 * Lets the clip show the effect and play its sound, but only while this technique is the one
 * casting.
 */
#include "game/kits/ebrim_veyl_skill.h"

#include "engine/core/game_object.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& EbrimVeylSkill::Messages() {
  static const MessageTable table = MessageTable::Of<EbrimVeylSkill>(
      &SkillTwoSide::Messages(), {{"GenVeyl", &EbrimVeylSkill::GenVeyl},
                                  {"MakeLightingSound", &EbrimVeylSkill::MakeLightingSound}});
  return table;
}

void EbrimVeylSkill::GenVeyl() {
  // The effect is only switched on here; this class never hides it.
  if (IsCasting() && veylEffect) veylEffect->SetActive(true);
}

void EbrimVeylSkill::MakeLightingSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeSkarnSound();
}

}  // namespace dash::game
