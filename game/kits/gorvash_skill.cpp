/*
 * Shows the guardian object on the clip's message, provided the cast is still running. The
 * ordinary end comes from the guardian's own Hide, which calls back into the first technique.
 */
#include "game/kits/gorvash_skill.h"

#include "engine/core/game_object.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& GorvashSkill::Messages() {
  static const MessageTable table = MessageTable::Of<GorvashSkill>(
      &Skill1::Messages(), {{"EnableGorvash", &GorvashSkill::EnableGorvash},
                            {"MakeSealSound", &GorvashSkill::MakeSealSound}});
  return table;
}

void GorvashSkill::EnableGorvash() {
  if (IsCasting() && gorvash) gorvash->SetActive(true);
}

void GorvashSkill::MakeSealSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeSealSound();
}

void GorvashSkill::FinishSkillAttackWhenMissBoss1() {
  Skill1::FinishSkillAttackWhenMissBoss1();
  // Switched off directly rather than through Hide, as the base call above already deals with the
  // cast.
  if (gorvash) gorvash->SetActive(false);
}

}  // namespace dash::game
