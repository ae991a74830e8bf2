/*
 * Puts a chance to parry in front of the ordinary Health::Dying. A parry borrows isDie as its
 * shield and holds the rest of the fighter until FinishDefend undoes both.
 */
#include "game/kits/caldor_health.h"

#include "engine/animation/animator.h"
#include "game/kits/defence_hold.h"
#include "game/services/event_trace.h"
#include "game/services/platform.h"
#include "game/skills/controller_use_skill.h"
#include "game/sound/sound_manager.h"

namespace dash::game {

const MessageTable& CaldorHealth::Messages() {
  static const MessageTable table = MessageTable::Of<CaldorHealth>(
      &Health::Messages(), {{"FinishDefend", &CaldorHealth::FinishDefend}});
  return table;
}

void CaldorHealth::Dying(const std::string& direction) {
  if (isDie || !canGetHit) return;
  ControllerUseSkill* referee = ControllerUseSkill::Instance.get();
  const bool casting = referee && referee->IsUsingOneSkill();
  const bool defending = animator && animator->CurrentState() == "Defend";
  // The draw comes last, so blows during a technique or the Defend state use up no random number.
  // With 0.3, a draw of 0.25 parries and one of 0.3 falls through to Health::Dying.
  if (!casting && !defending && GameRandom().Value() < percentAutoDef) {
    isDie = true;
    HoldFighterForDefence();
    if (SoundManager::Instance) SoundManager::Instance->MakeFennickSkillSound();
    if (animator) animator->Play("Defend");
    EventTrace::Emit("parry", {{"from", direction}});
    return;
  }
  Health::Dying(direction);
}

void CaldorHealth::FinishDefend() {
  // With isDie clear there is no parry to end, so the pose and the technique lock are left alone.
  if (!isDie) return;
  if (animator) animator->Play("Idle");
  isDie = false;
  ReleaseFighterAfterDefence();
}

}  // namespace dash::game
