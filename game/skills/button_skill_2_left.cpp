#include "game/skills/button_skill_2_left.h"

#include "game/skills/skill2.h"

namespace dash::game {

// The last button created wins.
void ButtonSkill2Left::Awake() { Instance = this; }

bool ButtonSkill2Left::StartTechnique() {
  return Skill2::Instance && Skill2::Instance->UseSkillLeft();
}

}  // namespace dash::game
