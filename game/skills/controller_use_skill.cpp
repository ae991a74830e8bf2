#include "game/skills/controller_use_skill.h"

#include "engine/animation/animator.h"

namespace dash::game {

const MessageTable& ControllerUseSkill::Messages() {
  static const MessageTable table = MessageTable::Of<ControllerUseSkill>(
      &Behaviour::Messages(), {{"SetUsingOneSkill", &ControllerUseSkill::SetUsingOneSkill},
                               {"SetNotUsingOneSKill", &ControllerUseSkill::SetNotUsingOneSKill},
                               {"CancelSkill", &ControllerUseSkill::CancelSkill}});
  return table;
}

void ControllerUseSkill::Awake() {
  Instance = this;
  animator = GetComponent<Animator>();
}

void ControllerUseSkill::SetUsingOneSkill() { isUsingOneSkill = true; }

void ControllerUseSkill::SetNotUsingOneSKill() { isUsingOneSkill = false; }

void ControllerUseSkill::CancelSkill() {
  if (!isUsingOneSkill) return;
  isUsingOneSkill = false;
}

}  // namespace dash::game
