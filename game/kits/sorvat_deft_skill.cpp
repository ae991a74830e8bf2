/*
 * Ties a summoned object to a two-sided cast: the clip's call places and shows it, and both ways
 * of ending the cast hide it.
 */
#include "game/kits/sorvat_deft_skill.h"

#include "engine/core/game_object.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& SorvatDeftSkill::Messages() {
  static const MessageTable table = MessageTable::Of<SorvatDeftSkill>(
      &SkillTwoSide::Messages(),
      {{"Sumon", &SorvatDeftSkill::Sumon}, {"MakeWindSound", &SorvatDeftSkill::MakeWindSound}});
  return table;
}

void SorvatDeftSkill::FinishSkillAttack2Side() {
  SkillTwoSide::FinishSkillAttack2Side();
  if (woodJustsu) woodJustsu->SetActive(false);
}

void SorvatDeftSkill::FinishSkillAttack2SideWhenMissBoss() {
  // Tested before the base call, which may end the cast; afterwards the check could fail and leave
  // the object showing.
  if (IsCasting() && woodJustsu) woodJustsu->SetActive(false);
  SkillTwoSide::FinishSkillAttack2SideWhenMissBoss();
}

void SorvatDeftSkill::Sumon() {
  // A late clip call must not bring the object back after the cast.
  if (!IsCasting() || !woodJustsu) return;
  // It stands where the fighter is when it is called.
  woodJustsu->transform().SetPosition(transform().position());
  woodJustsu->SetActive(true);
}

void SorvatDeftSkill::MakeWindSound() {
  if (IsCasting() && SoundManager::Instance) SoundManager::Instance->MakeTeleportSound();
}

}  // namespace dash::game
