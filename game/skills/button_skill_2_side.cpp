#include "game/skills/button_skill_2_side.h"

#include "game/skills/skill_two_side.h"

namespace dash::game {

// The last button created wins.
void ButtonSkill2Side::Awake() { Instance = this; }

bool ButtonSkill2Side::StartTechnique() {
  return SkillTwoSide::Instance && SkillTwoSide::Instance->UseSkill();
}

}  // namespace dash::game
