/*
 * Turns a blow from a side into an escape when it can, and otherwise passes it on to Health.
 * `isDie` serves as the shield: set when the escape starts, it makes Dying return at once until
 * FinishEscape clears it.
 */
#include "game/kits/rovane_health.h"

#include "engine/animation/animator.h"
#include "engine/core/time.h"
#include "game/kits/defence_hold.h"
#include "game/kits/rovane_clone_script.h"
#include "game/services/event_trace.h"
#include "game/skills/controller_use_skill.h"

namespace dash::game {

const MessageTable& RovaneHealth::Messages() {
  static const MessageTable table = MessageTable::Of<RovaneHealth>(
      &Health::Messages(), {{"FinishEscape", &RovaneHealth::FinishEscape}});
  return table;
}

void RovaneHealth::Update() {
  Health::Update();
  // The value can end a little below zero, so readiness is tested with <= 0. With a delay of 12, a
  // blow 5 s after an escape is taken.
  if (currentDelay > 0) currentDelay -= Time::deltaTime();
}

void RovaneHealth::Dying(const std::string& direction) {
  if (isDie || !canGetHit) return;
  ControllerUseSkill* referee = ControllerUseSkill::Instance.get();
  const bool casting = referee && referee->IsUsingOneSkill();
  if (!casting && currentDelay <= 0 && cloneScript && !cloneScript->isFlying && animator) {
    isDie = true;
    HoldFighterForDefence();
    currentDelay = escapeDelay;
    animator->Play("Defend");
    EventTrace::Emit("defence", {{"by", "RovaneHealth"}, {"from", direction}});
    return;
  }
  Health::Dying(direction);
}

void RovaneHealth::FinishEscape() {
  // A death clip already playing must not be cut by "Idle".
  if (animator && animator->CurrentState() != "Die") animator->Play("Idle");
  isDie = false;
  ReleaseFighterAfterDefence();
}

}  // namespace dash::game
