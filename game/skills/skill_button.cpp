/*
 * Keeps one button's cooldown, where coolTime decides readiness and the overlay only pictures it.
 */
#include "game/skills/skill_button.h"

#include "game/skills/cooldown.h"

namespace dash::game {

const MessageTable& SkillButton::Messages() {
  static const MessageTable table =
      MessageTable::Of<SkillButton>(&Behaviour::Messages(), {{"Refresh", &SkillButton::Refresh}});
  return table;
}

void SkillButton::Start() {
  if (StartsCooling()) coolTime = coolTimeMax;
  ShowCooldownFill(foreGround, 0);
}

void SkillButton::Update() { StepCooldown(coolTime, coolTimeMax, isActive, foreGround); }

bool SkillButton::Fire() {
  coolTime = coolTimeMax;
  return true;
}

void SkillButton::SetCooldownAcive(bool ck) {
  isActive = ck;
  if (ck) {
    coolTime = coolTimeMax;
  } else {
    // An inactive button is not stepped, so the full cover stays until it is activated again or
    // refreshed.
    ShowCooldownFill(foreGround, 1);
  }
}

// Only the picture is cleared; coolTime stays, and a running cooldown redraws it on the next step.
void SkillButton::Refresh() { ShowCooldownFill(foreGround, 0); }

}  // namespace dash::game
