/*
 * Turns messages into the steps of one wood summon, each ignored outside a cast: place the object
 * at the fighter's x, activate it, play its sound. SumonWenlaEffect joins the first two for a clip
 * that needs both at once. A cast cut short hides the object.
 */
#include "game/kits/sumon_wood_defend.h"

#include "engine/core/game_object.h"
#include "game/kits/wood_summons.h"

namespace dash::game {

const MessageTable& SumonWoodDefend::Messages() {
  static const MessageTable table = MessageTable::Of<SumonWoodDefend>(
      &SkillTwoSide::Messages(), {{"Sumon", &SumonWoodDefend::Sumon},
                                  {"SumonWithPosition", &SumonWoodDefend::SumonWithPosition},
                                  {"SumonWenlaEffect", &SumonWoodDefend::SumonWenlaEffect},
                                  {"MakeFennickSound1", &SumonWoodDefend::MakeFennickSound1}});
  return table;
}

// The summon ends the technique from its own clip; cut short, it is put away with the cast.
void SumonWoodDefend::FinishSkillAttack2SideWhenMissBoss() {
  if (IsCasting()) wood::Hide(woodJustsu);
  SkillTwoSide::FinishSkillAttack2SideWhenMissBoss();
}

void SumonWoodDefend::Sumon() {
  if (IsCasting() && woodJustsu) woodJustsu->SetActive(true);
}

void SumonWoodDefend::SumonWithPosition() {
  if (!IsCasting() || !woodJustsu) return;
  // Just x follows the fighter: from (3, 2, 0) the object goes to (3, -1, 0).
  woodJustsu->transform().SetPosition({transform().position().x, -1, 0});
}

void SumonWoodDefend::SumonWenlaEffect() {
  // Placed before it is activated, so it does not appear at its last position.
  SumonWithPosition();
  Sumon();
}

void SumonWoodDefend::MakeFennickSound1() {
  if (IsCasting()) wood::Play(&SoundClipSet::fennickSkill);
}

}  // namespace dash::game
