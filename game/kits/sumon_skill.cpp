/*
 * Shows a pair of creatures at their anchors on a clip call and hides them if the cast is cut
 * short.
 */
#include "game/kits/sumon_skill.h"

#include "engine/core/game_object.h"

namespace dash::game {

const MessageTable& SumonSkill::Messages() {
  static const MessageTable table = MessageTable::Of<SumonSkill>(
      &SkillTwoSide::Messages(), {{"Sumon", &SumonSkill::Sumon}});
  return table;
}

void SumonSkill::Sumon() {
  if (!IsCasting()) return;
  auto place = [](GameObject* creature, Transform* point) {
    // Each side stands alone: a missing creature or anchor does not hold back the other.
    if (!creature || !point) return;
    creature->transform().SetPosition(point->position());
    creature->SetActive(true);
  };
  place(snakeLeft, snakePointLeft);
  place(snakeRight, snakePointRight);
}

void SumonSkill::FinishSkillAttack2SideWhenMissBoss() {
  // Asked before the base call, which may end the cast; outside a cast the pair is left as it is.
  if (IsCasting()) {
    for (GameObject* creature : {snakeLeft, snakeRight}) {
      if (creature) creature->SetActive(false);
    }
  }
  SkillTwoSide::FinishSkillAttack2SideWhenMissBoss();
}

}  // namespace dash::game
