/*
 * Runs one button's cooldown: Update counts it down, UseSkill spends it on an accepted tap, and
 * Fire lets the casting side spend it for the twin button.
 */
#include "game/skills/abstract_button_skill.h"

#include "game/services/event_trace.h"
#include "game/skills/cooldown.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& AbstractButtonSkill::Messages() {
  static const MessageTable table = MessageTable::Of<AbstractButtonSkill>(
      &Behaviour::Messages(), {{"UseSkill", &AbstractButtonSkill::UseSkill},
                               {"Refresh", &AbstractButtonSkill::Refresh}});
  return table;
}

void AbstractButtonSkill::Start() {
  coolTime = coolTimeMax;
  ShowCooldownFill(foreGround, 0);
}

void AbstractButtonSkill::Update() { StepCooldown(coolTime, coolTimeMax, isActive, foreGround); }

// Only the overlay changes here; coolTime keeps its value.
void AbstractButtonSkill::Refresh() { ShowCooldownFill(foreGround, 0); }

void AbstractButtonSkill::UseSkill() {
  if (coolTime > 0) {
    EventTrace::Emit("technique_refused",
                     {{"slot", SlotName()}, {"side", SideName()}, {"why", "cooling"}});
    if (SoundManager::Instance) SoundManager::Instance->MakeKunaiDropSound();
    return;
  }
  // A refused start costs nothing. With coolTimeMax 2, an accepted one sets coolTime to 2, after
  // the casting component has already frozen the button through SetCooldownAcive.
  if (StartTechnique()) coolTime = coolTimeMax;
}

bool AbstractButtonSkill::Fire() {
  if (coolTime >= 0) return false;
  coolTime = coolTimeMax;
  return true;
}

void AbstractButtonSkill::SetCooldownAcive(bool ck) {
  isActive = ck;
  if (!ck) ShowCooldownFill(foreGround, 1);
}

}  // namespace dash::game
