/*
 * Taps count only during a cast, while the puppet is active and its smoke is not, since active
 * smoke means the puppet is already vanishing.
 */
#include "game/kits/orvist_skill2.h"

#include "engine/core/game_object.h"
#include "game/kits/pupet_phun_lua.h"

namespace dash::game {

bool OrvistSkill2::TakesTaps() const {
  return IsCasting() && pupet && pupet->gameObject().activeInHierarchy() && pupet->smoke &&
         !pupet->smoke->activeSelf();
}

void OrvistSkill2::FinishSkillAttackWhenMissBoss() {
  Skill2::FinishSkillAttackWhenMissBoss();
  if (pupet && pupet->gameObject().activeInHierarchy()) pupet->Hide();
}

}  // namespace dash::game
