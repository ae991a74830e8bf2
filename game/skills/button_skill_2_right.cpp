#include "game/skills/button_skill_2_right.h"

#include "game/skills/skill2.h"

namespace dash::game {

// The last button created wins.
void ButtonSkill2Right::Awake() { Instance = this; }

bool ButtonSkill2Right::StartTechnique() {
  return Skill2::Instance && Skill2::Instance->UseSkillRight();
}

}  // namespace dash::game
