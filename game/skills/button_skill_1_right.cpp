/*
 * Routes the tap to Skill1; without a Skill1 the start is refused and no cooldown is spent.
 */
#include "game/skills/button_skill_1_right.h"

#include "game/skills/cooldown.h"
#include "game/skills/skill1.h"

namespace dash::game {

// The last button created wins.
void ButtonSkill1Right::Awake() { Instance = this; }

void ButtonSkill1Right::Start() {
  if (!isWenla) {
    AbstractButtonSkill::Start();
    return;
  }
  // coolTime is left untouched, and its default 0 counts as ready.
  ShowCooldownFill(foreGround, 0);
}

bool ButtonSkill1Right::StartTechnique() {
  return Skill1::Instance && Skill1::Instance->UseSkillRight();
}

}  // namespace dash::game
