/*
 * Handles the clip messages of a two-sided technique: one ends the cast, one sets its button's
 * cooldown counting and one plays a sound.
 */
#include "game/kits/murl_skill_center.h"

#include "game/skills/button_skill_2_side.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& MurlSkillCenter::Messages() {
  static const MessageTable table = MessageTable::Of<MurlSkillCenter>(
      &SkillTwoSide::Messages(),
      {{"FinishSumonSkill", &MurlSkillCenter::FinishSumonSkill},
       {"ActiveSumonSkillButton", &MurlSkillCenter::ActiveSumonSkillButton},
       {"MakeLightingSound", &MurlSkillCenter::MakeLightingSound}});
  return table;
}

void MurlSkillCenter::FinishSumonSkill() {
  if (IsCasting()) FinishSkillAttack2Side();
}

void MurlSkillCenter::ActiveSumonSkillButton() {
  // Not tied to IsCasting, so the cooldown can start even if this message comes after
  // FinishSumonSkill.
  if (ButtonSkill2Side::Instance) ButtonSkill2Side::Instance->SetCooldownAcive(true);
}

void MurlSkillCenter::MakeLightingSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeSkarnSound();
}

}  // namespace dash::game
