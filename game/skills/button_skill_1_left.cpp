#include "game/skills/button_skill_1_left.h"

#include "game/skills/skill1.h"

namespace dash::game {

// The last button created wins.
void ButtonSkill1Left::Awake() { Instance = this; }

bool ButtonSkill1Left::StartTechnique() {
  return Skill1::Instance && Skill1::Instance->UseSkillLeft();
}

}  // namespace dash::game
